#pragma once

#include "host/math/Vector2.h"

namespace content {

constexpr host::Vector2 canvasSize{1280, 720}; // the screen that the interface is laid out for, in its own units

} // namespace content
