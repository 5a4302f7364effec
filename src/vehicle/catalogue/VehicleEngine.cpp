/*
 * Holds an engine's figures, keeps them consistent as they are set, and derives power, torque and
 * inertia values from them. Each speed setter clamps against the neighbouring limits, so the order
 * of calls matters when several limits move. The setters that can affect validity judge it again
 * at once, and IsValid() does so on reading while the result is false. Peak speeds left at 0 are
 * filled in by their getters, which is why those are not const. The inertia methods combine the
 * engine's layout and fuel with the torque reported by a vehicle's BehaviourModule.
 */
#include "vehicle/catalogue/VehicleEngine.h"

#include "vehicle/catalogue/UniqueName.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "utilities/Numeric.h"
#include "utilities/Units.h"

#include "host/assets/Fields.h"

#include <algorithm>

namespace Trevant::Base {

namespace {

float ImperialFactor(Utility::Units unit) {
    return Utility::UnitMultiplier(unit, Utility::UnitType::Imperial);
}

float LayoutInertia(EngineType type) {
    switch (type) {
    case EngineType::Inline:
        return 0.8333f;
    case EngineType::Boxer:
        return 0.9f;
    case EngineType::W:
        return 0.875f;
    // V and rotary engines end up here. InertiaRate() returns for an electric engine before it
    // asks.
    default:
        return 1;
    }
}

} // namespace

VehicleEngine::VehicleEngine(std::string_view name) {
    SetName(name);
}

std::shared_ptr<VehicleEngine> VehicleEngine::CopyOf(VehicleEngine& source) {
    // Reading an unset peak derives it, so that both engines end up with the same one.
    source.PeakPowerRPM();
    source.PeakTorqueRPM();
    auto copy = std::make_shared<VehicleEngine>(source);
    copy->SetName(source.name);
    return copy;
}

float VehicleEngine::MaxPowerAtRPM(float power, float torque) {
    return ImperialFactor(Utility::Units::Torque) * torque * crossoverRPM / power;
}

float VehicleEngine::MaxTorqueAtRPM(float power, float torque) {
    return power * crossoverRPM / torque / ImperialFactor(Utility::Units::Power);
}

// `rpm` must not be 0, since it divides.
float VehicleEngine::PowerToTorque(float power, float rpm) {
    return ImperialFactor(Utility::Units::Power) * power * crossoverRPM / rpm;
}

// Leaving the unit factor aside, a torque of 300 gives 300 at 5252 RPM and 150 at 2626 RPM.
float VehicleEngine::TorqueToPower(float torque, float rpm) {
    return ImperialFactor(Utility::Units::Torque) * torque * rpm / crossoverRPM;
}

void VehicleEngine::SetName(std::string_view value) {
    name = UniqueName(value, "New Engine", *this, &ToolkitSettings::Engines);
}

void VehicleEngine::SetType(EngineType value) {
    type = value;
    // RefreshValidity() accepts a rotary engine only with gas, so the type brings its fuel along.
    // SetFuelType() holds to the same rule.
    if (type == EngineType::Rotary)
        fuelType = EngineFuelType::Gas;
    // A combustion engine needs an idle above 0, so one that was electric gets 1000, or its
    // redline if that is lower. A redline of 800 gives an idle of 800, which is not valid until
    // the two are moved apart.
    if (IsElectric())
        minimumRPM = 0;
    else if (minimumRPM < 1)
        minimumRPM = Utility::Clamp(redlineRPM, 1.0f, 1000.0f);
    RefreshValidity();
}

void VehicleEngine::SetFuelType(EngineFuelType value) {
    fuelType = type == EngineType::Rotary ? EngineFuelType::Gas : value;
    RefreshValidity();
}

void VehicleEngine::SetCylinderCount(int value) {
    cylinderCount = std::clamp(value, 1, 32);
}

void VehicleEngine::SetMass(float value) {
    mass = Utility::Max(value, 10.0f);
    RefreshValidity();
}

void VehicleEngine::SetMinimumRPM(float value) {
    minimumRPM = Utility::Clamp(value, IsElectric() ? 0.0f : 1.0f, redlineRPM);
    RefreshValidity();
}

// To raise several limits, start from the maximum and work down; to lower them, start from the
// idle. With the default limits, asking for a redline of 8000 stops at the over-rev speed of 6000.
void VehicleEngine::SetRedlineRPM(float value) {
    redlineRPM = Utility::Clamp(value, minimumRPM, overRevRPM);
    RefreshValidity();
}

void VehicleEngine::SetOverRevRPM(float value) {
    overRevRPM = Utility::Clamp(value, redlineRPM, maximumRPM);
    RefreshValidity();
}

void VehicleEngine::SetMaximumRPM(float value) {
    maximumRPM = Utility::Max(value, overRevRPM);
    RefreshValidity();
}

void VehicleEngine::SetPower(float value) {
    power = Utility::Max(value, 0.0f);
    RefreshValidity();
}

// Derived once and then kept: a later SetPower() or SetTorque() does not change a peak that is no
// longer 0.
float VehicleEngine::PeakPowerRPM() {
    if (peakPowerRPM == 0)
        peakPowerRPM = MaxPowerAtRPM(power, torque);
    return peakPowerRPM;
}

// For an electric engine that idles at 0, a value of 0 passes the clamp and makes the next read
// derive the peak again.
void VehicleEngine::SetPeakPowerRPM(float value) {
    peakPowerRPM = Utility::Clamp(value, minimumRPM, overRevRPM);
}

void VehicleEngine::SetTorque(float value) {
    torque = Utility::Max(value, 0.0f);
    RefreshValidity();
}

float VehicleEngine::PeakTorqueRPM() {
    if (peakTorqueRPM == 0)
        peakTorqueRPM = MaxTorqueAtRPM(power, torque);
    return peakTorqueRPM;
}

void VehicleEngine::SetPeakTorqueRPM(float value) {
    peakTorqueRPM = Utility::Clamp(value, minimumRPM, overRevRPM);
}

bool VehicleEngine::IsValid() {
    if (!isValid)
        RefreshValidity();
    return isValid;
}

void VehicleEngine::RefreshValidity() {
    const bool idles = minimumRPM > 0 || (IsElectric() && minimumRPM == 0);
    // The setters let neighbouring limits meet, but this does not: a redline and an over-rev speed
    // both at 6000 make the engine invalid.
    const bool limitsAscend = minimumRPM < redlineRPM && redlineRPM < overRevRPM && overRevRPM < maximumRPM;
    const bool fuelFits = type != EngineType::Rotary || fuelType == EngineFuelType::Gas;
    isValid = idles && limitsAscend && fuelFits;
}

float VehicleEngine::InertiaRate(Core::BehaviourModule& behaviour) const {
    if (IsElectric())
        return 1;
    constexpr float lightTorque = 200; // N·m
    constexpr float heavyTorque = 500; // N·m
    // Torque below 200 counts as 200, so the share starts at 0. It may exceed 1 and make up for a
    // light layout: an inline engine reaches the full rate at about 550 N·m.
    const float torqueShare =
        Utility::InverseLerpUnclamped(lightTorque, heavyTorque, Utility::Max(behaviour.Torque(), lightTorque));
    // An inline engine at 350 N·m has a share of 0.5, the mean with 0.8333 is about 0.667, and the
    // rate is about 0.833.
    return Utility::Lerp(0.5f, 1.0f, (LayoutInertia(type) + torqueShare) / 2);
}

float VehicleEngine::Inertia(Core::BehaviourModule& behaviour) const {
    const float rate = InertiaRate(behaviour);
    if (IsElectric())
        return rate;
    // A rate of 0.833 gives about 2.93 for gas and 3.29 for diesel.
    switch (fuelType) {
    case EngineFuelType::Gas:
        return Utility::Lerp(1.3333f, 3.25f, rate);
    case EngineFuelType::Diesel:
        return Utility::Lerp(1.0f, 3.75f, rate);
    }
    return rate;
}

// The validity flag is not among the fields, so a newly loaded engine is judged on its first
// IsValid() call.
void VehicleEngine::Describe(host::Fields& fields) {
    fields("name", name);
    fields("type", type);
    fields("fuelType", fuelType);
    fields("mass", mass);
    fields("minimumRPM", minimumRPM);
    fields("redlineRPM", redlineRPM);
    fields("overRevRPM", overRevRPM);
    fields("maximumRPM", maximumRPM);
    fields("power", power);
    fields("peakPowerRPM", peakPowerRPM);
    fields("torque", torque);
    fields("peakTorqueRPM", peakTorqueRPM);
    fields("cylinderCount", cylinderCount);
    fields("audio", audio);
}

} // namespace Trevant::Base
