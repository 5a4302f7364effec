/*
 * Pairs a shader property's name with its kind, so the same name under two kinds makes two unequal
 * values.
 */
#pragma once

#include "host/assets/Enum.h"

#include <string>

namespace host {
class Fields;
}

namespace Trevant {

enum class MaterialPropertyType { Color, Vector, Float, Range, Texture };
HOST_ENUM(MaterialPropertyType, Color, Vector, Float, Range, Texture)

/// The name and kind of one shader property.
struct MaterialProperty {
    using PropertyType = MaterialPropertyType;

    std::string name;
    PropertyType type = PropertyType::Color;

    // Covers a newly added member by itself, whereas `GetHashCode` and `Describe` list theirs by
    // hand.
    bool operator==(const MaterialProperty&) const = default;
    int GetHashCode() const;

    void Describe(host::Fields& fields);
};

} // namespace Trevant
