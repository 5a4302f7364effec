/*
 * Declares the record through which the physics job sees engine output, limiter settings, exhaust
 * effects and curb weight. It is built from a module pointer or left at its defaults, then passed
 * to the job by const reference, so the job cannot alter it.
 */
#pragma once

#include "vehicle/catalogue/VehicleChargerAccess.h"
#include "vehicle/catalogue/VehicleEngineAccess.h"
#include "vehicle/physics/VehicleEnums.h"
#include "vehicle/physics/records/BrakeAccess.h"

namespace Trevant::Core {

// A forward declaration is enough, because the header handles the module only through a pointer.
class BehaviourModule;

/// A behaviour module copied for jobs: a snapshot, which the vehicle renews when it restarts. All zero without a
/// module.
struct BehaviourAccess {
    VehicleType vehicleType{};
    CarClass carClass{};
    HeavyTruckClass heavyTruckClass{};
    float curbWeight = 0;

    Base::VehicleEngineAccess engine;
    int engineIndex = 0;
    Aspiration aspiration{};
    Base::VehicleChargerAccess turbocharger;
    Base::VehicleChargerAccess supercharger;
    bool isTurbocharged = false;
    bool isSupercharged = false;
    int turbochargerIndex = 0;
    int superchargerIndex = 0;

    float power = 0;
    float powerOffset = 0;
    // Also the base of the launch control limit in the job's RunLimiter.
    float peakPowerRPM = 0;
    bool overridePeakPowerRPM = false;
    float torque = 0;
    float torqueOffset = 0;
    float peakTorqueRPM = 0;
    bool overridePeakTorqueRPM = false;
    float torqueOutputScale = 0;
    bool autoCurves = false;
    bool linkPowerTorqueCurves = false;
    float topSpeed = 0;

    float fuelCapacity = 0;
    float fuelConsumptionCity = 0;
    float fuelConsumptionHighway = 0;
    float fuelConsumptionCombined = 0;
    bool useRegenerativeBrakes = false;
    bool useRevLimiter = false;
    bool useExhaustEffects = false;
    // Compared with a chance in [0, 1), so 0 never triggers a pop and 1 passes the test each time.
    float exhaustFlameEmissionProbability = 0;

    bool useNOS = false;
    int NOSBottlesCount = 0;
    float NOSCapacity = 0;
    float NOSBoost = 0;
    float NOSConsumption = 0;
    float NOSRegenerateTime = 0;

    BrakeAccess frontBrakes;
    BrakeAccess rearBrakes;

    BehaviourAccess() = default;
    BehaviourAccess(BehaviourModule* module);

    /// Empties the chargers' lists ahead of destruction.
    void Dispose();
};

} // namespace Trevant::Core
