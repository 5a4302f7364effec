#pragma once

#include "vehicle/core/ToolkitComponent.h"
#include "vehicle/hud/MobileInput.h"

#include <array>

namespace host {
class RectTransform;
}

namespace Trevant::UI {

/// One layout of touch controls: a group of the interface, and what each driving input is bound to. The HUD owns its
/// layouts and shows one at a time. A layout keeps no state of the controls; they have their own.
class MobileInputPreset final : public ToolkitComponent {
public:
    using MobileInput = UI::MobileInput;
    using InputType = MobileInputType;
    using SensorType = UI::SensorType;
    using JoystickAxis = UI::JoystickAxis;
    using SensorAxis = UI::SensorAxis;
    using AxisPolarity = UI::AxisPolarity;

    // One half of an axis, from 0 to 1.
    static float GetSensorValue(const host::Vector3& reading, SensorAxis axis, AxisPolarity polarity);
    static float GetAxisClampedValue(float value, bool invert);

    /// Shows the group if this is the HUD's active layout, and hides it if not. Nothing while touch input is off.
    void Update();

    bool AnyInputInUse();
    bool AnyInputWasPressed();
    bool AnyInputWasReleased();

    // The analogue inputs.
    MobileInput& SteeringWheelLeft() { return steeringWheelLeft; }
    void SetSteeringWheelLeft(const MobileInput& value) { steeringWheelLeft = value; }
    MobileInput& SteeringWheelRight() { return steeringWheelRight; }
    void SetSteeringWheelRight(const MobileInput& value) { steeringWheelRight = value; }
    MobileInput& FuelPedal() { return fuelPedal; }
    void SetFuelPedal(const MobileInput& value) { fuelPedal = value; }
    MobileInput& BrakePedal() { return brakePedal; }
    void SetBrakePedal(const MobileInput& value) { brakePedal = value; }
    MobileInput& ClutchPedal() { return clutchPedal; }
    void SetClutchPedal(const MobileInput& value) { clutchPedal = value; }
    MobileInput& Handbrake() { return handbrake; }
    void SetHandbrake(const MobileInput& value) { handbrake = value; }

    // The buttons. Reading one that is bound to a stick unbinds it.
    MobileInput& GearShiftUp() { return AsButton(gearShiftUp); }
    void SetGearShiftUp(const MobileInput& value) { gearShiftUp = value; }
    MobileInput& GearShiftDown() { return AsButton(gearShiftDown); }
    void SetGearShiftDown(const MobileInput& value) { gearShiftDown = value; }
    MobileInput& EngineStartSwitch() { return AsButton(engineStartSwitch); }
    void SetEngineStartSwitch(const MobileInput& value) { engineStartSwitch = value; }
    MobileInput& NOS() { return AsButton(nos); }
    void SetNOS(const MobileInput& value) { nos = value; }
    MobileInput& LaunchControlSwitch() { return AsButton(launchControlSwitch); }
    void SetLaunchControlSwitch(const MobileInput& value) { launchControlSwitch = value; }
    MobileInput& Reset() { return AsButton(reset); }
    void SetReset(const MobileInput& value) { reset = value; }
    MobileInput& ChangeCamera() { return AsButton(changeCamera); }
    void SetChangeCamera(const MobileInput& value) { changeCamera = value; }
    MobileInput& LightSwitch() { return AsButton(lightSwitch); }
    void SetLightSwitch(const MobileInput& value) { lightSwitch = value; }
    MobileInput& HighBeamLightSwitch() { return AsButton(highBeamLightSwitch); }
    void SetHighBeamLightSwitch(const MobileInput& value) { highBeamLightSwitch = value; }
    MobileInput& InteriorLightSwitch() { return AsButton(interiorLightSwitch); }
    void SetInteriorLightSwitch(const MobileInput& value) { interiorLightSwitch = value; }
    MobileInput& LeftSideSignalSwitch() { return AsButton(leftSideSignalSwitch); }
    void SetLeftSideSignalSwitch(const MobileInput& value) { leftSideSignalSwitch = value; }
    MobileInput& RightSideSignalSwitch() { return AsButton(rightSideSignalSwitch); }
    void SetRightSideSignalSwitch(const MobileInput& value) { rightSideSignalSwitch = value; }
    MobileInput& HazardLightsSwitch() { return AsButton(hazardLightsSwitch); }
    void SetHazardLightsSwitch(const MobileInput& value) { hazardLightsSwitch = value; }
    MobileInput& TrailerLinkSwitch() { return AsButton(trailerLinkSwitch); }
    void SetTrailerLinkSwitch(const MobileInput& value) { trailerLinkSwitch = value; }

    void Describe(host::Fields& fields);

    host::Ref<host::RectTransform> group; // the parent of the layout's controls

private:
    static MobileInput& AsButton(MobileInput& input);
    std::array<const MobileInput*, 20> AllInputs();

    MobileInput steeringWheelLeft;
    MobileInput steeringWheelRight;
    MobileInput fuelPedal;
    MobileInput brakePedal;
    MobileInput clutchPedal;
    MobileInput handbrake;
    MobileInput gearShiftUp;
    MobileInput gearShiftDown;
    MobileInput engineStartSwitch;
    MobileInput nos;
    MobileInput launchControlSwitch;
    MobileInput reset;
    MobileInput changeCamera;
    MobileInput lightSwitch;
    MobileInput highBeamLightSwitch;
    MobileInput interiorLightSwitch;
    MobileInput leftSideSignalSwitch;
    MobileInput rightSideSignalSwitch;
    MobileInput hazardLightsSwitch;
    MobileInput trailerLinkSwitch;
    int index = -1; // in the HUD's list, once found
};

} // namespace Trevant::UI
