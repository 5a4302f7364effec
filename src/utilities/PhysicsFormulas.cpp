/*
 * Works out tyre-like friction between materials and turns a torque into forces on a body.
 * Friction is first picked as static or dynamic from the slip, then combined with the other
 * surface's value. The two-material form reduces the second material to one number and hands over
 * to the other.
 */
#include "utilities/PhysicsFormulas.h"

#include "utilities/Numeric.h"

#include "host/physics/PhysicMaterial.h"
#include "host/physics/RigidBody.h"

namespace Utilities::Utility {

using host::PhysicMaterial;
using host::Ref;
using host::Vector3;

namespace {

float FrictionAt(float slip, const PhysicMaterial& material) {
    // Rounding to two places makes a slip of 0.004 static and 0.006 dynamic; a slip of -0.2 is
    // dynamic too.
    return Round(slip, 2) != 0.0f ? material.dynamicFriction : material.staticFriction;
}

} // namespace

float EvaluateFriction(float slip, Ref<PhysicMaterial> refMaterial, Ref<PhysicMaterial> material) {
    return EvaluateFriction(slip, refMaterial, FrictionAt(slip, *material));
}

float EvaluateFriction(float slip, Ref<PhysicMaterial> refMaterial, float stiffness) {
    const float friction = FrictionAt(slip, *refMaterial);
    switch (refMaterial->frictionCombine) {
    case host::Combine::Average:
        return Average(friction, stiffness);
    case host::Combine::Multiply:
        return friction * stiffness;
    case host::Combine::Minimum:
        return Min(friction, stiffness);
    case host::Combine::Maximum:
        return Max(friction, stiffness);
    }
    // Reached only by a combine value outside the four rules.
    return 0.0f;
}

void AddTorqueAtPosition(Ref<host::RigidBody> rigid, const Vector3& torque, const Vector3& point,
                         host::ForceMode mode) {
    // The couple turns the body about Cross(arm, direction).
    const auto addCouple = [&](const Vector3& arm, const Vector3& direction, float moment) {
        // Each force acts one unit from the point, so two halves make up the moment: 10 gives 5 on
        // either side. Being opposed, they add no net push.
        const Vector3 force = direction * (moment * 0.5f);
        rigid->AddForceAtPosition(force, point + arm, mode);
        rigid->AddForceAtPosition(-force, point - arm, mode);
    };
    addCouple(Vector3::left, Vector3::forward, torque.y);
    addCouple(Vector3::up, Vector3::forward, torque.x);
    addCouple(Vector3::up, Vector3::left, torque.z);
}

} // namespace Utilities::Utility
