#pragma once

#include "host/animation/AnimatorController.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/Roster.h"

#include <map>

namespace host {

enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

/// Where a hand or a foot shall be in the world. A weight of 0 leaves it to the clip, and 1 pins it.
struct LimbGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

/// Poses the jointed figure below its object in every frame, after the late callbacks.
///
/// A pass puts the figure into the pose of its clip and sets all weights to 0. It then sends `OnPose` to the scripts of
/// the object, and bends the figure to the goals that they have set. Without an avatar, goals are only recorded.
class Animator final : public Component, public Roster<Animator> {
public:
    Ref<AnimatorController> Controller() const { return controller; }
    void SetController(Ref<AnimatorController> value) { controller = value; }
    Ref<host::Avatar> Avatar() const { return avatar; }
    void SetAvatar(Ref<host::Avatar> value) { avatar = value; }

    /// Only kept: a held pose has no motion.
    bool AppliesRootMotion() const { return appliesRootMotion; }
    void SetAppliesRootMotion(bool value) { appliesRootMotion = value; }

    /// 0 for a parameter that was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    Vector3 LookAtPosition() const { return lookAtPosition; }
    void SetLookAtPosition(const Vector3& point) { lookAtPosition = point; }
    float LookAtWeight() const { return lookAtWeight; }
    void SetLookAtWeight(float weight) { lookAtWeight = weight; }

    const LimbGoal& Goal(Limb limb) const { return goals[static_cast<int>(limb)]; }
    void SetGoal(Limb limb, const LimbGoal& goal) { goals[static_cast<int>(limb)] = goal; }

    /// Runs a pass now.
    void Pose();

    void Describe(Fields& fields) override;

private:
    struct Bone {
        Ref<host::Transform> transform;
        Quaternion builtRotation;
    };

    void OnEnable() override;
    void OnDisable() override { LeaveRoster(); }

    void FindBones();
    void HoldClipPose();
    void BendLimb(Limb limb);
    Ref<host::Transform> TransformOf(Joint joint) const { return bones[static_cast<int>(joint)].transform; }

    Ref<AnimatorController> controller;
    Ref<host::Avatar> avatar;
    bool appliesRootMotion = false;

    std::map<std::string, float, std::less<>> parameters;
    Vector3 lookAtPosition;
    float lookAtWeight = 0.0f;
    std::array<LimbGoal, 4> goals;

    Ref<host::Avatar> boundAvatar; // the one that `bones` were found by
    std::array<Bone, jointCount> bones;
};

} // namespace host
