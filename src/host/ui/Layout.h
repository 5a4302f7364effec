#pragma once

#include "host/math/Rect.h"

#include <optional>

namespace host {

/// Where an element lies: its rectangle in its own units around its pivot, and how those units map to the screen's
/// pixels. A plain value, good until the element, one above it or the screen changes.
struct Layout {
    Rect rect;
    Vector2 origin;                 // the pivot
    Vector2 right = Vector2::right; // one unit along x
    Vector2 up = Vector2::up;       // one unit along y

    Vector2 ToScreenVector(Vector2 vector) const { return right * vector.x + up * vector.y; }
    Vector2 ToScreen(Vector2 point) const { return origin + ToScreenVector(point); }

    /// None for an element that is scaled to nothing.
    std::optional<Vector2> ToLocal(Vector2 screenPoint) const {
        const float area = right.x * up.y - right.y * up.x;
        if (area == 0)
            return std::nullopt;
        const Vector2 offset = screenPoint - origin;
        return Vector2{offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x} / area;
    }

    bool Covers(Vector2 screenPoint) const {
        const std::optional<Vector2> point = ToLocal(screenPoint);
        return point && rect.Contains(*point);
    }
};

/// The corners, edges and middle of a rectangle, as shares of its size: for anchors, pivots and the alignment of text.
namespace Anchor {
constexpr Vector2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
constexpr Vector2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
constexpr Vector2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace Anchor

} // namespace host
