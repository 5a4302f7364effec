/*
 * Samples the controls of one input into its record for the keyboard or one gamepad. The
 * constructor fixes the source and the bindable flags, and these decide what a later
 * UpdateControls() call may touch. Sampling has to come before the jobs of the frame, which turn
 * the press and up flags and the gamepad values into timed events and interval values.
 */
#include "inputs/components/InputSourceAccess.h"

#include "inputs/Input.h"
#include "inputs/components/SourceFields.h"

namespace Utilities::Inputs::Components {
namespace {

using namespace SourceFields;

// Read in place of an absent control, so that the three flags are overwritten instead of keeping
// those of an earlier frame.
constexpr host::ButtonControl released;

void SampleFlags(InputSourceAccess& record, const Side& side, const host::ButtonControl* control) {
    if (!(record.*side.flags.bindable))
        return;
    const host::ButtonControl& state = control ? *control : released;
    record.*side.flags.press = state.IsPressed();
    record.*side.flags.down = state.WasPressedThisFrame();
    record.*side.flags.up = state.WasReleasedThisFrame();
}

// An index outside the list counts as an absent control: index 2 with two controls gives a null
// control and the value 0.
void SampleGamepad(InputSourceAccess& record, const Side& side, std::span<const host::ButtonControl* const> controls,
                   int gamepadIndex) {
    if (!(record.*side.flags.bindable))
        return;
    const bool listed = gamepadIndex >= 0 && gamepadIndex < std::ssize(controls);
    const host::ButtonControl* control = listed ? controls[gamepadIndex] : nullptr;
    SampleFlags(record, side, control);
    // Only gamepads get their value here; InputKeyboardJob derives a key's value from its press
    // flag.
    record.*side.value = control ? control->Value() : 0;
}

} // namespace

// The flags are copied once, so a binding changed later shows up only in a newly built record.
InputSourceAccess::InputSourceAccess(const Input& input, InputSource source) : source(source) {
    const bool keyboard = source == InputSource::Keyboard;
    positiveMainBindable = keyboard ? input.KeyboardPositiveMainBindable : input.GamepadPositiveMainBindable;
    negativeMainBindable = keyboard ? input.KeyboardNegativeMainBindable : input.GamepadNegativeMainBindable;
    positiveAltBindable = keyboard ? input.KeyboardPositiveAltBindable : input.GamepadPositiveAltBindable;
    negativeAltBindable = keyboard ? input.KeyboardNegativeAltBindable : input.GamepadNegativeAltBindable;
    positiveBindable = keyboard ? input.KeyboardPositiveBindable : input.GamepadPositiveBindable;
    negativeBindable = keyboard ? input.KeyboardNegativeBindable : input.GamepadNegativeBindable;
    mainBindable = keyboard ? input.KeyboardMainBindable : input.GamepadMainBindable;
    altBindable = keyboard ? input.KeyboardAltBindable : input.GamepadAltBindable;
    bindable = keyboard ? input.KeyboardBindable : input.GamepadBindable;
}

InputSourceAccess& InputSourceAccess::UpdateControls(const Input& input) {
    if (bindable && source == InputSource::Keyboard) {
        SampleFlags(*this, positiveMain, input.keyboardPositiveMainControl);
        SampleFlags(*this, negativeMain, input.keyboardNegativeMainControl);
        SampleFlags(*this, positiveAlt, input.keyboardPositiveAltControl);
        SampleFlags(*this, negativeAlt, input.keyboardNegativeAltControl);
    }
    // Returned for chaining; the record has been changed in place.
    return *this;
}

InputSourceAccess& InputSourceAccess::UpdateControls(const Input& input, int gamepadIndex) {
    if (bindable && source == InputSource::Gamepad) {
        SampleGamepad(*this, positiveMain, input.gamepadPositiveMainControls, gamepadIndex);
        SampleGamepad(*this, negativeMain, input.gamepadNegativeMainControls, gamepadIndex);
        SampleGamepad(*this, positiveAlt, input.gamepadPositiveAltControls, gamepadIndex);
        SampleGamepad(*this, negativeAlt, input.gamepadNegativeAltControls, gamepadIndex);
    }
    return *this;
}

} // namespace Utilities::Inputs::Components
