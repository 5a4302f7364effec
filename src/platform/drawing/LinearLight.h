#pragma once

#include "host/math/Color.h"

namespace platform {

/// The light that a colour stands for, by the same curve as in the shaders. Above 1 a colour only grows brighter and
/// keeps its hue. Its alpha is dropped.
inline host::Vector3 ToLinear(const host::Color& color) {
    const host::Vector3 shown = Max(host::Vector3{color.r, color.g, color.b}, host::Vector3::zero);
    return Scale(shown, shown) / host::Max(color.MaxComponent(), 1.0f);
}

inline float Brightest(const host::Vector3& light) {
    return host::Max(host::Max(light.x, light.y), light.z);
}

inline host::Vector4 Extend(const host::Vector3& v, float w = 0.0f) {
    return {v.x, v.y, v.z, w};
}

/// Less light than this changes no pixel.
inline constexpr float negligibleLight = 0.002f;

} // namespace platform
