/*
 * Poses a bare skeleton of named joints through the animator and checks where the hand and head
 * end up. The goals are set from a script's OnPose, which runs as part of the frame, so a test
 * stores a function there, runs frames and then reads the joints.
 */
#include "host/animation/Animator.h"

#include "host/scene/Script.h"
#include "support/WorldTest.h"

using namespace host;

namespace {

// Calls whatever function the test has stored; the empty default lets it run before there is one.
struct Poser : Script {
    void OnPose() override { setGoals(); }

    std::function<void()> setGoals = [] {};
};

/// A head, and a left arm of two 0.3 m bones that hangs straight down from (0, 1, 0).
class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() { animator->SetAvatar(Create<Avatar>()); }

    static Transform& AddJoint(std::string name, Transform& parent, Vector3 offset) {
        Transform& joint = SceneObject::Create(std::move(name), parent)->Transform();
        joint.SetLocalPosition(offset);
        return joint;
    }

    // The goal is captured by copy, as the stored function outlives this call and sets it again at
    // each pose.
    void PinHand(const LimbGoal& goal) {
        poser->setGoals = [=, this] { animator->SetGoal(Limb::LeftHand, goal); };
        RunFrames(2);
    }

    // The order matters: the members below are built on the animator, and each joint on its
    // parent.
    Ref<Animator> animator = Make<Animator>();
    Ref<Poser> poser = animator->Owner().AddComponent<Poser>();
    Transform& head = AddJoint("Head", animator->Transform(), {0, 1.2f, 0});
    Transform& shoulder = AddJoint("LeftUpperArm", animator->Transform(), {0, 1, 0});
    Transform& elbow = AddJoint("LeftForearm", shoulder, {0, -0.3f, 0});
    Transform& hand = AddJoint("LeftHand", elbow, {0, -0.3f, 0});
};

TEST_F(AnimatorTest, HandMeetsItsGoalWithTheElbowDown) {
    const Quaternion grip = Quaternion::Euler(10, 20, 30);
    PinHand({{0, 1, 0.4f}, grip, 1, 1});
    EXPECT_LT(Distance(hand.Position(), {0, 1, 0.4f}), 1e-3f);
    EXPECT_LT(Angle(hand.Rotation(), grip), 0.2f);
    // The goal is 0.4 m from the shoulder, so the elbow lies sqrt(0.3² - 0.2²) = 0.22 m off the
    // line between them: at about y = 0.78 if it points down.
    EXPECT_LT(elbow.Position().y, 0.85f);
}

TEST_F(AnimatorTest, ArmPointsAtAGoalOutOfReachAndHeedsTheWeight) {
    PinHand({.position{0, 1, 5}, .positionWeight = 1});
    // The arm is only 0.6 m long, so it stretches straight towards the goal.
    EXPECT_LT(Distance(hand.Position(), {0, 1, 0.6f}), 1e-3f);

    // Half the weight puts the hand midway between its rest at (0, 0.4, 0) and the goal.
    PinHand({.position{0, 1, 0.4f}, .positionWeight = 0.5f});
    EXPECT_LT(Distance(hand.Position(), {0, 0.7f, 0.2f}), 1e-3f);
}

TEST_F(AnimatorTest, LimbReturnsToItsClipWhenNoGoalIsSet) {
    const Ref<AnimationClip> clip =
        Create<AnimationClip>(std::vector<AnimationClip::Turn>{{Joint::LeftForearm, Quaternion::Euler(-90, 0, 0)}});
    animator->SetController(Create<AnimatorController>(std::vector{clip}));
    PinHand({.position{0.3f, 1.2f, 0}, .positionWeight = 1});

    // The clip alone now bends the forearm forward: the elbow hangs at y = 0.7 and the hand is 0.3
    // m ahead of it.
    poser->setGoals = [] {};
    RunFrames(1);
    EXPECT_LT(Distance(hand.Position(), {0, 0.7f, 0.3f}), 1e-3f);
}

TEST_F(AnimatorTest, HeadLooksAtItsTargetAsFarAsTheNeckAllows) {
    // The second target is about 169 degrees round, nearly behind, and the head stops at 80.
    for (const auto& [target, yaw] : {std::pair(Vector3{2, 1.2f, 2}, 45.0f), std::pair(Vector3{1, 1.2f, -5}, 80.0f)}) {
        poser->setGoals = [&, target = target] {
            animator->SetLookAtPosition(target);
            animator->SetLookAtWeight(1);
        };
        RunFrames(3);
        EXPECT_NEAR(head.EulerAngles().y, yaw, 0.1f);
    }
}

} // namespace
