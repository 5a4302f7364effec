#pragma once

#include "host/scene/Script.h"

namespace Carvik {

/// Flies its object by the keys, and turns it by the mouse while the right button is held. Lives on a camera.
class FreeCamera final : public host::Script {
public:
    float speedNormal = 10.0f;      // m/s
    float speedFast = 50.0f;        // m/s, with left shift
    float mouseSensitivityX = 5.0f; // degrees for each unit of the axis
    float mouseSensitivityY = 5.0f; // likewise
    float rotY = 0.0f;              // degrees above the horizon, which the view takes when it is next turned

    void Describe(host::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Turn();
    void Fly();
};

} // namespace Carvik
