#pragma once

#include "host/physics/WheelSettings.h"
#include "host/physics/simulation/Conversions.h"
#include "host/physics/simulation/Shape.h"

namespace host::simulation {

class Body;
struct Fixture;

/// The patch of ground under a wheel, taken as a plane for the length of a step.
struct WheelGround {
    Fixture* fixture = nullptr; // none while the wheel is in the air
    btVector3 point = Zero();
    btVector3 normal = Zero();        // the way that the ground pushes the tire
    btVector3 surfaceNormal = Zero(); // the ground's own, which marks lie on
    btVector3 forward = Zero();
    btVector3 right = Zero();
    btScalar load = 0; // N, the mean of the step
    btScalar forwardSlip = 0;
    btScalar sidewaysSlip = 0;
};

/// A wheel collider as the simulation knows it. Its collider owns it.
struct Wheel {
    explicit Wheel(const WheelSettings& settings) : settings(settings) {}

    const WheelSettings& settings;
    Body* body = nullptr;
    int layer = 0;
    btTransform mount = btTransform::getIdentity(); // the top of travel, in the frame of the body's object
    btScalar scale = 1;                             // of the radius and the travel

    btScalar spin = 0;          // rad/s
    btScalar roll = 0;          // rad turned so far, wrapped
    btScalar compression = 0;   // m above full extension; below zero when the ground is out of reach
    btScalar forwardForce = 0;  // N at the end of the last step, where the solver starts from
    btScalar sidewaysForce = 0; // N
    WheelGround ground;

    bool hasStepped = false;
    btScalar extension = 0;       // m that the wheel's centre hangs below the top of travel after the last step
    btScalar formerExtension = 0; // m, a step earlier

    /// The ray along which the wheel hangs, down to the bottom of the tire at full extension.
    Segment Strut() const;

    /// Takes the ground that the strut has met at a distance, unless that is too steep to roll on.
    void Touch(const Segment& strut, Fixture& fixture, const SurfaceHit& hit);

    /// Brings the contact point and the compression up to the body's new pose, on the same plane.
    void FinishStep(btScalar step);

    btScalar Radius() const { return settings.radius * scale; }
    btScalar Travel() const { return settings.suspensionDistance * scale; }
    btScalar Inertia() const { return settings.mass * Radius() * Radius() / 2; }
};

} // namespace host::simulation
