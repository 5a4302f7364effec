#pragma once

#include "host/math/Color.h"

#include <string_view>

namespace content {

class MeshBuilder;

constexpr float signBoardHeight = 1.7f; // m

/// Models a board round the origin that is read from +z and from -z. Throws for a character that it cannot write;
/// it has the digits and most capitals.
void SignBoard(MeshBuilder& mesh, std::string_view text, const host::Color& color);

/// Models a board on two posts over a way that runs along z.
void Gantry(MeshBuilder& mesh, float width, float clearance, std::string_view text, const host::Color& color);

} // namespace content
