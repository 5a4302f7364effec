/*
 * Looks up the engine and the peak figures of a behaviour module and passes them to EngineCurves,
 * which draws the shapes. Nothing is cached, so each call reflects the module as it is at that
 * moment.
 */
#include "vehicle/catalogue/CurveSheet.h"

#include "vehicle/catalogue/EngineCurves.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"

namespace Trevant::Base {

namespace {

// Folds a missing module, a missing engine and an invalid one into null, so that callers need a
// single test.
const VehicleEngine* ValidEngine(Core::BehaviourModule* behaviour) {
    VehicleEngine* engine = behaviour ? behaviour->Engine() : nullptr;
    return engine && engine->IsValid() ? engine : nullptr;
}

} // namespace

CurveSheet::CurveSheet(Core::Vehicle& vehicle) : behaviour(vehicle.Behaviour()) {}

host::AnimationCurve CurveSheet::GetPowerCurve() const {
    const VehicleEngine* engine = ValidEngine(behaviour);
    if (!engine)
        return {};
    return EngineCurves::Power(*engine, {behaviour->PeakPowerRPM(), behaviour->Power()});
}

host::AnimationCurve CurveSheet::GetTorqueCurve(bool powerCurveDependent) const {
    const VehicleEngine* engine = ValidEngine(behaviour);
    if (!engine)
        return {};
    const CurvePeak peak{behaviour->PeakTorqueRPM(), behaviour->Torque()};
    // The dependent form follows the module's own power curve, not one drawn afresh by
    // GetPowerCurve().
    return powerCurveDependent ? EngineCurves::TorqueFromPower(*engine, peak, behaviour->PowerCurve())
                               : EngineCurves::Torque(*engine, peak);
}

float CurveSheet::MaxValueInCurve(const host::AnimationCurve& curve) {
    float largest = 0;
    for (const host::Keyframe& key : curve.Keys())
        if (key.value > largest)
            largest = key.value;
    return largest;
}

float CurveSheet::EvaluateTangent(const host::Keyframe& origin, const host::Keyframe& destination) {
    // From 300 at 4000 to 200 at 5000 the fall is 0.1; with the two keys swapped it is -0.1.
    return EngineCurves::Fall(origin, destination);
}

} // namespace Trevant::Base
