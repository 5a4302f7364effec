#pragma once

#include "host/math/AnimationCurve.h"
#include "host/math/Gradient.h"
#include "host/scene/Transform.h"

// The groups of settings of a `ParticleSystem`. All are plain values. Lengths and speeds grow with its object's scale.

namespace host {

/// A value that is drawn anew for each particle.
struct RandomRange {
    float min = 0.0f;
    float max = 0.0f;

    float Draw() const;
    void Describe(Fields& fields);
};

/// How long the system runs, and how its particles start out and move.
struct ParticleMain {
    float duration = 5.0f; // s of emission, or of one loop
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    Space space = Space::World; // in `Self`, live particles move with the object

    RandomRange lifetime{5.0f, 5.0f}; // s
    RandomRange speed{5.0f, 5.0f};    // m/s
    RandomRange size{1.0f, 1.0f};     // m across
    RandomRange spin;                 // degrees/s in the picture; when there is any, they start at any angle
    Color color = Color::white;

    float inheritedVelocity = 0.0f; // the share of the object's velocity that a particle starts with
    float gravity = 0.0f;           // multiples of the earth's; negative for what rises
    float drag = 0.0f;              // 1/s
    bool feelsForceFields = true;

    void Describe(Fields& fields);
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f;    // particles/s
    float rateOverDistance = 0.0f; // particles for each metre that the object moves
    int burst = 0;                 // particles at the start of each loop

    void Describe(Fields& fields);
};

/// Particles start inside a ball around the object, and head into a cone around its forward axis.
struct ParticleShape {
    float radius = 0.0f;     // m
    float coneAngle = 25.0f; // degrees from the axis; 180 is every direction

    void Describe(Fields& fields);
};

/// Movement on top of each particle's own velocity.
struct ParticleVelocity {
    bool enabled = false;
    Space space = Space::Self;
    Vector3 linear;             // m/s
    Vector3 orbital;            // rad/s about the centre
    Vector3 orbitalOffset;      // m from the object to the centre
    float radial = 0.0f;        // m/s away from the centre
    float speedModifier = 1.0f; // multiplies all movement

    void Describe(Fields& fields);
};

/// How a particle changes from its birth, at 0, to its end, at 1.
struct ParticleAgeing {
    Gradient color;      // multiplies its colour
    AnimationCurve size; // multiplies its size, unless empty

    void Describe(Fields& fields);
};

} // namespace host
