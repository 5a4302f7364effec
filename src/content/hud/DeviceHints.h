#pragma once

#include "host/scene/Script.h"
#include "inputs/InputTypes.h"

#include <optional>
#include <string>

namespace host {
class Label;
}

namespace content {

/// Fills a label with the hints for the device that the player used last, keyboard or gamepad. Lives on any object,
/// and follows the input manager from its first frame on. The manager only sees the controls of its map, so any key
/// or gamepad control that goes down counts as well: the buttons of the interface are used with controls the map
/// leaves free.
class DeviceHints final : public host::Script {
public:
    host::Ref<host::Label> label;
    std::string keyboardText; // empty keeps what the label held before the gamepad's text

    std::string gamepadText;

    void Describe(host::Fields& fields) override;

private:
    void OnFrame() override;

    const std::string* shown = nullptr;
    // The manager's source as last seen, so that only its changes count: it keeps naming the gamepad long after a
    // key of no input went down.
    std::optional<::Utilities::Inputs::InputSource> managerSource;
    bool usingGamepad = false;
};

} // namespace content
