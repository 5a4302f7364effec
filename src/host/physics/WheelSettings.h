#pragma once

#include "host/physics/FrictionCurve.h"

namespace host {

/// The spring and damper that a wheel hangs on. A plain value.
struct SuspensionSpring {
    float spring = 35000.0f;     // N/m
    float damper = 4500.0f;      // N·s/m
    float targetPosition = 0.5f; // where the wheel rests: 0 fully extended, 1 fully compressed

    void Describe(Fields& fields);

    friend bool operator==(const SuspensionSpring&, const SuspensionSpring&) = default;
};

/// Everything that scripts tell a wheel collider, as the simulation reads it in each step.
struct WheelSettings {
    float mass = 20.0f;                 // kg; gives the wheel its inertia, and adds nothing to the body's weight
    float radius = 0.5f;                // m
    float dampingRate = 0.25f;          // N·m of resistance for each rad/s of spin
    float suspensionDistance = 0.3f;    // m of travel below the collider's origin
    float forceAppPointDistance = 0.0f; // m above the contact point at which the tire pushes the body
    SuspensionSpring suspension;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f};

    float motorTorque = 0.0f; // N·m; positive drives forwards
    float brakeTorque = 0.0f; // N·m
    float steerAngle = 0.0f;  // degrees; positive is to the right
};

} // namespace host
