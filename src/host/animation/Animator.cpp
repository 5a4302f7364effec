/*
 * Poses every enabled figure once a frame. AnimationPass collects the animators and calls Pose(),
 * which lays down the clip's pose, lets scripts state their goals, and then turns the head and
 * bends the limbs. The order matters, because goals are blended from the clip's pose and not from
 * the last frame's result. All steps reach the figure through `bones`, where a joint without an
 * object is null and is passed over.
 */
#include "host/animation/Animator.h"

#include "host/animation/Reaching.h"
#include "host/assets/Fields.h"
#include "host/scene/Script.h"
#include "host/scene/System.h"

namespace host {
namespace {

struct LimbJoints {
    Joint upper;
    Joint middle;
    Joint end;
    Vector3 bendHint; // in the figure's axes: elbows down and out, knees up and forward
};

// Indexed by `Limb`, so the rows have to keep the order of that enum.
constexpr LimbJoints limbJoints[] = {
    {Joint::LeftUpperArm, Joint::LeftForearm, Joint::LeftHand, {-0.5f, -1.0f, -0.3f}},
    {Joint::RightUpperArm, Joint::RightForearm, Joint::RightHand, {0.5f, -1.0f, -0.3f}},
    {Joint::LeftThigh, Joint::LeftShin, Joint::LeftFoot, {0.0f, 1.0f, 1.0f}},
    {Joint::RightThigh, Joint::RightShin, Joint::RightFoot, {0.0f, 1.0f, 1.0f}},
};

class AnimationPass final : public System {
public:
    AnimationPass() : System(Rank::Animation) {}

    void Animate() override {
        // A script may switch animators on and off while it is asked for goals.
        due.assign(Animator::AllEnabled().begin(), Animator::AllEnabled().end());
        // Checked again for each one, since the scripts of an animator posed earlier may have
        // switched this one off after the list was copied.
        for (const Ref<Animator>& animator : due) {
            if (animator && animator->IsActiveAndEnabled())
                animator->Pose();
        }
    }

private:
    // Kept as a member so that its storage is reused from frame to frame.
    std::vector<Ref<Animator>> due;
};

WorldLocal<AnimationPass> animationPass;

// Searches depth first and leaves out the parent itself. Where a name occurs twice, the first in
// child order wins, and a child comes before its own children.
Ref<Transform> FindBelow(const Transform& parent, std::string_view name) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        Transform& child = parent.Child(index);
        if (const Ref<Transform> found = child.Name() == name ? Ref<Transform>(child) : FindBelow(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    // emplace() alone would keep the old value of a known name. The lookup needs no temporary
    // string, as the map compares with `std::less<>`.
    if (const auto found = parameters.find(name); found != parameters.end())
        found->second = value;
    else
        parameters.emplace(name, value);
}

void Animator::Pose() {
    // Objects are looked up only when the avatar is exchanged; a name changed inside the bound
    // avatar takes no effect until then.
    if (boundAvatar != avatar)
        FindBones();
    HoldClipPose();

    // A script has to set its weights again in each pass, or the joint falls back to the clip.
    // Positions and rotations are kept.
    lookAtWeight = 0.0f;
    for (LimbGoal& goal : goals)
        goal.positionWeight = goal.rotationWeight = 0.0f;
    Notify(Owner(), Callback::Pose, [](Script& script) { script.OnPose(); });

    if (const Ref<host::Transform> head = TransformOf(Joint::Head); head && lookAtWeight > 0.0f)
        TurnHead(*head, lookAtPosition, lookAtWeight);
    for (const Limb limb : {Limb::LeftHand, Limb::RightHand, Limb::LeftFoot, Limb::RightFoot})
        BendLimb(limb);
}

void Animator::OnEnable() {
    JoinRoster();
    *animationPass;
}

// Without an avatar each joint becomes null, so the later steps leave the figure alone.
void Animator::FindBones() {
    boundAvatar = avatar;
    for (int joint = 0; joint < jointCount; ++joint) {
        const Ref<host::Transform> found = avatar ? FindBelow(Transform(), avatar->ObjectName(Joint{joint})) : nullptr;
        // A joint that stays the same may be bent by now.
        if (found != bones[joint].transform)
            bones[joint] = {found, found ? found->LocalRotation() : Quaternion::identity};
    }
}

void Animator::HoldClipPose() {
    // Back to the built pose first, or joints that the clip does not list would keep the bend of
    // the last pass.
    for (const Bone& bone : bones) {
        if (bone.transform)
            bone.transform->SetLocalRotation(bone.builtRotation);
    }
    if (!controller || controller->Clips().empty() || !controller->Clips().front())
        return;
    for (const AnimationClip::Turn& turn : controller->Clips().front()->Turns()) {
        if (const Ref<host::Transform> joint = TransformOf(turn.joint))
            joint->SetLocalRotation(turn.localRotation);
    }
}

void Animator::BendLimb(Limb limb) {
    const LimbJoints& joints = limbJoints[static_cast<int>(limb)];
    const Ref<host::Transform> upper = TransformOf(joints.upper);
    const Ref<host::Transform> middle = TransformOf(joints.middle);
    const Ref<host::Transform> end = TransformOf(joints.end);
    if (!upper || !middle || !end)
        return;

    const LimbGoal& goal = Goal(limb);
    // At a weight of 0.25, a goal 0.4 m from the clip's position moves the end 0.1 m towards it.
    if (goal.positionWeight > 0.0f)
        Reach(*upper, *middle, *end, Lerp(end->Position(), goal.position, goal.positionWeight),
              Transform().TransformDirection(joints.bendHint));
    // Comes after Reach(), because turning the upper joints carries the end along and would spoil
    // a rotation set earlier.
    if (goal.rotationWeight > 0.0f)
        end->SetRotation(Slerp(end->Rotation(), goal.rotation, goal.rotationWeight));
}

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("avatar", avatar);
    fields("appliesRootMotion", appliesRootMotion);
}

} // namespace host
