#pragma once

#include "host/math/Bounds.h"
#include "host/math/Vector4.h"

#include <array>
#include <cstdint>
#include <vector>

namespace host {
class Light;
}

namespace platform {

struct View;

/// Some of a picture's `LocalLights`, one bit for each.
using LightSet = std::uint32_t;

/// The point and spot lights that matter to one picture. Every light costs time on every pixel of a draw, so each draw
/// takes only the few most noticeable ones that reach it.
class LocalLights {
public:
    static constexpr int mostPerDraw = 6;

    /// One light as the surface shader takes it. All zero gives no light.
    struct Uniforms {
        host::Vector4 place;
        host::Vector4 cone;
        host::Vector4 color;
    };

    void Gather(const View& view);

    LightSet Reaching(const host::Bounds& box) const;
    std::array<Uniforms, mostPerDraw> UniformsOf(LightSet set) const;

private:
    struct Entry {
        Uniforms uniforms;
        host::Vector3 center; // of a ball around all that it reaches
        float radius;
        float importance;
    };

    void Consider(const host::Light& light, const View& view);

    std::vector<Entry> entries; // the most important first
};

} // namespace platform
