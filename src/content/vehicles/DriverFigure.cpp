/*
 * Builds a driver as a tree of bones: the torso under the seat, head and limbs under the torso,
 * and each further limb bone under the one before. A segment's shape runs along its own z, so the
 * next bone sits at z = bone length and follows when its parent turns. An animator on the torso's
 * object then gets a controller with a single clip, the seated pose, whose joints have the same
 * names as the bones.
 */
#include "content/vehicles/DriverFigure.h"

#include "content/vehicles/bodies/Workshop.h"

#include "host/animation/Animator.h"
#include "host/graphics/MeshRenderer.h"

namespace content {

using host::Joint;
using host::Vector3;

namespace {

constexpr host::Color overalls = Rgb(0x2F5FB0);
constexpr host::Color gloves = Rgb(0xD9D4C8);
// Serves both as the length of the shape and as the offset of the next bone, so a change here
// leaves no gap at the elbow or wrist.
constexpr float armBone = 0.33f; // m, of the upper arm and of the forearm
constexpr float legBone = 0.43f; // m, of the thigh and of the shin
constexpr float seenWithin = 40; // m

host::Transform& AddBone(std::string name, host::Transform& parent, Vector3 position, MeshBuilder& shape) {
    return AddSmallPart(std::move(name), parent, shape, {.smoothness = 0.2f}, position, seenWithin)->Transform();
}

/// A tapering length of arm or leg along z, with a ball at its joint.
host::Transform& AddSegment(std::string name, host::Transform& parent, Vector3 position, float length, float radius) {
    MeshBuilder shape;
    shape.Paint(overalls).Ellipsoid({}, Vector3::one * radius, 8);
    // Narrows to three quarters so that it meets the next joint's ball: a thigh of 0.08 ends at
    // 0.06, the shin's radius, and an upper arm of 0.05 ends at 0.0375 against the forearm's
    // 0.038.
    shape.Cylinder({}, Vector3::forward * length, radius, radius * 0.75f, 8);
    return AddBone(std::move(name), parent, position, shape);
}

host::Transform& AddTorso(host::Transform& seat) {
    MeshBuilder shape;
    shape.Paint(overalls).TaperedBox({0, -0.08f, -0.01f}, {0.32f, 0.5f, 0.22f}, {0.38f, 0.16f}, {0, -0.02f});
    // The neck ends at 0.53, inside the helmet, whose lowest point is at 0.5 + 0.11 - 0.12 = 0.49.
    shape.Paint(colors::rubber).Cylinder({0, 0.42f, -0.03f}, {0, 0.53f, -0.03f}, 0.06f, 0.05f, 8);
    return AddBone("Figure", seat, {}, shape);
}

/// Both shapes enclose the eyes, so that the cabin view sees neither.
void AddHead(host::Transform& torso) {
    MeshBuilder shape;
    shape.Paint(colors::white).Ellipsoid({0, 0.11f, 0}, {0.11f, 0.12f, 0.125f}, 12);
    // The visor stands out only in front, where it reaches z = 0.142 against the helmet's 0.125.
    // At the sides its 0.098 stays within the helmet's 0.11.
    shape.Paint(colors::rubber).Ellipsoid({0, 0.115f, 0.05f}, {0.098f, 0.055f, 0.092f}, 12);
    AddBone("Head", torso, {0, 0.5f, -0.02f}, shape);
}

// `outwards` is -1 for the left and 1 for the right. It mirrors the shoulders and hips, and
// everything further along a limb is placed on the middle line of its parent.
void AddLimbs(host::Transform& torso, const std::string& side, float outwards) {
    host::Transform& upperArm = AddSegment(side + "UpperArm", torso, {0.2f * outwards, 0.38f, 0}, armBone, 0.05f);
    host::Transform& forearm = AddSegment(side + "Forearm", upperArm, Vector3::forward * armBone, armBone, 0.038f);
    MeshBuilder fist;
    fist.Paint(gloves).Ellipsoid({0, 0, -0.012f}, {0.034f, 0.046f, 0.05f}, 8);
    AddBone(side + "Hand", forearm, Vector3::forward * armBone, fist);

    host::Transform& thigh = AddSegment(side + "Thigh", torso, {0.09f * outwards, 0, 0}, legBone, 0.08f);
    host::Transform& shin = AddSegment(side + "Shin", thigh, Vector3::forward * legBone, legBone, 0.06f);
    MeshBuilder boot;
    // Here z points down the shin, so the foot has to run mostly along y, from behind the ankle to
    // ahead of it.
    boot.Paint(colors::rubber).Beam({0, -0.04f, 0}, {0, 0.15f, 0.1f}, 0.09f, 0.07f);
    AddBone(side + "Foot", shin, Vector3::forward * legBone, boot);
}

/// Elbows down and out, and knees up: a limb that reaches for a goal keeps the way it is bent.
host::Ref<host::AnimationClip> SeatedPose() {
    // A positive pitch tips a bone down: 35 lowers the upper arm, and -10 raises the thigh. The
    // two sides differ only in the sign of the arms' yaw.
    const auto turn = [](Joint joint, float pitch, float yaw = 0) {
        return host::AnimationClip::Turn{joint, host::Quaternion::Euler(pitch, yaw, 0)};
    };
    return host::Create<host::AnimationClip>(std::vector{
        turn(Joint::LeftUpperArm, 35, -12), turn(Joint::LeftForearm, -60, 20), turn(Joint::RightUpperArm, 35, 12),
        turn(Joint::RightForearm, -60, -20), turn(Joint::LeftThigh, -10), turn(Joint::LeftShin, 45),
        turn(Joint::RightThigh, -10), turn(Joint::RightShin, 45)});
}

} // namespace

// Returns the torso's object, not the seat's. It carries the animator, and the cockpit adds its IK
// driver to the same object.
host::SceneObject& AddDriverFigure(host::Transform& seat) {
    host::Transform& torso = AddTorso(seat);
    AddHead(torso);
    AddLimbs(torso, "Left", -1);
    AddLimbs(torso, "Right", 1);

    const auto animator = torso.Owner().AddComponent<host::Animator>();
    animator->SetAvatar(host::Create<host::Avatar>());
    animator->SetController(host::Create<host::AnimatorController>(std::vector{SeatedPose()}));
    return torso.Owner();
}

} // namespace content
