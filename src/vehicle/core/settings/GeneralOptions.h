#pragma once

#include "vehicle/physics/modules/SteerMethod.h"

#include "utilities/Interval.h"
#include "utilities/Units.h"

#include <string>

namespace Trevant {

enum class TransmissionType { Manual, Automatic };
HOST_ENUM(TransmissionType, Manual, Automatic)

enum class EngineStartMode { Always, AnyKeyPress, EngineStartKey };
HOST_ENUM(EngineStartMode, Always, AnyKeyPress, EngineStartKey)

enum class WheelRendererRefreshType { Approximate, Accurate };
HOST_ENUM(WheelRendererRefreshType, Approximate, Accurate)

/// The General section of `ToolkitSettings`.
struct GeneralOptions {
    using TransmissionType = Trevant::TransmissionType;
    using EngineStartMode = Trevant::EngineStartMode;
    using WheelRendererRefreshType = Trevant::WheelRendererRefreshType;

    Utility::IntervalInt physicsSubSteps{15, 50, false, true}; // wheel sub-steps; the handling rate picks the count
    Core::SteerMethod steerMethod = Core::SteerMethod::Ackermann;
    TransmissionType transmissionType = TransmissionType::Automatic; // who shifts, in every vehicle
    WheelRendererRefreshType wheelRendererRefreshType = WheelRendererRefreshType::Approximate;
    Utility::UnitType valuesUnit = Utility::UnitType::Metric; // of displayed speeds and distances
    Utility::UnitType powerUnit = Utility::UnitType::Metric;  // stored only
    Utility::UnitType torqueUnit = Utility::UnitType::Metric; // stored only

    bool startEnginesAtAwake = true; // stored only
    EngineStartMode engineStartMode = EngineStartMode::AnyKeyPress;
    bool autoEngineShutDown = true;   // an idle engine stops by itself
    float engineShutDownTimeout = 60; // s
    bool useEngineStalling = false;
    bool useGearLimiterOnReverseAndFirstGear = false;
    bool burnoutsForAutomaticTransmissions = true;
    bool useFuelSystem = true;
    bool useInterior = true; // cockpit needles and lamps

    bool useReset = true;       // a flipped vehicle is put back on its wheels
    float resetPreviewTime = 5; // s
    float resetTimeout = 3;     // s that it must lie flipped

    int vehiclesLayer = 0;                            // of the bodies; must not be 0
    int vehicleWheelsLayer = 0;                       // of the wheel colliders; must be neither 0 nor the bodies' layer
    std::string gameControllerTag = "GameController"; // its object is named "_" + tag
    std::string playerVehicleTag = "Player";

    bool AutomaticTransmission() const { return transmissionType == TransmissionType::Automatic; }
    bool ManualTransmission() const { return !AutomaticTransmission(); }

    void Describe(host::Fields& fields);
};

} // namespace Trevant
