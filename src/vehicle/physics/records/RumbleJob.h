#pragma once

#include "vehicle/camera/VehicleCameraAccess.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/records/InputsAccess.h"

namespace Trevant::Core {

struct BehaviourAccess;
struct StatsAccess;

/// Works out how hard the gamepad's motors or the touch device should rumble, from speed, rough ground, nitrous and
/// tire slip. Lives for one call.
struct InputsAccess::RumbleJob {
    InputsAccess& inputs;
    const VehicleCameraAccess& camera; // the preset whose shakes the rumble may follow
    const BehaviourAccess& behaviour;
    const StatsAccess& stats;
    float idleMaximumSpeed = 0; // where rough ground is felt in full, km/h
    ToolkitSettings::GamepadRumbleType gamepadRumbleType{};
    ToolkitSettings::GamepadRumbleMask gamepadRumbleMask{};
    Utility::Interval gamepadRumbleSpeedInterval; // km/h
    bool useGamepadLevelledRumble = false;        // in proportion to the cause, not on or off
    bool useSeparateGamepadRumbleSides = false;
    int wheelsCount = 0;

    void Execute();

private:
    struct Features;

    Features ActiveFeatures() const;
    void RumbleWheels(const Features& features, bool separateSides);
    void RumbleBody(const Features& features);
    void DriveMotors(bool separateSides);
};

} // namespace Trevant::Core
