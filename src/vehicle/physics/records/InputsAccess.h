#pragma once

#include <string>

namespace Trevant::Core {

class Vehicle;
struct VehicleCameraAccess;

/// What the driver asks of a vehicle, and what the powertrain makes of it. The vehicle owns the record for its whole
/// life. The player's devices, an AI behaviour or an outside controller fill the raw values; `Update` derives the rest.
///
/// Pedals run from 0 to 1. The `...WasPressed` and `...WasReleased` flags are edges, true for one pass.
struct InputsAccess {
    struct UpdateJob;
    struct RumbleJob;

    /// Reads the player's devices, processes the pedals and drives the rumble motors.
    void Update(Vehicle& vehicle);
    /// Lets go of the steering and the pedals, and opens the clutch.
    void ResetInputs(Vehicle& vehicle);
    /// Sets the rumble levels; without a camera preset, or where the settings want no rumble, to 0.
    void UpdateRumble(Vehicle& vehicle, const VehicleCameraAccess* camera, float idleMaximumSpeed);
    /// Stills the player's gamepad if this record left it rumbling.
    void StopRumble();

    /// Fills the raw values from the devices, if the player drives this vehicle; else, once it stands, holds its
    /// handbrake.
    void ReadPlayer(Vehicle& vehicle);
    /// Lets go of the handbrake that a vehicle nobody drove stood on, for the driver who takes it.
    void LeaveParked();
    void UpdateInputsManager(Vehicle& vehicle);
    /// Tells a tap of a pad button that works more than one switch from a hold.
    void ReadSharedPadButton(const Vehicle& vehicle, int gamepad);
    /// A double press of the high beam's switch, from a pad button that may work the headlamps too.
    void ReadHighBeamDoublePress(const Vehicle& vehicle, int gamepad);
    void UpdateLegacyInputs(Vehicle& vehicle);
    /// Takes the place of what the devices gave, while a control of the touch layout is in use.
    void UpdateMobileInputs(Vehicle& vehicle);

    /// Whether a driving input went down in this pass. The brake pedal is one where it also drives backwards.
    bool AnyDrivingInputWasPressed(bool automaticTransmission) const;
    /// How open a throttle of this travel is, for what it asks of the engine and how much of a closed one's drag it
    /// leaves: 0 closed, easing up to 1 over the first of the pedal's travel, and 1 from there on, so that a pedal
    /// barely touched at speed is still nearly a closed one. The first travel narrows as the motor wheels slow, and is
    /// gone at a crawl, where the throttle is as open as the pedal from its first touch on, and a light one moves the
    /// vehicle off.
    float Opening(float throttle) const;
    std::string ToString() const;

    // For an outside controller. The values take effect in the next `Update`, and hold until they are changed.
    static void SetOverrideInputs(Vehicle& vehicle, bool state);
    static bool GetOverrideInputs(const Vehicle& vehicle);
    static void SetSteeringWheel(Vehicle& vehicle, float value);
    static void SetFuelPedal(Vehicle& vehicle, float value);
    static void SetBrakePedal(Vehicle& vehicle, float value);
    static void SetClutchPedal(Vehicle& vehicle, float value);
    static void SetHandbrake(Vehicle& vehicle, float value);
    static void SetStartOrEngineButtonSwitch(Vehicle& vehicle, bool downState);
    static void SetGearShiftUpSwitch(Vehicle& vehicle, bool downState);
    static void SetGearShiftDownSwitch(Vehicle& vehicle, bool downState);
    static void SetNOSButton(Vehicle& vehicle, bool pressState);
    static void SetLaunchControlSwitch(Vehicle& vehicle, bool downState);
    static void SetResetButtonSwitch(Vehicle& vehicle, bool downState);
    static void SetDirection(Vehicle& vehicle, int direction);

    // Raw.
    float SteeringWheel = 0; // -1 left to 1 right
    float FuelPedal = 0;
    float BrakePedal = 0;
    float ClutchPedal = 0;
    float Handbrake = 0;
    bool NOS = false; // held
    bool FuelPedalWasPressed = false;
    bool FuelPedalWasReleased = false;
    bool BrakePedalWasPressed = false;
    bool ClutchPedalWasPressed = false;
    bool HandbrakeWasPressed = false;
    float ClutchPedalOrHandbrake = 0; // how far the two together ask for the clutch to open

    // Switches.
    bool EngineStartSwitchWasPressed = false;
    bool GearShiftUpWasPressed = false;
    bool GearShiftDownWasPressed = false;
    bool NOSButton = false; // reserved
    bool LaunchControlSwitchWasPressed = false;
    bool ResetButtonWasPressed = false;
    bool LightSwitchWasPressed = false;
    bool HighBeamLightButton = false; // held
    bool HighBeamLightSwitchWasPressed = false;
    bool HighBeamLightSwitchWasDoublePressed = false;
    bool InteriorLightSwitchWasPressed = false;
    bool SideSignalLeftLightSwitchWasPressed = false;
    bool SideSignalRightLightSwitchWasPressed = false;
    bool HazardLightsSwitchWasPressed = false;
    bool TrailerLinkSwitchWasPressed = false;

    // Processed.
    float RawFuel = 0; // throttle after the engine, nitrous and direction rules
    float Fuel = 0;    // the same, or 0 while the limiter cuts
    float Brake = 0;
    float Clutch = 0; // 0 engaged to 1 open
    bool AnyInputWasPressed = false;
    int Direction = 0;      // -1 reverse, 0 neutral, 1 forward; the gearbox writes it
    float wheelsSpeed = 0;  // of the motor wheels, km/h
    float minimumSpeed = 0; // at idle in the present gear, km/h

    // Rumble by cause, 0 to 1.
    float speedLeftSideRumble = 0;
    float speedRightSideRumble = 0;
    float offRoadLeftSideRumble = 0;
    float offRoadRightSideRumble = 0;
    float offRoadRumbleMultiplier = 0; // fades the off-road levels in with speed
    float nosRumble = 0;
    float sidewaysSlipSideRumble = 0;
    float forwardSlipLeftSideRumble = 0;
    float forwardSlipRightSideRumble = 0;
    float brakeSlipLeftSideRumble = 0;
    float brakeSlipRightSideRumble = 0;

    // Rumble by motor, and the levels last sent.
    float gamepadLeftSideRumble = 0;
    float gamepadRightSideRumble = 0;
    float mobileRumble = 0;
    float m_gamepadLeftSideRumble = 0;
    float m_gamepadRightSideRumble = 0;
    float m_mobileRumble = 0;

    // The outside controller's values.
    float steeringWheel = 0;
    float overrideFuelPedal = 0;
    float overrideBrakePedal = 0;
    float overrideClutchPedal = 0;
    float overrideHandbrake = 0;
    bool overrideInputs = false;
    bool overrideEngineStartSwitchWasPressed = false;
    bool overrideGearShiftUpWasPressed = false;
    bool overrideGearShiftDownWasPressed = false;
    bool overrideNOSButton = false;
    bool overrideLaunchControlSwitchWasPressed = false;
    bool overrideResetButtonWasPressed = false;
    bool usingGamepadInput = false;
    bool usingMobileInput = false;
    int overrideDirection = 0;

    bool wasPlayerDriven = false; // the raw values came from the player's devices, and go when the player does
    bool isParked = false;        // nobody drives it, and it has come to rest: it stands on its handbrake
    bool padButtonHeld = false;   // the shared pad button has been held for as long as a hold takes
};

/// Whether the engine's switch does anything for this vehicle now: an engine that always runs has no use for it until
/// it stalls.
bool StartSwitchWorks(const Vehicle& vehicle);

} // namespace Trevant::Core
