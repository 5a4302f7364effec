#pragma once

#include "vehicle/physics/VehicleEnums.h"
#include "vehicle/physics/drivetrain/VehicleDifferentialAccess.h"

#include <vector>

namespace Trevant::Core {

class TransmissionModule;

/// A transmission copied for jobs: a snapshot, which the vehicle renews when it restarts. Zero and empty without one.
struct TransmissionAccess {
    GearboxType gearbox{};
    bool useDoubleGearbox = false;
    int clipsGroupIndex = 0;
    int playClipsGroupStartingFromGear = 0;
    float maximumTorque = 0;
    float efficiency = 0;
    float clutchInDelay = 0;
    float clutchOutDelay = 0;
    float shiftDelay = 0;
    int gearsCount = 0;
    bool autoGearRatios = false;
    float reverseSpeedTarget = 0;
    float reverseMinSpeedTarget = 0;
    float reverseGearRatio = 0;
    float reverseGearRatio2 = 0;

    // One entry for each forward gear.
    std::vector<float> speedTargets;
    std::vector<float> minSpeedTargets;
    std::vector<float> gearRatios;
    std::vector<float> gearRatios2;
    std::vector<float> gearShiftUpOverrideSpeeds;
    std::vector<bool> overrideGearShiftUpSpeeds;

    float finalGearRatio = 0;
    VehicleDifferentialAccess frontDifferentialAccess;
    VehicleDifferentialAccess centerDifferentialAccess;
    VehicleDifferentialAccess rearDifferentialAccess;

    TransmissionAccess() = default;
    TransmissionAccess(TransmissionModule* module);

    /// Empties the gear tables ahead of destruction.
    void Dispose();
};

} // namespace Trevant::Core
