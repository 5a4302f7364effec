#pragma once

#include "host/math/Vector3.h"

#include <array>

namespace host {

enum class JointMotion { Locked, Limited, Free };

/// What a joint allows along or about one of its axes. A plain value.
struct JointFreedom {
    JointMotion motion = JointMotion::Free;
    float low = 0.0f;  // m or degrees; counts only while the motion is limited
    float high = 0.0f; // m or degrees
};

/// Everything that scripts tell a joint, as the simulation reads it. The axes are those of the joint's own object.
struct JointSettings {
    std::array<JointFreedom, 3> linear;
    std::array<JointFreedom, 3> angular;
    bool enableCollision = false;
    float breakForce = infinity;  // N
    float breakTorque = infinity; // N·m
};

} // namespace host
