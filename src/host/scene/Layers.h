#pragma once

#include <string>
#include <string_view>

namespace host {

/// A set of layers, one bit for each. It is stored as its number.
struct LayerMask {
    constexpr LayerMask(int value = 0) : value(value) {}
    constexpr operator int() const { return value; }

    static constexpr LayerMask All() { return ~0; }
    static constexpr LayerMask Of(int layer) { return static_cast<int>(1u << (layer & 31)); }
    constexpr bool Has(int layer) const { return (value & Of(layer)) != 0; }

    int value;
};

/// The names of the world's 32 layers. Only "Default" and "UI" are named at the start.
class Layers {
public:
    static constexpr int count = 32;
    static constexpr int standard = 0;
    static constexpr int ui = 5;

    /// Empty for a layer without a name, and for a number that is no layer.
    static const std::string& Name(int layer);
    static void SetName(int layer, std::string name);

    /// −1 for an unknown or empty name.
    static int Find(std::string_view name);
};

} // namespace host
