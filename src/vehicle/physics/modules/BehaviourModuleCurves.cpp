// Power and torque: their peaks, and the curves through them.

#include "vehicle/physics/modules/BehaviourModule.h"

#include "vehicle/catalogue/CurveSheet.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/system/Application.h"

namespace Trevant::Core {

float BehaviourModule::Power() {
    // A negative offset can't push the result below 0: an engine of 100 hp with an offset of -150
    // gives 0.
    return Engine() ? Utility::Max(Engine()->Power() + powerOffset, 0.0f) : 0;
}

void BehaviourModule::SetPowerOffset(float power) {
    powerOffset = power;
    FollowPowerChange();
}

float BehaviourModule::PeakPowerRPM() {
    // Without an engine the stored speed stands in, even when it isn't set to override.
    return overridePeakPowerRPM || !Engine() ? peakPowerRPM : Engine()->PeakPowerRPM();
}

void BehaviourModule::SetPeakPowerRPM(float rpm) {
    // Without an engine there is no speed range to clamp to, so the write is dropped. Otherwise
    // the value is stored even while the override is off, and PeakPowerRPM() takes it up once that
    // is switched on.
    if (!Engine())
        return;
    peakPowerRPM = Utility::Clamp(rpm, Engine()->MinimumRPM(), Engine()->RedlineRPM());
    FollowPowerChange();
}

void BehaviourModule::SetOverridePeakPowerRPM(bool value) {
    overridePeakPowerRPM = value;
    FollowPowerChange();
}

void BehaviourModule::FollowPowerChange() {
    if (autoCurves)
        RegeneratePowerCurve();
}

float BehaviourModule::Torque() {
    return Engine() ? Utility::Max(Engine()->Torque() + torqueOffset, 0.0f) : 0;
}

void BehaviourModule::SetTorqueOffset(float torque) {
    torqueOffset = torque;
    if (autoCurves)
        RegenerateTorqueCurve(linkPowerTorqueCurves);
}

float BehaviourModule::PeakTorqueRPM() {
    return overridePeakTorqueRPM || !Engine() ? peakTorqueRPM : Engine()->PeakTorqueRPM();
}

void BehaviourModule::SetPeakTorqueRPM(float rpm) {
    if (!Engine())
        return;
    peakTorqueRPM = Utility::Clamp(rpm, Engine()->MinimumRPM(), Engine()->RedlineRPM());
    FollowPeakTorqueChange();
}

void BehaviourModule::SetOverridePeakTorqueRPM(bool value) {
    overridePeakTorqueRPM = value;
    FollowPeakTorqueChange();
}

void BehaviourModule::FollowPeakTorqueChange() {
    // A curve set by hand must not be overwritten, so in that case only the vehicle's gear shift
    // factor is refreshed, which needs a bound vehicle.
    if (autoCurves)
        RegenerateTorqueCurve(linkPowerTorqueCurves);
    else
        vehicle->RefreshGearShiftRPMFactor();
}

const host::AnimationCurve& BehaviourModule::PowerCurve() {
    // Reading may rebuild the curve, which is why the getter isn't const. The reference is to the
    // member, so a later rebuild changes what its holder sees.
    if (IsStale(powerCurve, &BehaviourModule::Power))
        RegeneratePowerCurve();
    return powerCurve;
}

void BehaviourModule::SetPowerCurve(host::AnimationCurve curve) {
    if (!autoCurves)
        powerCurve = std::move(curve);
}

const host::AnimationCurve& BehaviourModule::TorqueCurve() {
    if (IsStale(torqueCurve, &BehaviourModule::Torque))
        RegenerateTorqueCurve(linkPowerTorqueCurves);
    return torqueCurve;
}

void BehaviourModule::SetTorqueCurve(host::AnimationCurve curve) {
    if (!autoCurves)
        torqueCurve = std::move(curve);
}

bool BehaviourModule::IsStale(const host::AnimationCurve& curve, float (BehaviourModule::*peak)()) {
    // Too short a curve is rebuilt even when autoCurves is off, so a single-key curve set by hand
    // is replaced at the next read.
    if (curve.Length() < 2)
        return true;
    // The engine's own figures change only while editing, so the game need not look at every read.
    return autoCurves && !host::Application::IsPlaying() &&
           !host::Approximately(Base::CurveSheet::MaxValueInCurve(curve), (this->*peak)());
}

void BehaviourModule::SetAutoCurves(bool value) {
    autoCurves = value;
    if (autoCurves)
        RegenerateCurves();
}

void BehaviourModule::SetLinkPowerTorqueCurves(bool value) {
    linkPowerTorqueCurves = value;
    if (autoCurves)
        RegenerateCurves();
}

void BehaviourModule::RegenerateCurves() {
    // Power comes first because a linked torque curve derives from it, and the shift factor last,
    // when both curves are new. The vehicle must be bound.
    RegeneratePowerCurve();
    RegenerateTorqueCurve(linkPowerTorqueCurves);
    vehicle->RefreshGearShiftRPMFactor();
}

void BehaviourModule::RegeneratePowerCurve() {
    // A new sheet is made from the module on each call, so none is held that could go out of date.
    powerCurve = Base::CurveSheet(*this).GetPowerCurve();
}

void BehaviourModule::RegenerateTorqueCurve(bool powerCurveDependent) {
    torqueCurve = Base::CurveSheet(*this).GetTorqueCurve(powerCurveDependent);
}

} // namespace Trevant::Core
