#pragma once

#include "host/math/AnimationCurve.h"

namespace Trevant::Core {
class BehaviourModule;
class Vehicle;
} // namespace Trevant::Core

namespace Trevant::Base {

/// Turns the engine that one vehicle has chosen into that vehicle's power and torque curves over engine speed. Made
/// for the moment, and must not outlive the vehicle's behaviour module. Without a valid engine the curves are empty.
class CurveSheet {
public:
    explicit CurveSheet(Core::Vehicle& vehicle);
    explicit CurveSheet(Core::BehaviourModule& behaviour) : behaviour(&behaviour) {}

    host::AnimationCurve GetPowerCurve() const;
    host::AnimationCurve GetTorqueCurve(bool powerCurveDependent) const;

    /// The largest key value, and never less than 0.
    static float MaxValueInCurve(const host::AnimationCurve& curve);

    /// The fall per unit of time on the way from `origin` to `destination`, whichever of them comes first.
    static float EvaluateTangent(const host::Keyframe& origin, const host::Keyframe& destination);

private:
    Core::BehaviourModule* behaviour;
};

} // namespace Trevant::Base
