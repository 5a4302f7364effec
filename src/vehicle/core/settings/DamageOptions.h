#pragma once

#include "host/math/Color.h"

#include <string>

namespace host {
class Fields;
}

namespace Trevant {

/// The Damage section of `ToolkitSettings`.
struct DamageOptions {
    bool useDamage = true;
    float damageLowVelocity = 5;     // m/s of a light hit
    float damageMediumVelocity = 15; // m/s of a medium hit
    float damageHighVelocity = 25;   // m/s of a heavy hit

    bool useWheelHealth = true;                       // tires wear and burst
    float tireDamageIntensity = 1;                    // factor of that wear
    float tireExplosionForce = 1000;                  // N·s, the blast of a burst
    host::Color rimEdgeEmissionColor{0, 0, 0, 1};     // of a rim that glows from running bare
    std::string customRimShaderEmissionColorProperty; // where a custom render pipeline takes that colour

    void Describe(host::Fields& fields);
};

} // namespace Trevant
