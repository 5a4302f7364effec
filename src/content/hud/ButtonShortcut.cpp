#include "content/hud/ButtonShortcut.h"

#include "host/assets/Fields.h"
#include "host/input/Devices.h"
#include "host/scene/Script.h"
#include "host/scene/Time.h"
#include "host/ui/Button.h"

#include <algorithm>
#include <optional>

namespace content {

namespace {

constexpr double holdTime = 0.5; // s after which a gamepad button that is still down counts as held

/// Lives on the button's own object, so that a hidden button takes no presses either. It clicks the button rather
/// than calling what the button calls, so that the two ways cannot come to do different things.
class ButtonShortcut final : public host::Script {
public:
    host::Key key = host::Key::None;
    host::GamepadControl padButton = host::GamepadControl::StartButton; // on any gamepad
    PadPress padPress = PadPress::Tap;

    void Describe(host::Fields& fields) override {
        fields("key", key);
        fields("padButton", padButton);
        fields("padPress", padPress);
    }

private:
    void OnFrame() override {
        const bool padClicks = PadClicks();
        const auto button = Owner().GetComponent<host::Button>();
        if (button && button->Enabled() && (KeyWentDown() || padClicks))
            button->Click();
    }

    bool KeyWentDown() const {
        return key != host::Key::None && host::Devices::Current().Keyboard()[key].WasPressedThisFrame();
    }

    /// There is one player, so every gamepad is theirs.
    bool PadClicks() {
        const auto& pads = host::Devices::Current().Gamepads();
        const bool held = std::ranges::any_of(pads, [this](const auto* pad) { return (*pad)[padButton].IsPressed(); });
        const double now = host::Time::PreciseNow();
        if (held && !heldSince)
            heldSince = now;
        if (!heldSince)
            return false;

        const bool isLong = now - *heldSince >= holdTime;
        if (!held) {
            heldSince.reset();
            heldClicked = false;
            return padPress == PadPress::Tap && !isLong;
        }
        if (padPress == PadPress::Hold && isLong && !heldClicked) {
            heldClicked = true;
            return true;
        }
        return false;
    }

    std::optional<double> heldSince; // while the gamepad button is down
    bool heldClicked = false;
};

} // namespace

void AddShortcut(host::Button& button, host::Key key, host::GamepadControl padButton, PadPress press) {
    const auto shortcut = button.Owner().AddComponent<ButtonShortcut>();
    shortcut->key = key;
    shortcut->padButton = padButton;
    shortcut->padPress = press;
}

} // namespace content
