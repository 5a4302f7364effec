#include "content/hud/DeviceHints.h"

#include "inputs/InputsManager.h"

#include "host/assets/Fields.h"
#include "host/ui/Label.h"

namespace content {

using ::Utilities::Inputs::InputsManager;
using ::Utilities::Inputs::InputSource;

void DeviceHints::OnFrame() {
    const bool gamepad = InputsManager::LastDefaultInputSource() == InputSource::Gamepad;
    const std::string* text = gamepad ? &gamepadText : &keyboardText;
    if (!label || text == shown)
        return;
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
