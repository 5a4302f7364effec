#pragma once

#include "host/math/Vector2.h"

#include <compare>

namespace host {

/// A cell of a grid, or a size in pixels. A plain value, ordered so that it can be a key.
struct Vector2Int {
    int x = 0;
    int y = 0;

    friend constexpr auto operator<=>(const Vector2Int&, const Vector2Int&) = default;
};

/// A cell of a grid in space. A plain value, ordered so that it can be a key.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    friend constexpr auto operator<=>(const Vector3Int&, const Vector3Int&) = default;
};

constexpr Vector2 ToVector2(const Vector2Int& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {a.x + b.x, a.y + b.y};
}

constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {a.x - b.x, a.y - b.y};
}

constexpr Vector2Int operator*(const Vector2Int& v, int factor) {
    return {v.x * factor, v.y * factor};
}

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vector3Int operator*(const Vector3Int& v, int factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}

} // namespace host
