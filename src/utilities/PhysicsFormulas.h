#pragma once

// The formulas for vehicles that read or drive the physics.

#include "utilities/Namespaces.h"

#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

namespace host {
class PhysicMaterial;
class RigidBody;
enum class ForceMode;
} // namespace host

namespace Utilities::Utility {

/// The friction between two materials, combined by the first one's rule: static until the slip reaches half a percent,
/// and dynamic from there on.
float EvaluateFriction(float slip, host::Ref<host::PhysicMaterial> refMaterial,
                       host::Ref<host::PhysicMaterial> material);

/// The same against a surface whose friction is `stiffness`, sliding or not.
float EvaluateFriction(float slip, host::Ref<host::PhysicMaterial> refMaterial, float stiffness);

/// Applies a torque as three pairs of opposed forces around a point. As they are forces, the acceleration mode scales
/// them by the body's mass, not by its inertia.
void AddTorqueAtPosition(host::Ref<host::RigidBody> rigid, const host::Vector3& torque, const host::Vector3& point,
                         host::ForceMode mode);

} // namespace Utilities::Utility
