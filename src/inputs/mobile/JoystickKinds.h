#pragma once

#include "inputs/mobile/Joystick.h"

// The kinds of joystick differ in where their background shows, and in whether it follows the finger.

namespace Utilities::Inputs::Mobile {

/// The background stays where it was placed.
class FixedJoystick final : public Joystick {};

/// The background appears where the finger lands, and is hidden while there is none.
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(const host::PointerEvent& event) override;
    void OnPointerUp(const host::PointerEvent& event) override;

protected:
    void OnFirstFrame() override;
};

/// A floating joystick whose background is pulled along by a finger that strays too far.
class DynamicJoystick final : public FloatingJoystick {
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

    void Describe(host::Fields& fields) override;

private:
    void HandleInput(host::Vector2 value, host::Vector2 normalised, host::Vector2 radius,
                     host::Ref<host::Camera> camera) override;

    float moveThreshold = 1; // background radii
};

/// Any of the three kinds above, and switched between them while the game runs.
class VariableJoystick final : public Joystick {
public:
    enum class JoystickType { Fixed, Floating, Dynamic };

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

    /// For use from the first frame on, once the fixed position is known; until then, write `joystickType`.
    void SetMode(JoystickType mode);

    void OnPointerDown(const host::PointerEvent& event) override;
    void OnPointerUp(const host::PointerEvent& event) override;

    void Describe(host::Fields& fields) override;

    JoystickType joystickType = JoystickType::Fixed;

private:
    void OnFirstFrame() override;
    void HandleInput(host::Vector2 value, host::Vector2 normalised, host::Vector2 radius,
                     host::Ref<host::Camera> camera) override;

    float moveThreshold = 1; // background radii
    host::Vector2 fixedPosition;
};

} // namespace Utilities::Inputs::Mobile
