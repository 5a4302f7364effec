#pragma once

#include "host/physics/simulation/Body.h"
#include "host/physics/simulation/Wheel.h"

#include <vector>

namespace host::simulation {

/// Works out what its wheels do to a body in one step. The simulation has one, which serves every body in turn.
///
/// Tires are far too stiff for a whole step, so the solver divides it, and follows only the body's velocities through
/// the sub-steps while the ground stays where the rays found it. Each tire is solved implicitly: its force is the
/// secant slope of its friction curve times the speed of slip that is left *after* that force has acted. That cannot
/// overshoot, and towards standstill it turns into static friction by itself.
class WheelSolver {
public:
    /// Returns the velocity after the step. The wheels must have found their ground.
    Motion Solve(const Body& body, const Motion& acceleration, btScalar gravity, btScalar stepLength);

private:
    /// One direction in which a wheel can push the body.
    struct Axis {
        Motion direction;     // dotted with the body's motion, gives the speed along the axis
        Motion response;      // the motion that a unit impulse adds
        btScalar inverseMass; // the speed along the axis that a unit impulse adds
        btScalar groundSpeed;

        Axis() = default;
        Axis(const Body& body, const btVector3& point, const btVector3& along, const btVector3& groundVelocity);

        btScalar Speed(const Motion& motion) const { return direction.Dot(motion) - groundSpeed; }
    };

    /// A tire's hold in one direction during one sub-step.
    struct Grip {
        btScalar slope;   // impulse for each m/s of slip
        btScalar limit;   // the largest impulse
        btScalar impulse; // the latest answer

        void Set(const FrictionCurve& curve, btScalar slipSpeed, btScalar referenceSpeed, btScalar loadImpulse);
        btScalar Impulse(btScalar slipSpeed, btScalar inverseMass) const;
    };

    /// A wheel within reach of the ground.
    struct Corner {
        Wheel* wheel;
        Axis normal, forward, right;
        Grip forwardGrip, sidewaysGrip;
        btScalar coupling; // the sideways speed that a unit forward impulse adds
        btScalar radius, inverseInertia, spinRetention;
        btScalar strutRatio;     // compression for each metre that the body nears the ground
        btScalar spring, damper; // as set, unless too stiff for so light a body
        btScalar extendedLoad;   // N at full extension
        btScalar closingLimit;   // m/s towards the ground that reach the hard stop as the step ends
        btScalar springImpulse, stopImpulse;
        btVector3 totalImpulse; // along forward, normal and right
    };

    void Prepare(const Body& body, btScalar gravity);
    Corner MakeCorner(const Body& body, Wheel& wheel, btScalar weight) const;
    void ShareWeight(const Body& body);

    // The velocity is handed from call to call, and is no member, so that it can stay in registers.
    void MeasureLoad(Corner& corner, const Motion& velocity) const;
    static void SolveHardStop(Corner& corner, Motion& velocity);
    void SolveTire(Corner& corner, Motion& velocity) const;
    /// Spins the wheel on ground that would pass at this speed without its tire, and returns the tire's impulse.
    btScalar Roll(const Corner& corner, btScalar groundSpeed) const;
    void Report(const Body& body, const Corner& corner, const Motion& velocity) const;

    std::vector<Corner> corners;
    std::vector<btScalar> shares; // of the body's weight, for each wheel
    btScalar step = 0;
    btScalar subStep = 0;
};

} // namespace host::simulation
