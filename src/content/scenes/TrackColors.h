/*
 * Names the paint colours that the signs, the ramp, the straight and the trials share, so that
 * they match.
 */
#pragma once

#include "content/meshes/Models.h"

namespace content::trackColors {

constexpr host::Color white = Rgb(0xE8E8E4);
constexpr host::Color red = Rgb(0xC8322B);
constexpr host::Color yellow = Rgb(0xF2B81C);
constexpr host::Color black = Rgb(0x1E1F22);
constexpr host::Color concrete = Rgb(0xB9B4A8);
constexpr host::Color steel = Rgb(0x9AA0A8);

} // namespace content::trackColors
