#pragma once

#include "host/physics/CapsuleCollider.h"

namespace host {

/// An upright capsule that a script walks about. It slides along walls and climbs steps, sets off triggers, and is
/// never pushed: to bodies it is as firm as a post.
class CharacterController final : public CapsuleCollider {
public:
    CharacterController();

    /// Whether the last move ended on something that can be stood on.
    bool IsGrounded() const { return grounded; }

    /// Moves as far as obstacles allow, without gravity.
    void Move(Vector3 motion);

    /// Walks at a velocity for the current frame or step, and falls. The velocity's y is ignored. Returns `IsGrounded`.
    bool SimpleMove(Vector3 velocity);

    void Describe(Fields& fields) override;

private:
    float stepOffset = 0.3f;  // m; the highest ledge that it steps onto
    float slopeLimit = 45.0f; // degrees; the steepest slope that it stands on
    float fallSpeed = 0.0f;   // m/s
    bool grounded = false;
};

} // namespace host
