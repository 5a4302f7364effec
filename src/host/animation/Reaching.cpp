/*
 * Bends a limb of two bones so that its end meets a point, and turns a head towards one, all in
 * world space. Reach() finds the place of the middle joint from a triangle of both bone lengths
 * and the distance to the goal, then turns the joints to fit. A target that gives no finite
 * direction leaves the pose untouched.
 */
#include "host/animation/Reaching.h"

#include "host/scene/Transform.h"

namespace host {
namespace {

/// Turns a joint so that something which hangs on it comes to lie towards a point.
void Aim(Transform& joint, const Transform& carried, const Vector3& point) {
    const Vector3 pivot = joint.Position();
    // The turn is in world axes, so it is multiplied from the left.
    joint.SetRotation(Quaternion::FromToRotation(carried.Position() - pivot, point - pivot) * joint.Rotation());
}

// A limb that is already bent keeps its side, turned along with the limb. A straight one takes the
// hint, or any perpendicular if the hint points along the goal.
Vector3 BendDirection(const Vector3& upperBone, const Vector3& wholeLimb, const Vector3& towardsGoal,
                      const Vector3& hint) {
    constexpr float leastBend = 0.02f; // of the bone's length; less is rounding, not a direction

    const Vector3 bend = ProjectOnPlane(upperBone, wholeLimb);
    if (bend.Magnitude() > leastBend * upperBone.Magnitude())
        return Quaternion::FromToRotation(wholeLimb, towardsGoal) * bend.Normalized();
    const Vector3 hinted = ProjectOnPlane(hint, towardsGoal).Normalized();
    return hinted == Vector3::zero ? Perpendicular(towardsGoal) : hinted;
}

} // namespace

void Reach(Transform& upper, Transform& middle, const Transform& end, const Vector3& goal, const Vector3& bendHint) {
    const Vector3 root = upper.Position();
    const Vector3 direction = (goal - root).Normalized();
    if (direction == Vector3::zero || !IsFinite(direction))
        return;

    const Vector3 upperBone = middle.Position() - root;
    const float upperLength = upperBone.Magnitude();
    const float lowerLength = Distance(middle.Position(), end.Position());
    const float distance = Distance(root, goal);

    // The law of cosines. Out of reach, the limb is straight or folded.
    const float along =
        Clamp((upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2.0f * distance),
              -upperLength, upperLength);
    // With bones of 0.3 and a goal at 0.5, `along` is 0.25 and `aside` about 0.166. At 0.8, 0.4 is
    // clamped to 0.3 and `aside` is 0: a straight limb.
    const float aside = std::sqrt(Max(upperLength * upperLength - along * along, 0.0f));
    const Vector3 bend = BendDirection(upperBone, end.Position() - root, direction, bendHint);

    // The upper joint goes first, since it moves the other two; the second call reads their new
    // positions.
    Aim(upper, middle, root + direction * along + bend * aside);
    Aim(middle, end, goal);
}

void TurnHead(Transform& head, const Vector3& target, float weight) {
    constexpr float neckRange = 80.0f; // degrees

    const Vector3 gaze = (target - head.Position()).Normalized();
    if (gaze == Vector3::zero || !IsFinite(gaze))
        return;
    // A target 120 degrees away turns the head by 80, and by 40 at a weight of 0.5.
    const Quaternion turned = RotateTowards(head.Rotation(), Quaternion::LookRotation(gaze, head.Up()), neckRange);
    head.SetRotation(Slerp(head.Rotation(), turned, weight));
}

} // namespace host
