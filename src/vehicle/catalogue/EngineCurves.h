#pragma once

#include "host/math/AnimationCurve.h"

namespace Trevant::Base {

class VehicleEngine;

/// The highest point of a power curve (hp) or a torque curve (N·m). A vehicle may move it away from its engine's.
struct CurvePeak {
    float rpm = 0;
    float value = 0;
};

/// The shapes of a valid engine's curves over engine speed.
namespace EngineCurves {

/// The fall per RPM on the way from `origin` to `destination`, whichever of them comes first.
float Fall(const host::Keyframe& origin, const host::Keyframe& destination);

host::AnimationCurve Power(const VehicleEngine& engine, CurvePeak peak);

/// A torque curve drawn from the engine's speed limits alone.
host::AnimationCurve Torque(const VehicleEngine& engine, CurvePeak peak);

/// The torque that `powerCurve` implies, scaled and stretched so that it peaks at `peak`. Empty when there is no power.
host::AnimationCurve TorqueFromPower(const VehicleEngine& engine, CurvePeak peak,
                                     const host::AnimationCurve& powerCurve);

} // namespace EngineCurves

} // namespace Trevant::Base
