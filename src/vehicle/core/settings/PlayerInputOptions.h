#pragma once

#include "utilities/Interval.h"

#include "host/assets/Enum.h"

#include <string>

namespace Trevant {

/// The package's own input manager, or the host's named axes and buttons. Both answer to the same input names.
enum class InputSystem { InputsManager, LegacyInputManager };
HOST_ENUM(InputSystem, InputsManager, LegacyInputManager)

enum class GamepadRumbleType { Off, FollowCamera, Independent };
HOST_ENUM(GamepadRumbleType, Off, FollowCamera, Independent)

enum class GamepadRumbleMask {
    Nothing = 0,
    Speed = 1,
    OffRoad = 2,
    NOS = 4,
    SidewaysSlip = 8,
    ForwardSlip = 16,
    BrakeSlip = 32
};
HOST_FLAGS(GamepadRumbleMask)

/// The Player inputs section of `ToolkitSettings`.
struct PlayerInputOptions {
    using InputSystem = Trevant::InputSystem;
    using GamepadRumbleType = Trevant::GamepadRumbleType;
    using GamepadRumbleMask = Trevant::GamepadRumbleMask;

    InputSystem inputSystem = InputSystem::InputsManager;
    bool useMobileInputs = true; // the HUD's touch layouts drive the player's vehicle
    GamepadRumbleType gamepadRumbleType = GamepadRumbleType::Independent;
    GamepadRumbleMask gamepadRumbleMask{-1}; // which effects shake the gamepad
    bool useGamepadLevelledRumble = true;
    bool useSeparateGamepadRumbleSides = true;                           // the two motors are driven apart
    Utility::Interval gamepadRumbleSpeedInterval{150, 300, false, true}; // km/h over which the speed rumble grows
    bool switchHighBeamOnDoublePress = true;
    bool linkTrailerManually = false; // trailers link only on their input

    // Each names an input of the input map, and no two may be the same.
    std::string steerInput = "Steering Wheel";
    std::string fuelInput = "Fuel Pedal";
    std::string brakeInput = "Brake Pedal";
    std::string clutchInput = "Clutch Pedal";
    std::string handbrakeInput = "Handbrake";
    std::string engineStartSwitchInput = "Start Engine";
    std::string gearShiftUpButtonInput = "Gear Shift Up";
    std::string gearShiftDownButtonInput = "Gear Shift Down";
    std::string NOSButtonInput = "NOS Boost";
    std::string launchControlSwitchInput = "Switch Launch Control";
    std::string resetButtonInput = "Reset Vehicle";
    std::string changeCameraButtonInput = "Change Camera";
    std::string forwardCameraViewInput = "Camera Forward";
    std::string sidewaysCameraViewInput = "Camera Sideways";
    std::string lightSwitchInput = "Switch Light";
    std::string highBeamLightSwitchInput = "Switch High Beam Light";
    std::string interiorLightSwitchInput = "Switch Interior Light";
    std::string sideSignalLeftLightSwitchInput = "Switch Left Side Signal Light";
    std::string sideSignalRightLightSwitchInput = "Switch Right Side Signal Light";
    std::string hazardLightsSwitchInput = "Switch Hazard Lights";
    std::string trailerLinkSwitchInput = "Switch Trailer Link";

    const Utility::Interval& GamepadRumbleSpeedInterval() const { return gamepadRumbleSpeedInterval; }
    void SetGamepadRumbleSpeedInterval(Utility::Interval value);

    void Describe(host::Fields& fields);
};

} // namespace Trevant
