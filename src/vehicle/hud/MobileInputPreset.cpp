/*
 * Shows or hides one layout of touch controls, and answers questions about its inputs as a whole.
 * Update takes the list and the active index from the HUD and keeps only its own place in that
 * list. The queries go over AllInputs, which reads through the getters, so merely asking can
 * unbind a button that is tied to a stick.
 */
#include "vehicle/hud/MobileInputPreset.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/hud/ShownGroup.h"
#include "vehicle/hud/VehicleUIController.h"

#include "host/assets/Fields.h"

namespace Trevant::UI {

float MobileInputPreset::GetSensorValue(const host::Vector3& reading, SensorAxis axis, AxisPolarity polarity) {
    if (axis == SensorAxis::None)
        return 0;
    const float value = axis == SensorAxis::X ? reading.x : axis == SensorAxis::Y ? reading.y : reading.z;
    return GetAxisClampedValue(value, polarity == AxisPolarity::Negative);
}

float MobileInputPreset::GetAxisClampedValue(float value, bool invert) {
    // The sign is turned before clamping: -0.7 inverted gives 0.7, while clamping first would
    // leave 0 for the negative half.
    return Utility::Clamp01(invert ? -value : value);
}

void MobileInputPreset::Update() {
    // The group is tested here because ShowIfActive dereferences it unchecked. It also stores the
    // place it finds in index, so later frames skip the search.
    if (!HasInternalErrors() && Settings()->useMobileInputs && UIController() && group)
        ShowIfActive(*this, index, UIController()->MobilePresets(), UIController()->ActiveMobilePreset());
}

bool MobileInputPreset::AnyInputInUse() {
    // The idle half of an axis is clamped to exactly 0, so no tolerance is needed.
    return std::ranges::any_of(AllInputs(), [](const MobileInput* input) { return input->Value() != 0; });
}

bool MobileInputPreset::AnyInputWasPressed() {
    return std::ranges::any_of(AllInputs(), &MobileInput::WasPressed);
}

bool MobileInputPreset::AnyInputWasReleased() {
    return std::ranges::any_of(AllInputs(), &MobileInput::WasReleased);
}

MobileInput& MobileInputPreset::AsButton(MobileInput& input) {
    // The blank binding overwrites the stored one, so this is lasting. A sensor is no stick and
    // passes through.
    if (input.IsStick())
        input = {};
    return input;
}

// The pointers lead into this layout and last no longer than it does. The size must match the
// list: an entry too few would leave a null pointer at the end, which the queries dereference.
std::array<const MobileInput*, 20> MobileInputPreset::AllInputs() {
    return {&SteeringWheelLeft(),
            &SteeringWheelRight(),
            &FuelPedal(),
            &BrakePedal(),
            &ClutchPedal(),
            &Handbrake(),
            &GearShiftUp(),
            &GearShiftDown(),
            &EngineStartSwitch(),
            &NOS(),
            &LaunchControlSwitch(),
            &Reset(),
            &ChangeCamera(),
            &LightSwitch(),
            &HighBeamLightSwitch(),
            &InteriorLightSwitch(),
            &LeftSideSignalSwitch(),
            &RightSideSignalSwitch(),
            &HazardLightsSwitch(),
            &TrailerLinkSwitch()};
}

void MobileInputPreset::Describe(host::Fields& fields) {
    // Members are passed directly, as the getters would unbind buttons along the way.
    fields("group", group);
    fields("steeringWheelLeft", steeringWheelLeft);
    fields("steeringWheelRight", steeringWheelRight);
    fields("fuelPedal", fuelPedal);
    fields("brakePedal", brakePedal);
    fields("clutchPedal", clutchPedal);
    fields("handbrake", handbrake);
    fields("gearShiftUp", gearShiftUp);
    fields("gearShiftDown", gearShiftDown);
    fields("engineStartSwitch", engineStartSwitch);
    fields("nos", nos);
    fields("launchControlSwitch", launchControlSwitch);
    fields("reset", reset);
    fields("changeCamera", changeCamera);
    fields("lightSwitch", lightSwitch);
    fields("highBeamLightSwitch", highBeamLightSwitch);
    fields("interiorLightSwitch", interiorLightSwitch);
    fields("leftSideSignalSwitch", leftSideSignalSwitch);
    fields("rightSideSignalSwitch", rightSideSignalSwitch);
    fields("hazardLightsSwitch", hazardLightsSwitch);
    fields("trailerLinkSwitch", trailerLinkSwitch);
}

} // namespace Trevant::UI
