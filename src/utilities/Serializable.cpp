#include "utilities/Serializable.h"

#include "utilities/Hash.h"

#include <glm/vec2.hpp>

namespace Utilities::Utility {

SerializableVector2::SerializableVector2(const glm::vec2& vector) : x(vector.x), y(vector.y) {}

SerializableVector2::operator glm::vec2() const {
    return {x, y};
}

bool SerializableRect::Contains(const host::Vector2& point) const {
    return host::Rect{x, y, width, height}.Contains(point);
}

bool SerializableRect::Contains(const host::Vector3& point, bool allowInverse) const {
    if (!allowInverse)
        return Contains(ToVector2(point));
    const auto spans = [](float start, float extent, float value) {
        return extent < 0.0f ? start + extent < value && value <= start : start <= value && value < start + extent;
    };
    return spans(x, width, point.x) && spans(y, height, point.y);
}

int SerializableColor::GetHashCode() const {
    return CombineHashes(r, g, b, a);
}

} // namespace Utilities::Utility
