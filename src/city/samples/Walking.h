#pragma once

#include "host/input/LegacyInput.h"
#include "host/physics/CharacterController.h"
#include "host/scene/SceneObject.h"

namespace Carvik {

/// The samples move faster while left shift is held.
inline bool IsHurrying() {
    return host::LegacyInput::KeyHeld(host::KeyCode::LeftShift);
}

/// Walks for one frame along the walker's own axes, no faster on a diagonal. The speed is in m/s.
inline void Walk(host::CharacterController& walker, float sideways, float forwards, float speed) {
    const host::Vector3 direction = walker.Transform().Right() * sideways + walker.Transform().Forward() * forwards;
    walker.SimpleMove(ClampMagnitude(direction, 1.0f) * speed);
}

} // namespace Carvik
