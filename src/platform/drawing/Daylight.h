#pragma once

#include "host/math/Color.h"

namespace host {
class Camera;
}

namespace platform {

/// The light that reaches everything in a picture: sun or moon, ambient light, sky and haze. A plain value.
struct Daylight {
    /// Reads the world's environment and lights.
    explicit Daylight(const host::Camera& camera);

    bool CastsShadows() const { return shadowStrength > 0.0f; }

    // In linear values.
    host::Vector3 sunLight;
    host::Vector3 ambientSky;
    host::Vector3 ambientEquator;
    host::Vector3 ambientGround;

    host::Vector3 towardsSun = host::Vector3::up;
    float shadowStrength = 0.0f;

    // As the display shows them.
    host::Color sunColor; // black when there is none
    host::Color zenith;
    host::Color horizon;

    bool hasSky = false;
    float stars = 0.0f;
    float hazeDensity = 0.0f; // 1/m
};

} // namespace platform
