#pragma once

#include "host/scene/Script.h"

namespace host {
class CharacterController;
}

namespace Carvik {

/// A first-person walker for keyboard and mouse. Lives on an object with a character controller and a child "Camera".
class CharacterControl final : public host::Script {
public:
    float speed = 6.0f; // m/s

    void Describe(host::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Look();

    float xRotation = 0.0f; // degrees of pitch; it runs on beyond the limits of the view
    host::Ref<host::Transform> cam;
    host::Ref<host::CharacterController> charController;
};

} // namespace Carvik
