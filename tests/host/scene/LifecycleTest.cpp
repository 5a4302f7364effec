/*
 * Drives a world by hand and compares the exact order of script callbacks with a written list.
 * Probes append to the shared list `calls`; a test hooks actions into single callbacks, runs
 * frames, then takes the list and compares it. Further cases cover destruction, stale handles,
 * searches, the clock and the allocations of a steady frame.
 */
#include "host/scene/Script.h"
#include "host/system/Errors.h"
#include "support/Allocations.h"
#include "support/WorldTest.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

/// Notes every callback under its object's name, and runs whatever a test has hooked to it.
class Probe : public Script {
public:
    std::map<std::string, std::function<void()>> hooks;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The hook is taken out of the map before it runs, so it runs once, and the function stays
    // alive even when it destroys the probe that holds the map.
    void Note(const std::string& callback) {
        calls.push_back(Name() + " " + callback);
        if (const auto hook = hooks.extract(callback))
            hook.mapped()();
    }
};

struct EarlyProbe : Probe {
    static constexpr int executionOrder = -50;
};

class LifecycleTest : public WorldTest {
protected:
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // The list is a global, so whatever an earlier test left in it would otherwise head this
    // one's.
    void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, ASceneIsBuiltWholeAndThenRunsInComponentOrder) {
    world->BeforeFirstScene([] { calls.push_back("hook"); });
    world->LoadScene([] {
        // `b` is made first, yet its create hook already finds `a`: no create comes until the
        // builder is done. `a` then goes ahead of `b` because of its order of -50.
        Make<Probe>("b")->hooks["create"] = [] { EXPECT_TRUE(Scene::Find("a")); };
        Make<EarlyProbe>("a");
        Make<Probe>("off")->SetEnabled(false);
        Make<Probe>("inactive")->Owner().SetActive(false);
    });
    EXPECT_THAT(TakeCalls(), ElementsAre("hook", "a create", "a enable", "b create", "b enable", "off create"));

    // 0.04 s holds two steps of 0.02 s, so both probes step twice before the single frame
    // callback.
    world->Frame(0.04f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a first", "b first", "a step", "b step", "a step", "b step", "a frame",
                                         "b frame", "a late", "b late"));

    Scene::Find("inactive", Inactive::Include)->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("inactive create", "inactive enable"));
}

TEST_F(LifecycleTest, APassSurvivesComponentsThatComeAndGo) {
    const auto a = Make<Probe>("a");
    const auto b = Make<Probe>("b");
    const auto c = Make<Probe>("c");
    // Gets the first-frame callbacks of the three probes out of the way, so that the list below
    // shows only what the hook causes.
    RunFrames(1);
    a->hooks["frame"] = [&] {
        DestroyNow(b);
        // `new` sorts before `a`, whose turn has already come, so it misses this frame pass but
        // joins the late one. `b` is gone before its turn, and `c`, switched off and on, still
        // gets one frame callback.
        Make<EarlyProbe>("new");
        c->SetEnabled(false);
        c->SetEnabled(true);
        DestroyNow(a->Owner());
    };
    TakeCalls();
    world->Frame(0.001);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a frame", "b disable", "b destroy", "new create", "new enable", "c disable", "c enable",
                            "a disable", "a destroy", "c frame", "new first", "new late", "c late"));
}

TEST_F(LifecycleTest, CallbacksOfADestructionMayDestroyMore) {
    const auto parent = Make<Probe>("parent");
    const auto child = Make<Probe>("child", parent->Transform());
    // The parent goes down while its child is halfway through its own destruction. The child is
    // not disabled a second time, and its destroy comes after the parent's.
    child->hooks["disable"] = [&] { DestroyNow(parent->Owner()); };
    TakeCalls();
    DestroyNow(child);
    EXPECT_THAT(TakeCalls(), ElementsAre("child disable", "parent disable", "parent destroy", "child destroy"));
    EXPECT_EQ(Scene::ObjectCount(), 0u);
    RunFrames(1);
}

TEST_F(LifecycleTest, DeferredDestructionWaitsForTheEndOfItsFrame) {
    const auto soon = SceneObject::Create("soon");
    const auto later = SceneObject::Create("later");
    Make<Probe>()->hooks["late"] = [&] { EXPECT_EQ(Scene::Find("soon"), soon); };
    Destroy(soon);
    Destroy(soon);
    // Still there after four frames and gone after the fifth, when 0.1 s have passed. The repeated
    // Destroy of `soon` above changes nothing.
    Destroy(later, 0.1f);
    RunFrames(1);
    EXPECT_FALSE(soon);
    RunFrames(3);
    EXPECT_TRUE(later);
    RunFrames(1);
    EXPECT_FALSE(later);
}

TEST_F(LifecycleTest, AStaleHandleThrowsAndEndsOnlyItsCallback) {
    const auto gone = SceneObject::Create("gone");
    DestroyNow(gone);
    // Even if this object reuses the place of the old one, the old handle must neither equal it
    // nor reach it.
    const auto heir = SceneObject::Create("takes over the slot");
    EXPECT_NE(gone, heir);
    EXPECT_THROW(gone->Name(), MissingObjectError);

    Make<Probe>("a")->hooks["frame"] = [&] { gone->SetActive(false); };
    Make<Probe>("b");
    RunFrames(1);
    // The exception ends only the frame callback of `a`: `b` still gets its frame, and `a` its
    // late frame.
    EXPECT_THAT(calls, testing::IsSupersetOf({"b frame", "a late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("destroyed")));
}

TEST_F(LifecycleTest, SearchesSeeActiveObjectsInOrderOfCreation) {
    const auto first = Make<Probe>("same");
    // Has the earlier execution order but was made second, which tells order of creation from
    // order of execution in the searches below.
    const auto second = Make<EarlyProbe>("same", first->Transform());
    const auto third = Make<Probe>("other");
    third->Owner().SetName("same");
    third->Owner().SetTag("Player");
    SceneObject::CreateTemplate("same")->AddComponent<Probe>();
    EXPECT_THAT(Scene::FindComponents<Probe>(), ElementsAre(first, second, third));
    EXPECT_THAT(Scene::FindAll("other"), IsEmpty());

    // Hides the child `second` too, so `third` is the one active object left with that name. The
    // template is not found even when inactive objects are included.
    first->Owner().SetActive(false);
    EXPECT_EQ(Scene::Find("same"), Scene::FindWithTag("Player"));
    EXPECT_EQ(Scene::FindComponent<Probe>(), third);
    EXPECT_EQ(Scene::FindAll("same", Inactive::Include).size(), 3u);
    EXPECT_EQ(first->Transform().Find("same"), &second->Transform());

    // Its own active flag was never cleared, so leaving the inactive parent makes it active again.
    second->Transform().SetParent({});
    EXPECT_TRUE(second->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, LongFramesAreCutAndStepsSeeTheirOwnClock) {
    Make<Probe>()->hooks["step"] = [] {
        EXPECT_TRUE(Time::InsideStep());
        EXPECT_EQ(Time::DeltaTime(), 0.02f);
        EXPECT_EQ(Time::FrameCount(), 1);
    };
    // The frame is cut to 1/3 s, which holds 16 steps of 0.02 s and leaves about 0.013 s. With 20
    // frames of 1/30 s that makes 0.68 s, or 34 more steps; a total of 50 shows that the remainder
    // is carried over.
    world->Frame(5.0);
    EXPECT_EQ(Time::StepCount(), 16);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    RunFrames(20, 1.0 / 30.0);
    EXPECT_EQ(Time::StepCount(), 50);
}

TEST_F(LifecycleTest, ASteadyFrameAllocatesNothing) {
    struct Busy : Script {
        void OnFirstFrame() override {
            StartTimer(0.0f, 0.02f, [this] { Transform().Translate(Vector3::up); });
            StartRoutine([]() -> Routine {
                while (true)
                    co_await NextFrame();
            }());
        }
        void OnFrame() override { Transform().Rotate(Vector3::up); }
    };
    Make<Busy>();
    // The timer and the routine are set up in these frames, which keeps their one-time allocations
    // out of the count.
    RunFrames(2);
    EXPECT_EQ(CountAllocations([&] { RunFrames(10); }), 0u);
}

} // namespace
