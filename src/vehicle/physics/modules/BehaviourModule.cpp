/*
 * Guards writes to a vehicle's powertrain figures and lists the fields by name. Setters clamp what
 * they are given, and several drop the write when the mode or equipment it belongs to is off, so a
 * caller can't count on reading back what it wrote. Matching getters then answer with a
 * substitute, such as the combined consumption, and the stored figure survives for when the mode
 * returns. Weight and top speed reach further: one resolves the charger slots, the other makes the
 * transmission refresh its gears.
 */
#include "vehicle/physics/modules/BehaviourModule.h"

#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

void BehaviourModule::BindTo(host::Ref<Vehicle> owner) {
    vehicle = owner;
    // Validity follows the reference, so binding to a null owner makes the module invalid again.
    isValid = static_cast<bool>(owner);
}

void BehaviourModule::SetCurbWeight(float total) {
    // The total includes the chargers, but curbWeight is stored without them because CurbWeight()
    // adds them back. With one fitted charger of 20 kg, a total of 1500 stores 1480 and reads back
    // as 1500. The weight is refreshed before it is subtracted, so both sides use the same figure.
    for (ChargerSlot* slot : {&turbocharger, &supercharger}) {
        if (slot->Charger()) {
            slot->RefreshWeight();
            total -= slot->weight;
        }
    }
    // The floor applies to the weight without chargers, so a total smaller than their mass still
    // leaves 10 kg.
    curbWeight = Utility::Max(total, 10.0f);
}

void BehaviourModule::SetTorqueOutputScale(float scale) {
    torqueOutputScale = Utility::Max(scale, 0.0f);
}

void BehaviourModule::SetTopSpeed(float speed) {
    // Needs a bound vehicle with a transmission, as neither is tested here.
    TransmissionModule& transmission = *vehicle->Transmission();
    if (!transmission.AutoGearRatios())
        return;
    // Stored before the refresh, so the new speed is in place while the gears are worked out.
    topSpeed = Utility::Max(speed, 1.0f);
    transmission.RefreshGears();
}

void BehaviourModule::SetFuelCapacity(float litres) {
    fuelCapacity = Utility::Max(litres, 0.0f);
}

float BehaviourModule::FuelConsumptionCity() const {
    return HasSimpleConsumption() ? fuelConsumptionCombined : fuelConsumptionCity;
}

void BehaviourModule::SetFuelConsumptionCity(float consumption) {
    // Dropped at Simple precision, so the city figure is still there when the precision goes back
    // to Advanced.
    if (!HasSimpleConsumption())
        fuelConsumptionCity = Utility::Max(consumption, 0.0f);
}

float BehaviourModule::FuelConsumptionHighway() const {
    return HasSimpleConsumption() ? fuelConsumptionCombined : fuelConsumptionHighway;
}

void BehaviourModule::SetFuelConsumptionHighway(float consumption) {
    if (!HasSimpleConsumption())
        fuelConsumptionHighway = Utility::Max(consumption, 0.0f);
}

float BehaviourModule::FuelConsumptionCombined() const {
    // At Advanced precision the stored combined figure is left out: the default 20 and 10 average
    // to 15.
    return HasSimpleConsumption() ? fuelConsumptionCombined
                                  : Utility::Average(fuelConsumptionCity, fuelConsumptionHighway);
}

void BehaviourModule::SetFuelConsumptionCombined(float consumption) {
    if (HasSimpleConsumption())
        fuelConsumptionCombined = Utility::Max(consumption, 0.0f);
}

bool BehaviourModule::UseRegenerativeBrakes() const {
    // The stored flag starts as true, so it counts only together with an electric vehicle; unbound
    // modules answer false.
    return useRegenerativeBrakes && vehicle && vehicle->IsElectric();
}

void BehaviourModule::SetUseRegenerativeBrakes(bool value) {
    if (vehicle && vehicle->IsElectric())
        useRegenerativeBrakes = value;
}

void BehaviourModule::SetExhaustFlameEmissionProbability(float probability) {
    // Without exhaust effects the write is dropped and the getter reports 0, while the earlier
    // probability is kept.
    if (useExhaustEffects)
        exhaustFlameEmissionProbability = Utility::Clamp01(probability);
}

void BehaviourModule::SetNOSBottlesCount(int count) {
    // The count can't express having no bottles: 0 becomes 1, and 15 becomes 10.
    m_NOSBottlesCount = host::Clamp(count, 1, 10);
}

void BehaviourModule::SetNOSCapacity(float capacity) {
    m_NOSCapacity = Utility::Clamp(capacity, 0.0f, 9.0f);
}

void BehaviourModule::SetNOSBoost(float share) {
    m_NOSBoost = Utility::Clamp01(share);
}

void BehaviourModule::SetNOSConsumption(float rate) {
    m_NOSConsumption = Utility::Clamp01(rate);
}

void BehaviourModule::SetNOSRegenerateTime(float seconds) {
    m_NOSRegenerateTime = Utility::Clamp(seconds, 0.0f, 30.0f);
}

void BehaviourModule::Describe(host::Fields& fields) {
    fields("vehicleType", vehicleType);
    fields("carClass", carClass);
    fields("heavyTruckClass", heavyTruckClass);
    fields("powerTorqueOutputScale", powerTorqueOutputScale);
    fields("frontRearOutputFactor", frontRearOutputFactor);
    fields("fuelConsumptionPrecision", fuelConsumptionPrecision);
    fields("useRevLimiter", useRevLimiter);
    fields("useExhaustEffects", useExhaustEffects);
    fields("useNOS", useNOS);
    fields("isValid", isValid);
    fields("vehicle", vehicle);
    fields("curbWeight", curbWeight);
    // The charger slots are flattened, each member under a key of its own. holdsTurbocharger is
    // left out, since the member initialisers fix it for each slot.
    fields("turbochargerWeight", turbocharger.weight);
    fields("superchargerWeight", supercharger.weight);
    fields("engineName", engineName);
    fields("engineIndex", engineIndex);
    fields("aspiration", aspiration);
    fields("isTurbocharged", turbocharger.isFitted);
    fields("isSupercharged", supercharger.isFitted);
    fields("turbochargerName", turbocharger.name);
    fields("superchargerName", supercharger.name);
    fields("turbochargerIndex", turbocharger.index);
    fields("superchargerIndex", supercharger.index);
    fields("powerOffset", powerOffset);
    fields("torqueOffset", torqueOffset);
    fields("peakPowerRPM", peakPowerRPM);
    fields("peakTorqueRPM", peakTorqueRPM);
    fields("overridePeakPowerRPM", overridePeakPowerRPM);
    fields("overridePeakTorqueRPM", overridePeakTorqueRPM);
    // The extra name is that of the superseded field, which is also listed above under its own
    // key.
    fields("torqueOutputScale", torqueOutputScale, {"powerTorqueOutputScale"});
    fields("powerCurve", powerCurve);
    fields("torqueCurve", torqueCurve);
    fields("autoCurves", autoCurves);
    fields("linkPowerTorqueCurves", linkPowerTorqueCurves);
    fields("topSpeed", topSpeed);
    fields("fuelCapacity", fuelCapacity);
    fields("fuelConsumptionCity", fuelConsumptionCity);
    fields("fuelConsumptionHighway", fuelConsumptionHighway);
    fields("fuelConsumptionCombined", fuelConsumptionCombined);
    fields("useRegenerativeBrakes", useRegenerativeBrakes);
    fields("exhaustFlameEmissionProbability", exhaustFlameEmissionProbability);
    fields("m_NOSBottlesCount", m_NOSBottlesCount);
    fields("m_NOSCapacity", m_NOSCapacity);
    fields("m_NOSBoost", m_NOSBoost);
    fields("m_NOSConsumption", m_NOSConsumption);
    fields("m_NOSRegenerateTime", m_NOSRegenerateTime);
    fields("frontBrakes", frontBrakes);
    fields("rearBrakes", rearBrakes);
}

} // namespace Trevant::Core
