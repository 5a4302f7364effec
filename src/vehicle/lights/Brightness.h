#pragma once

// How bright a lamp is from frame to frame, which is the same for its glow and for its scene light.

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/lights/LightEnums.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Numeric.h"

#include "host/math/Random.h"

namespace Trevant::Base {

/// This frame's step of a colour or an intensity towards its target.
template <class Level>
Level Approach(const Level& current, const Level& target, LightTechnology technology) {
    if (technology == LightTechnology::LED)
        return target;
    if (technology != LightTechnology::Lamp)
        return current;
    const float share = Utility::Clamp01(host::Time::DeltaTime() * Toolkit::Settings()->lampLightsIntensityDamping);
    return current + (target - current) * share;
}

/// The share of its brightness that a lamp keeps: all of it, unless the starter is draining the battery.
inline float StarterFlicker(Core::Vehicle& vehicle) {
    const bool cranking = vehicle.Stats().isEngineStarting && !vehicle.Stats().isEngineRunning;
    return cranking && !vehicle.IsElectric() ? host::Random::Value() : 1;
}

} // namespace Trevant::Base
