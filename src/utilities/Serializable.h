#pragma once

// Storable twins of the host's values. Each converts to and from its original without a cast.

#include "utilities/Namespaces.h"

#include "host/math/Color.h"
#include "host/math/Rect.h"

#include <glm/fwd.hpp>

namespace host {
class Fields;
}

namespace Utilities::Utility {

/// A storable 2D vector. A plain value.
struct SerializableVector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr SerializableVector2() = default;
    constexpr SerializableVector2(float x, float y) : x(x), y(y) {}
    constexpr SerializableVector2(const host::Vector2& vector) : x(vector.x), y(vector.y) {}
    SerializableVector2(const glm::vec2& vector);

    constexpr operator host::Vector2() const { return {x, y}; }
    operator glm::vec2() const;

    constexpr SerializableVector2 operator+(const SerializableVector2& other) const {
        return {x + other.x, y + other.y};
    }
    constexpr SerializableVector2 operator*(const SerializableVector2& other) const {
        return {x * other.x, y * other.y};
    }
    constexpr SerializableVector2 operator+(float number) const { return {x + number, y + number}; }
    constexpr SerializableVector2 operator*(float number) const { return {x * number, y * number}; }

    void Describe(host::Fields& fields);
};

/// A storable rectangle. A plain value.
struct SerializableRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    SerializableVector2 position; // a copy of x and y at construction, never read back
    SerializableVector2 size;     // likewise of the width and the height

    constexpr SerializableRect() = default;
    constexpr SerializableRect(const host::Rect& rect)
        : x(rect.x), y(rect.y), width(rect.width), height(rect.height), position(rect.Min()), size(rect.Size()) {}

    constexpr operator host::Rect() const { return {x, y, width, height}; }

    /// The far edges are outside.
    bool Contains(const host::Vector2& point) const;
    /// Ignores z. With `allowInverse`, a negative width or height reaches backwards instead of holding nothing.
    bool Contains(const host::Vector3& point, bool allowInverse = false) const;

    void Describe(host::Fields& fields);
};

/// A storable colour. A plain value, which unlike the host's compares exactly.
struct SerializableColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr SerializableColor() = default;
    constexpr SerializableColor(const host::Color& color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    constexpr operator host::Color() const { return {r, g, b, a}; }

    bool operator==(const SerializableColor&) const = default;
    bool operator==(const host::Color& color) const { return Equals(color); }
    bool Equals(const SerializableColor& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);
};

/// One float as a record, to be an event's argument. A plain value.
struct float1 {
    float value = 0.0f;

    constexpr float1() = default;
    constexpr float1(float value) : value(value) {}

    constexpr operator float() const { return value; }

    void Describe(host::Fields& fields);
};

} // namespace Utilities::Utility
