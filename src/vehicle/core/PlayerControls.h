/*
 * Gives two input systems the same set of member names, so that a template can take either struct
 * as its source of controls. Each query passes straight through to its system, and nothing is
 * stored between calls. A query added to one struct is needed in the other too if shared code is
 * to use it.
 */
#pragma once

// The two input systems behind one set of queries, so that each reader of the player's controls is written once.

#include "inputs/InputsManager.h"

#include "host/input/LegacyInput.h"
#include "host/input/Mouse.h"

namespace Trevant::Core {

struct MappedControls {
    using InputsManager = ::Utilities::Inputs::InputsManager;

    // Picks the gamepad for the four queries by name. `AnyDown`, the mouse and the touches do not
    // take it into account.
    int gamepad = 0;

    float Value(std::string_view name) const { return InputsManager::InputValue(name, gamepad); }
    bool Held(std::string_view name) const { return InputsManager::InputPress(name, gamepad); }
    bool Down(std::string_view name) const { return InputsManager::InputDown(name, gamepad); }
    bool Up(std::string_view name) const { return InputsManager::InputUp(name, gamepad); }
    bool AnyDown() const { return InputsManager::AnyInputDown(); }

    host::Vector2 MouseMovement() const { return InputsManager::InputMouseMovement(); }
    bool MouseButtonHeld(host::MouseButton button) const { return InputsManager::InputMouseButtonPress(button); }
    // The span owns nothing, so copy touches that must outlast the system's own list.
    std::span<const host::Touch> Touches() const { return InputsManager::Touches(); }
};

// Holds no state, so one instance answers like another, and the name alone picks the input.
struct LegacyControls {
    float Value(std::string_view name) const { return host::LegacyInput::Axis(name); }
    bool Held(std::string_view name) const { return host::LegacyInput::ButtonHeld(name); }
    bool Down(std::string_view name) const { return host::LegacyInput::ButtonDown(name); }
    bool Up(std::string_view name) const { return host::LegacyInput::ButtonUp(name); }
    bool AnyDown() const { return host::LegacyInput::AnyKeyDown(); }

    /// A tenth of the pixels moved.
    host::Vector2 MouseMovement() const { return {Value("Mouse X"), Value("Mouse Y")}; }
    bool MouseButtonHeld(host::MouseButton button) const {
        // The older system takes a plain number, so the values of `host::MouseButton` must match
        // its button numbering.
        return host::LegacyInput::MouseButtonHeld(static_cast<int>(button));
    }
    std::span<const host::Touch> Touches() const { return host::LegacyInput::Touches(); }
};

} // namespace Trevant::Core
