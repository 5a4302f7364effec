#pragma once

#include "host/scene/Script.h"

#include <string>

namespace host {
class Label;
}

namespace content {

/// Fills a label with the hints for the device that the player used last, keyboard or gamepad. Lives on any object,
/// and follows the input manager from its first frame on.
class DeviceHints final : public host::Script {
public:
    host::Ref<host::Label> label;
    std::string keyboardText; // empty keeps what the label held before the gamepad's text

    std::string gamepadText;

    void Describe(host::Fields& fields) override;

private:
    void OnFrame() override;

    const std::string* shown = nullptr;
};

} // namespace content
