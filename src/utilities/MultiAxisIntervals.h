/*
 * Combines one-axis ranges into rectangles and boxes. A point is inside when each coordinate lies
 * in the range of its own axis, so the rules for the ends are those of the one-axis types. The
 * Interval types take their bounds at construction, while the SimpleInterval types can also grow
 * through Encapsulate and give their centre. Overloads taking glm points are only declared,
 * because glm is merely forward-declared here.
 */
#pragma once

#include "utilities/SimpleInterval.h"

#include "host/math/Vector2.h"

#include <glm/fwd.hpp>

namespace Utilities::Utility {

/// An ordered range on each of two axes. A plain value.
struct Interval2 {
    Interval x;
    Interval y;

    constexpr Interval2() = default;
    constexpr Interval2(const Interval& x, const Interval& y) : x(x), y(y) {}
    Interval2(float xMin, float xMax, float yMin, float yMax) : x(xMin, xMax), y(yMin, yMax) {}

    // Tests the point whose coordinates all equal the value, so it must lie in both ranges. With x
    // from 0 to 1 and y from 2 to 3, no value passes.
    bool InRange(float value) const { return x.InRange(value) && y.InRange(value); }
    bool InRange(const host::Vector2& point) const { return x.InRange(point.x) && y.InRange(point.y); }

    // Explicit because it drops y; an implicit conversion could lose an axis unnoticed.
    explicit operator Interval() const { return x; }

    // Compares the axes in the order of their declaration. Equals forwards here, so the two cannot
    // disagree.
    bool operator==(const Interval2&) const = default;
    bool Equals(const Interval2& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);
};

/// An ordered range on each of three axes. A plain value.
struct Interval3 {
    Interval x;
    Interval y;
    Interval z;

    constexpr Interval3() = default;
    constexpr Interval3(const Interval& x, const Interval& y, const Interval& z) : x(x), y(y), z(z) {}
    Interval3(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax)
        : x(xMin, xMax), y(yMin, yMax), z(zMin, zMax) {}

    // Spreads the value over three coordinates and uses the point test, which keeps the per-axis
    // rule in one place.
    bool InRange(float value) const { return InRange(host::Vector3{value, value, value}); }
    bool InRange(const host::Vector3& point) const {
        return x.InRange(point.x) && y.InRange(point.y) && z.InRange(point.z);
    }

    explicit operator Interval() const { return x; }
    // Keeps x and y and drops z, as when a box is seen along its z axis.
    explicit operator Interval2() const { return {x, y}; }

    bool operator==(const Interval3&) const = default;
    bool Equals(const Interval3& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);
};

/// A rectangle that grows to hold points. A plain value.
struct SimpleInterval2 {
    SimpleInterval x;
    SimpleInterval y;

    // Only declared here, because a class is still incomplete inside its own body. The definition
    // follows at the end of the header. Growing from this value keeps the origin inside, so a
    // rectangle around far-off points alone should start at the first of them.
    static const SimpleInterval2 Empty; // all zero, so it does hold the origin

    constexpr SimpleInterval2() = default;
    constexpr SimpleInterval2(const SimpleInterval& x, const SimpleInterval& y) : x(x), y(y) {}
    constexpr SimpleInterval2(float xA, float xB, float yA, float yB) : x(xA, xB), y(yA, yB) {}

    // The midpoint is the same whichever of a and b is larger: 2 and 6 give 4, and so do 6 and 2.
    host::Vector2 CenterVector2() const { return {Average(x.a, x.b), Average(y.a, y.b)}; }
    glm::vec2 CenterFloat2() const;

    bool InRange(float value) const { return x.InRange(value) && y.InRange(value); }
    bool InRange(const host::Vector2& point) const { return x.InRange(point.x) && y.InRange(point.y); }
    bool InRange(const glm::vec2& point) const;

    void Encapsulate(float pointX, float pointY);
    // Splits the point and uses the overload for floats, which is where growth happens for either
    // kind of vector.
    void Encapsulate(const host::Vector2& point) { Encapsulate(point.x, point.y); }
    void Encapsulate(const glm::vec2& point);

    explicit operator SimpleInterval() const { return x; }

    bool operator==(const SimpleInterval2&) const = default;
    bool Equals(const SimpleInterval2& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);
};

/// A box that grows to hold points. A plain value.
struct SimpleInterval3 {
    SimpleInterval x;
    SimpleInterval y;
    SimpleInterval z;

    static const SimpleInterval3 Empty; // all zero, so it does hold the origin

    constexpr SimpleInterval3() = default;
    constexpr SimpleInterval3(const SimpleInterval& x, const SimpleInterval& y, const SimpleInterval& z)
        : x(x), y(y), z(z) {}
    // Leaving out the z bounds gives a flat box at z = 0. Giving zA alone sets the other z bound
    // to 0, not to zA.
    constexpr SimpleInterval3(float xA, float xB, float yA, float yB, float zA = 0.0f, float zB = 0.0f)
        : x(xA, xB), y(yA, yB), z(zA, zB) {}

    host::Vector3 CenterVector3() const { return {Average(x.a, x.b), Average(y.a, y.b), Average(z.a, z.b)}; }
    glm::vec3 CenterFloat3() const;

    bool InRange(float value) const { return InRange(host::Vector3{value, value, value}); }
    bool InRange(const host::Vector3& point) const {
        // Evaluation stops at the first axis that fails. A coordinate outside its range on one
        // axis is enough to reject the point.
        return x.InRange(point.x) && y.InRange(point.y) && z.InRange(point.z);
    }
    bool InRange(const glm::vec3& point) const;

    void Encapsulate(float pointX, float pointY, float pointZ);
    void Encapsulate(const host::Vector3& point) { Encapsulate(point.x, point.y, point.z); }
    void Encapsulate(const glm::vec3& point);

    // Drops z, leaving the box's outline on the x and y axes.
    explicit operator SimpleInterval2() const { return {x, y}; }

    bool operator==(const SimpleInterval3&) const = default;
    bool Equals(const SimpleInterval3& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);
};

// Both types are complete from here on. `inline` lets several source files include the header and
// still share one object, and `constexpr` makes the value usable in constant expressions.
inline constexpr SimpleInterval2 SimpleInterval2::Empty{};
inline constexpr SimpleInterval3 SimpleInterval3::Empty{};

} // namespace Utilities::Utility
