/*
 * Holds the parts of the storable values that need the full glm, hashing or field types, which
 * keeps those includes out of the header. Each Describe hands its members to the field visitor
 * under fixed names.
 */
#include "utilities/Serializable.h"

#include "utilities/Hash.h"

#include "host/assets/Fields.h"

#include <glm/vec2.hpp>

namespace Utilities::Utility {

SerializableVector2::SerializableVector2(const glm::vec2& vector) : x(vector.x), y(vector.y) {}

SerializableVector2::operator glm::vec2() const {
    return {x, y};
}

void SerializableVector2::Describe(host::Fields& fields) {
    fields("x", x);
    fields("y", y);
}

bool SerializableRect::Contains(const host::Vector2& point) const {
    return host::Rect{x, y, width, height}.Contains(point);
}

bool SerializableRect::Contains(const host::Vector3& point, bool allowInverse) const {
    if (!allowInverse)
        return Contains(ToVector2(point));
    const auto spans = [](float start, float extent, float value) {
        // The starting edge is inside and the far edge outside, whichever way the span runs. From
        // 10 with an extent of -4 it holds 10 and 7 but not 6; with an extent of 4 it holds 10 but
        // not 14.
        return extent < 0.0f ? start + extent < value && value <= start : start <= value && value < start + extent;
    };
    return spans(x, width, point.x) && spans(y, height, point.y);
}

void SerializableRect::Describe(host::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("width", width);
    fields("height", height);
    fields("position", position);
    fields("size", size);
}

int SerializableColor::GetHashCode() const {
    return CombineHashes(r, g, b, a);
}

void SerializableColor::Describe(host::Fields& fields) {
    fields("r", r);
    fields("g", g);
    fields("b", b);
    fields("a", a);
}

void float1::Describe(host::Fields& fields) {
    fields("value", value);
}

} // namespace Utilities::Utility
