#pragma once

#include "host/physics/JointSettings.h"
#include "host/physics/simulation/Body.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace host::simulation {

/// A joint as the simulation knows it. Its component owns it, and only while both bodies are simulated.
class Link {
public:
    /// With no other body, the link holds on to the world.
    Link(Body& body, Body* other, const JointSettings& settings);

    const JointSettings& Settings() const { return settings; }
    btTypedConstraint& Native() { return native; }
    bool Joins(const Body* first, const Body* second) const { return &body == first && other == second; }
    bool Involves(const Body& one) const { return &body == &one || other == &one; }
    bool IsBroken() const { return broken; }

    /// The joint's frame as each side sees it, from its object. Wakes the bodies if either has changed.
    void SetFrames(const btTransform& own, const btTransform& others);
    void WakeBodies();

    /// When the other body has been put somewhere else, puts the joint's own body after it, and returns that body.
    /// Pulling it there would fling both into the sky.
    Body* CatchUp();

    /// Hands Bullet the limits, and the frames as seen from the centres of mass, which may have moved.
    void BeginStep();

    /// Tells the bodies what the link did to them, and breaks it if that was too much.
    void FinishStep();

private:
    Body& body;
    Body* other;
    const JointSettings& settings;
    btTransform frame = btTransform::getIdentity();
    btTransform otherFrame = btTransform::getIdentity();
    btGeneric6DofSpring2Constraint native;
    btJointFeedback feedback;
    bool broken = false;
};

} // namespace host::simulation
