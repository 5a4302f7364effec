#pragma once

#include "utilities/Serializable.h"

#include "host/scene/Ref.h"

#include <optional>
#include <string>

namespace host {
class Material;
}

namespace Utilities::Utility {

/// A paint, in the terms of the high-definition pipeline's lit shader. A plain value.
struct ColorSheet {
    std::optional<std::string> name;
    SerializableColor color;
    float metallic = 0.0f;   // 0 to 1
    float smoothness = 0.0f; // 0 to 1

    ColorSheet() = default;
    /// White and half smooth.
    explicit ColorSheet(std::string name) : name(std::move(name)), color(host::Color::white), smoothness(0.5f) {}
    /// Matt, and without a name.
    ColorSheet(const host::Color& color) : color(color) {}
    /// All zero for a material of any other shader.
    ColorSheet(host::Ref<host::Material> material);

    void SetMaterial(host::Ref<host::Material> material) const;

    bool operator==(const ColorSheet&) const = default;
    bool Equals(const ColorSheet& other) const { return *this == other; }
    int GetHashCode() const;

    void Describe(host::Fields& fields);
};

} // namespace Utilities::Utility
