#pragma once

#include "host/math/Vector3.h"

namespace host {

/// Everything that scripts tell a rigid body about itself, as the simulation reads it in each step.
struct BodySettings {
    float mass = 1.0f;               // kg
    float drag = 0.0f;               // share of the velocity lost each second
    float angularDrag = 0.05f;       // share of the angular velocity lost each second
    float maxAngularVelocity = 7.0f; // rad/s
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    bool automaticCenterOfMass = true; // taken from the colliders, in place of the next field
    Vector3 centerOfMass;              // m from the object's origin, along its axes

    float subStepSpeedThreshold = 5.0f; // m/s
    int subStepsBelowThreshold = 15;    // how finely the wheels divide a step
    int subStepsAboveThreshold = 15;
};

} // namespace host
