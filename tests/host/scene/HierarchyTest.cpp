/*
 * Checks how transforms, sibling order and copied objects stay consistent as a hierarchy changes.
 * World poses are read before a parent moves and again afterwards, so a child that kept an
 * outdated pose would be noticed. Copying is tested with a script that describes its references to
 * the engine and records where its part stood when it woke.
 */
#include "host/assets/Fields.h"
#include "host/scene/Script.h"
#include "host/scene/Templates.h"
#include "support/WorldTest.h"

#include <algorithm>
#include <functional>

namespace {

using namespace host;
using HierarchyTest = WorldTest;

struct Rig : Script {
    struct Mount {
        void Describe(Fields& fields) { fields("part", part); }

        Ref<host::Transform> part;
    };

    // Names the references that a copy has to carry over. The time of waking is left out, so a
    // value in createdAt can only come from the object's own OnCreate.
    void Describe(Fields& fields) override {
        fields("mounts", mounts);
        fields("partner", partner);
        fields("outside", outside);
        fields("manual", manual);
    }
    // Needs at least one mount, since at(0) throws on an empty list. It reads a world position, so
    // the copied references and the pose must both be in place before it runs.
    void OnCreate() override { createdAt = mounts.at(0).part->Position(); }

    std::vector<Mount> mounts;
    Ref<Rig> partner;
    Ref<SceneObject> outside;
    Ref<TextAsset> manual;
    std::optional<Vector3> createdAt;
};

TEST_F(HierarchyTest, WorldPosesFollowTheirParentsAndSurviveAMove) {
    Transform& parent = SceneObject::Create("parent")->Transform();
    Transform& child = SceneObject::Create("child", parent)->Transform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 1));

    parent.SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 3, 4});
    // The child's local 1 along z is scaled by 4, and the quarter turn points it along x: 10 + 4 =
    // 14.
    EXPECT_EQ(child.Position(), Vector3(14, 0, 0));
    EXPECT_EQ(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), Vector3(1, 2, 3));

    // Detaching keeps the world pose, so the parent's scale moves into the child's own; attaching
    // it again takes it back out.
    child.SetParent({});
    EXPECT_EQ(child.Position(), Vector3(14, 0, 0));
    EXPECT_EQ(child.LocalScale(), Vector3(2, 3, 4));
    child.SetParent(parent);
    EXPECT_EQ(child.LocalScale(), Vector3::one);
    // The child already lies below this parent, so the link would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);

    child.SetPosition({std::nanf(""), 0, 0});
    child.SetLocalScale({infinity, 1, 1});
    EXPECT_EQ(child.Position(), Vector3(14, 0, 0));
    // Two bad values were refused, yet only one message is expected.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HierarchyTest, EveryChildFollowsItsParentAfterItsSiblingsAreRearranged) {
    using Children = std::vector<Ref<SceneObject>>;
    const struct {
        const char* change;
        // Changes the hierarchy and reorders the list in the same way, so that the list holds the
        // order expected of the parent.
        std::function<void(Transform& parent, Children& children)> rearrange;
    } cases[] = {
        {"the first moved to the end",
         [](Transform&, Children& children) {
             // An index beyond the end means the last place, here 3.
             children[0]->Transform().SetSiblingIndex(9);
             std::ranges::rotate(children, children.begin() + 1);
         }},
        {"the last moved to the front",
         [](Transform&, Children& children) {
             children[3]->Transform().SetSiblingIndex(0);
             std::ranges::rotate(children, children.begin() + 3);
         }},
        {"one destroyed",
         [](Transform&, Children& children) {
             DestroyNow(children[1]);
             children.erase(children.begin() + 1);
         }},
        {"one taken away and given back",
         [](Transform& parent, Children& children) {
             children[1]->Transform().SetParent({});
             children[1]->Transform().SetParent(parent);
             // A child that comes back goes to the end, so 0 1 2 3 becomes 0 2 3 1.
             std::ranges::rotate(children.begin() + 1, children.begin() + 2, children.end());
         }},
    };
    for (const auto& [change, rearrange] : cases) {
        SCOPED_TRACE(change);
        Transform& parent = SceneObject::Create("parent")->Transform();
        Children children;
        for (int index = 0; index < 4; ++index) {
            children.push_back(SceneObject::Create("child", parent));
            children.back()->Transform().SetLocalPosition({static_cast<float>(index), 0, 0});
        }
        rearrange(parent, children);

        std::vector<float> places;
        for (int index = 0; index < parent.ChildCount(); ++index) {
            EXPECT_EQ(children[index]->Transform().SiblingIndex(), index);
            EXPECT_EQ(&parent.Child(index), &children[index]->Transform());
            // The x coordinate tells which child this is, as each was created at its own number.
            // Reading it also gives the engine a chance to cache the pose.
            places.push_back(children[index]->Transform().Position().x);
        }
        // Every child has been read, so every one of them must hear of the move.
        parent.SetPosition({0, 5, 0});
        for (std::size_t index = 0; index < children.size(); ++index)
            EXPECT_EQ(children[index]->Transform().Position(), Vector3(places[index], 5, 0));
        DestroyNow(parent.Owner());
    }
}

TEST_F(HierarchyTest, ACopyPointsAtItsOwnPartsAndWakesInPlace) {
    // A template does not wake, so OnCreate is not called here while the list of mounts is still
    // empty.
    const auto original = SceneObject::CreateTemplate("car")->AddComponent<Rig>();
    const auto wheel = Make<Rig>("wheel", original->Transform());
    wheel->Transform().SetLocalPosition({1, 0, 0});
    // The wheel has no mounts of its own and would throw on waking. Being inactive, it must stay
    // asleep in the copy too.
    wheel->Owner().SetActive(false);
    original->mounts = {{wheel->Transform()}};
    original->partner = wheel;
    original->outside = SceneObject::Create("garage");
    original->manual = Create<TextAsset>("text");

    const auto copy = Spawn(original->Owner(), {0, 5, 0}, Quaternion::identity)->GetComponent<Rig>();
    EXPECT_FALSE(original->createdAt);
    // The wheel's offset of 1 along x plus the spawn point gives this position, so the copy was
    // placed before it woke.
    EXPECT_EQ(copy->createdAt, Vector3(1, 5, 0));
    EXPECT_EQ(copy->partner, copy->Transform().Find("wheel")->GetComponent<Rig>());
    EXPECT_FALSE(copy->partner->createdAt);
    // Objects outside the copied hierarchy and assets are shared, not duplicated.
    EXPECT_EQ(copy->outside, original->outside);
    EXPECT_EQ(copy->manual, original->manual);

    // The object copied is also the new parent. The copy must hold just the wheel and not a copy
    // of itself.
    EXPECT_EQ(Spawn(copy->Owner(), copy->Transform())->Transform().ChildCount(), 1);
}

} // namespace
