/*
 * Picks keyboard or gamepad hints each frame from the input manager's source and from whatever
 * control has just gone down, and rewrites the label only when the choice changes.
 */
#include "content/hud/DeviceHints.h"

#include "inputs/InputsManager.h"

#include "host/assets/Fields.h"
#include "host/input/Devices.h"
#include "host/ui/Label.h"

#include <algorithm>

namespace content {

using ::Utilities::Inputs::InputsManager;
using ::Utilities::Inputs::InputSource;

namespace {

/// Of any gamepad, the directions of its sticks included.
bool AnyPadControlWentDown() {
    return std::ranges::any_of(host::Devices::Current().Gamepads(), [](const host::Gamepad* pad) {
        for (int control = 0; control < host::gamepadControlCount; ++control)
            if ((*pad)[static_cast<host::GamepadControl>(control)].WasPressedThisFrame())
                return true;
        return false;
    });
}

} // namespace

void DeviceHints::OnFrame() {
    const InputSource source = InputsManager::LastDefaultInputSource();
    if (source != managerSource) {
        managerSource = source;
        usingGamepad = source == InputSource::Gamepad;
    }
    // Presses are looked at after the manager's change and so overrule it; the keyboard wins when
    // both devices are pressed in one frame.
    if (host::Devices::Current().Keyboard().AnyKey().WasPressedThisFrame())
        usingGamepad = false;
    else if (AnyPadControlWentDown())
        usingGamepad = true;

    const std::string* text = usingGamepad ? &gamepadText : &keyboardText;
    if (!label || text == shown)
        return;
    // On the first write the label still holds its own text; `text` may point at this string and
    // then sees it filled.
    if (keyboardText.empty())
        keyboardText = label->Text();
    label->SetText(*text);
    shown = text;
}

void DeviceHints::Describe(host::Fields& fields) {
    fields("label", label);
    fields("keyboardText", keyboardText);
    fields("gamepadText", gamepadText);
}

} // namespace content
