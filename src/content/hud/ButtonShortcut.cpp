#include "content/hud/ButtonShortcut.h"

#include "host/assets/Fields.h"
#include "host/input/Devices.h"
#include "host/scene/Script.h"
#include "host/ui/Button.h"

#include <algorithm>

namespace content {

namespace {

/// Lives on the button's own object, so that a hidden button takes no presses either. It clicks the button rather
/// than calling what the button calls, so that the two ways cannot come to do different things.
class ButtonShortcut final : public host::Script {
public:
    host::Key key = host::Key::None;                                    // clicks as it goes down; None for no key
    host::GamepadControl padButton = host::GamepadControl::StartButton; // likewise, on any gamepad

    void Describe(host::Fields& fields) override {
        fields("key", key);
        fields("padButton", padButton);
    }

private:
    void OnFrame() override {
        const auto button = Owner().GetComponent<host::Button>();
        if (button && button->Enabled() && WasPressed())
            button->Click();
    }

    /// There is one player, so every gamepad is theirs.
    bool WasPressed() const {
        host::Devices& devices = host::Devices::Current();
        const auto padPressed = [this](const host::Gamepad* gamepad) {
            return (*gamepad)[padButton].WasPressedThisFrame();
        };
        return (key != host::Key::None && devices.Keyboard()[key].WasPressedThisFrame()) ||
               std::ranges::any_of(devices.Gamepads(), padPressed);
    }
};

} // namespace

void AddShortcut(host::Button& button, host::Key key, host::GamepadControl padButton) {
    const auto shortcut = button.Owner().AddComponent<ButtonShortcut>();
    shortcut->key = key;
    shortcut->padButton = padButton;
}

} // namespace content
