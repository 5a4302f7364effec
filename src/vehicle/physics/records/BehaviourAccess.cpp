/*
 * Fills a flat record from a live behaviour module, so that code such as the physics job can read
 * the values without calling the module. The constructor copies the values once, and later changes
 * to the module's plain values show up only in a newly built record. Dispose is a separate step
 * that the record's holder has to call, as no destructor here does it.
 */
#include "vehicle/physics/records/BehaviourAccess.h"

#include "vehicle/physics/modules/BehaviourModule.h"

namespace Trevant::Core {

BehaviourAccess::BehaviourAccess(BehaviourModule* module) {
    // The member initialisers have already run at this point, so returning early leaves the
    // defaults in place.
    if (!module)
        return;
    vehicleType = module->vehicleType;
    carClass = module->carClass;
    heavyTruckClass = module->heavyTruckClass;
    curbWeight = module->CurbWeight();

    // The engine and charger records are copied along with their indices, so that data and index
    // come from the same moment.
    engine = module->Engine();
    engineIndex = module->EngineIndex();
    aspiration = module->Aspiration();
    turbocharger = module->Turbocharger();
    supercharger = module->Supercharger();
    isTurbocharged = module->IsTurbocharged();
    isSupercharged = module->IsSupercharged();
    turbochargerIndex = module->TurbochargerIndex();
    superchargerIndex = module->SuperchargerIndex();

    power = module->Power();
    powerOffset = module->PowerOffset();
    peakPowerRPM = module->PeakPowerRPM();
    overridePeakPowerRPM = module->OverridePeakPowerRPM();
    torque = module->Torque();
    torqueOffset = module->TorqueOffset();
    peakTorqueRPM = module->PeakTorqueRPM();
    overridePeakTorqueRPM = module->OverridePeakTorqueRPM();
    torqueOutputScale = module->TorqueOutputScale();
    autoCurves = module->AutoCurves();
    linkPowerTorqueCurves = module->LinkPowerTorqueCurves();
    topSpeed = module->TopSpeed();

    fuelCapacity = module->FuelCapacity();
    fuelConsumptionCity = module->FuelConsumptionCity();
    fuelConsumptionHighway = module->FuelConsumptionHighway();
    fuelConsumptionCombined = module->FuelConsumptionCombined();
    useRegenerativeBrakes = module->UseRegenerativeBrakes();
    useRevLimiter = module->useRevLimiter;
    useExhaustEffects = module->useExhaustEffects;
    exhaustFlameEmissionProbability = module->ExhaustFlameEmissionProbability();

    useNOS = module->useNOS;
    NOSBottlesCount = module->NOSBottlesCount();
    NOSCapacity = module->NOSCapacity();
    NOSBoost = module->NOSBoost();
    NOSConsumption = module->NOSConsumption();
    NOSRegenerateTime = module->NOSRegenerateTime();

    frontBrakes = module->FrontBrakes();
    rearBrakes = module->RearBrakes();
}

// Only the two chargers are disposed of here; the other members keep their values.
void BehaviourAccess::Dispose() {
    turbocharger.Dispose();
    supercharger.Dispose();
}

} // namespace Trevant::Core
