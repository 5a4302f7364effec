/*
 * Corrects the gamepad rumble interval when it is set in code, and passes the player input options
 * to the host's field visitor. Loading does not go through the setter: there `CheckSettings`
 * refuses an interval that leaves 0 to 1000 or has min above max, whereas the setter adjusts the
 * ends and has no upper limit.
 */
#include "vehicle/core/settings/PlayerInputOptions.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"

namespace Trevant {

void PlayerInputOptions::SetGamepadRumbleSpeedInterval(Utility::Interval value) {
    // The minimum is settled first because the next line measures the maximum against it. A pair
    // that reads 200 and 100 has 200 passed as its maximum, so the interval does not end up
    // reversed.
    value.SetMin(Utility::Max(value.Min(), 0.0f));
    value.SetMax(Utility::Max(value.Max(), value.Min()));
    // Both flags are overwritten, so whatever the caller's interval carried in them has no say in
    // what is stored.
    value.SetOverrideBorders(false);
    value.SetClampToZero(true);
    gamepadRumbleSpeedInterval = value;
}

void PlayerInputOptions::Describe(host::Fields& fields) {
    fields("inputSystem", inputSystem);
    fields("useMobileInputs", useMobileInputs);
    fields("gamepadRumbleType", gamepadRumbleType);
    fields("gamepadRumbleMask", gamepadRumbleMask);
    fields("useGamepadLevelledRumble", useGamepadLevelledRumble);
    fields("useSeparateGamepadRumbleSides", useSeparateGamepadRumbleSides);
    fields("gamepadRumbleSpeedInterval", gamepadRumbleSpeedInterval);
    fields("switchHighBeamOnDoublePress", switchHighBeamOnDoublePress);
    fields("linkTrailerManually", linkTrailerManually);
    fields("steerInput", steerInput);
    fields("fuelInput", fuelInput);
    fields("brakeInput", brakeInput);
    fields("clutchInput", clutchInput);
    fields("handbrakeInput", handbrakeInput);
    fields("engineStartSwitchInput", engineStartSwitchInput);
    fields("gearShiftUpButtonInput", gearShiftUpButtonInput);
    fields("gearShiftDownButtonInput", gearShiftDownButtonInput);
    fields("NOSButtonInput", NOSButtonInput);
    fields("launchControlSwitchInput", launchControlSwitchInput);
    fields("resetButtonInput", resetButtonInput);
    fields("changeCameraButtonInput", changeCameraButtonInput);
    fields("forwardCameraViewInput", forwardCameraViewInput);
    fields("sidewaysCameraViewInput", sidewaysCameraViewInput);
    fields("lightSwitchInput", lightSwitchInput);
    fields("highBeamLightSwitchInput", highBeamLightSwitchInput);
    fields("interiorLightSwitchInput", interiorLightSwitchInput);
    fields("sideSignalLeftLightSwitchInput", sideSignalLeftLightSwitchInput);
    fields("sideSignalRightLightSwitchInput", sideSignalRightLightSwitchInput);
    fields("hazardLightsSwitchInput", hazardLightsSwitchInput);
    fields("trailerLinkSwitchInput", trailerLinkSwitchInput);
}

} // namespace Trevant
