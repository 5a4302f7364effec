#include "host/physics/simulation/Link.h"

#include <algorithm>

namespace host::simulation {

namespace {

constexpr int solverIterations = 30;   // a hitch far from both centres of mass converges slowly
constexpr btScalar steepestPitch = 89; // degrees; at a quarter turn, yaw and roll become one
constexpr btScalar widestGap = 2;      // m; no force opens a joint so far
constexpr btScalar stiffness = 0.5;    // share of a joint's error that one step takes back

/// Bullet reads a lower limit above the upper as free, and equal limits as locked.
std::pair<btScalar, btScalar> Limits(const JointFreedom& freedom, btScalar farthest) {
    if (freedom.motion == JointMotion::Free)
        return {1, -1};
    if (freedom.motion == JointMotion::Locked)
        return {0, 0};
    const btScalar low = std::clamp<btScalar>(freedom.low, -farthest, farthest);
    return {low, std::clamp<btScalar>(freedom.high, low, farthest)};
}

} // namespace

// Of Bullet's three angles, the middle one is confined to a half turn. This order makes that the pitch.
Link::Link(Body& body, Body* other, const JointSettings& settings)
    : body(body), other(other), settings(settings),
      native(other ? other->Native() : btTypedConstraint::getFixedBody(), body.Native(), otherFrame, frame, RO_ZXY) {
    native.setJointFeedback(&feedback);
    native.setOverrideNumSolverIterations(solverIterations);
    for (int axis = 0; axis < 6; ++axis)
        native.setParam(BT_CONSTRAINT_STOP_ERP, stiffness, axis);
}

void Link::SetFrames(const btTransform& own, const btTransform& others) {
    if (own == frame && others == otherFrame)
        return;
    frame = own;
    otherFrame = others;
    WakeBodies();
}

void Link::WakeBodies() {
    body.Wake();
    if (other)
        other->Wake();
}

Body* Link::CatchUp() {
    const auto isLocked = [](const JointFreedom& freedom) { return freedom.motion == JointMotion::Locked; };
    if (!other || body.Settings().isKinematic || !std::ranges::all_of(settings.linear, isLocked))
        return nullptr;
    const btTransform mount = other->Pose() * otherFrame;
    if (mount.getOrigin().distance(body.ToWorld(frame.getOrigin())) <= widestGap)
        return nullptr;
    body.SetPose(mount * frame.inverse());
    body.SetVelocity({other->PointVelocity(body.WorldCenterOfMass()), other->Velocity().angular});
    return &body;
}

void Link::BeginStep() {
    // Half a linked pair cannot be left asleep: it would sit out the wheels' turn, and then be pulled by the other.
    if (other && other->IsMoving() != body.IsMoving() && !other->Settings().isKinematic && !body.Settings().isKinematic)
        WakeBodies();

    native.setEnabled(body.IsMoving() || (other && other->IsMoving()));
    native.setFrames(Translation(other ? -other->CenterOfMass() : Zero()) * otherFrame,
                     Translation(-body.CenterOfMass()) * frame);
    for (int axis = 0; axis < 3; ++axis) {
        const auto [near, far] = Limits(settings.linear[axis], BT_LARGE_FLOAT);
        native.setLimit(axis, near, far);
        const auto [low, high] = Limits(settings.angular[axis], axis == 0 ? steepestPitch : 180);
        // Bullet measures angles the other way round.
        native.setLimitReversed(axis + 3, btRadians(low), btRadians(high));
    }
    feedback.m_appliedForceBodyA = feedback.m_appliedForceBodyB = Zero();
    feedback.m_appliedTorqueBodyA = feedback.m_appliedTorqueBodyB = Zero();
}

void Link::FinishStep() {
    const Motion load{feedback.m_appliedForceBodyB, feedback.m_appliedTorqueBodyB};
    const btVector3 arm = native.getCalculatedTransformB().getOrigin() - body.WorldCenterOfMass();
    const btVector3 twist = load.angular - arm.cross(load.linear);
    broken = load.linear.length() > settings.breakForce || twist.length() > settings.breakTorque;
    if (broken)
        return;
    body.jointLoad.Add(load, 1);
    if (other)
        other->jointLoad.Add({feedback.m_appliedForceBodyA, feedback.m_appliedTorqueBodyA}, 1);
}

} // namespace host::simulation
