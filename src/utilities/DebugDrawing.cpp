/*
 * Builds arrows, circles, spheres, boxes and bounds out of single lines handed to DebugLines::Add.
 * The other three arrow functions end in the coloured debug arrow, and a sphere is three calls to
 * the circle. No state is kept here between calls.
 */
#include "utilities/DebugDrawing.h"

#include "host/math/Quaternion.h"
#include "host/system/DebugLines.h"

#include <array>

namespace Utilities::Utility {

using host::DebugLines;
using host::Quaternion;
using host::Vector3;

void DrawArrowForDebug(const Vector3& pos, const Vector3& direction, const host::Color& color, float arrowHeadLength,
                       float arrowHeadAngle) {
    const Vector3 tip = pos + direction;
    DebugLines::Add(pos, tip, color);
    // For the default angle of 20 the yaws are 200 and 160 degrees, which point the barbs back
    // along the shaft, one on each side. The yaw is the right-hand factor of the product, so it
    // turns about the arrow's own up axis and not the world's.
    for (const float yaw : {180.0f + arrowHeadAngle, 180.0f - arrowHeadAngle}) {
        const Quaternion barb = Quaternion::LookRotation(direction) * Quaternion::Euler(0.0f, yaw, 0.0f);
        DebugLines::Add(tip, tip + barb * Vector3::forward * arrowHeadLength, color);
    }
}

void DrawArrowForDebug(const Vector3& pos, const Vector3& direction, float arrowHeadLength, float arrowHeadAngle) {
    DrawArrowForDebug(pos, direction, host::Color::white, arrowHeadLength, arrowHeadAngle);
}

void DrawArrowForGizmos(const Vector3& pos, const Vector3& direction, const host::Color& color, float arrowHeadLength,
                        float arrowHeadAngle) {
    DrawArrowForDebug(pos, direction, color, arrowHeadLength, arrowHeadAngle);
}

void DrawArrowForGizmos(const Vector3& pos, const Vector3& direction, float arrowHeadLength, float arrowHeadAngle) {
    DrawArrowForDebug(pos, direction, arrowHeadLength, arrowHeadAngle);
}

void DrawCircle(const Vector3& center, const Quaternion& facing, float radius, int segments, const host::Color& color) {
    const auto point = [&](int segment) {
        const float angle = 2.0f * host::pi * static_cast<float>(segment) / static_cast<float>(segments);
        return center + facing * Vector3{0.0f, std::cos(angle), std::sin(angle)} * radius;
    };
    // The last pass asks for point(segments), a full turn, which closes the ring on point(0). A
    // count of zero or less draws nothing and never reaches the division.
    for (int segment = 0; segment < segments; ++segment)
        DebugLines::Add(point(segment), point(segment + 1), color);
}

void DrawSphere(const Vector3& center, float radius, const host::Color& color) {
    constexpr int segments = 16;
    // Turns the circle's x axis onto each world axis, which makes 48 lines in all.
    for (const Vector3& axis : {Vector3::right, Vector3::up, Vector3::forward})
        DrawCircle(center, Quaternion::FromToRotation(Vector3::right, axis), radius, segments, color);
}

void DrawBox(const Vector3& center, const Quaternion& rotation, const Vector3& size, const host::Color& color) {
    // A corner's three bits choose its side on each axis; an edge joins two corners that differ in one.
    const auto corner = [&](int bits) {
        const auto side = [bits](int bit) { return (bits & bit) != 0 ? 0.5f : -0.5f; };
        return center + rotation * Scale(size, {side(1), side(2), side(4)});
    };
    // Only clear bits are followed, so each of the 12 edges is drawn once, from its lower-numbered
    // corner: 5 has just bit 2 clear and joins 7.
    for (int bits = 0; bits < 8; ++bits)
        for (const int bit : {1, 2, 4})
            if ((bits & bit) == 0)
                DebugLines::Add(corner(bits), corner(bits | bit), color);
}

void DrawBoundsForDebug(const host::Bounds& bounds) {
    constexpr std::array<Vector3, 4> around{{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}};
    constexpr std::array sideColors{host::Color::blue, host::Color::red, host::Color::yellow, host::Color::magenta};
    constexpr std::array uprightColors{host::Color::white, host::Color::gray, host::Color::green, host::Color::cyan};
    // The table leaves y at 0 for the level to fill with -1 or 1. The index wraps, so side 3 runs
    // from corner 3 back to corner 0.
    const auto corner = [&](std::size_t index, const Vector3& level) {
        return bounds.center + Scale(bounds.extents, around[index % around.size()] + level);
    };

    for (const Vector3& level : {Vector3::down, Vector3::up})
        for (std::size_t side = 0; side < around.size(); ++side)
            DebugLines::Add(corner(side, level), corner(side + 1, level), sideColors[side]);
    for (std::size_t upright = 0; upright < around.size(); ++upright)
        DebugLines::Add(corner(upright, Vector3::down), corner(upright, Vector3::up), uprightColors[upright]);
}

} // namespace Utilities::Utility
