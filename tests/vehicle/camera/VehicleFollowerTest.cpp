/*
 * Runs the follower camera behind spawned vehicles and checks where it sits, what it looks at and
 * how it moves between views. Input, speed or settings change first, frames then let the rig
 * follow, and the result is read as Seat, the camera's place in the car's space, or from the rig's
 * statistics. Most tests use the first preset, which the fixture strips of its features so that
 * Give can add back just the ones under test. Because a rig takes up changed features when it
 * restarts, Give restarts it and runs one frame.
 */
#include "vehicle/camera/VehicleFollower.h"

#include "vehicle/VehicleTest.h"

#include "content/vehicles/VehicleTuning.h"

#include "vehicle/camera/VehicleFollowerPivot.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "host/audio/AudioFilters.h"
#include "host/audio/AudioListener.h"
#include "host/graphics/Camera.h"
#include "host/input/Devices.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/RigidBody.h"
#include "support/Allocations.h"
#include "support/MathMatchers.h"

#include <functional>

namespace {

using host::Vector2;
using host::Vector3;
using Trevant::Base::VehicleFollowerPivot;
using Trevant::Core::VehicleCamera;
using Trevant::Core::VehicleFollower;
using Feature = VehicleCamera::FollowerFeature;

// The values are positions in the settings' list of cameras, so they hold only while the presets
// keep their order.
enum Preset { Chase, Far, Bonnet, Cabin };

/// The rig that the registry creates, with its default options, behind a coupe. The first preset has no features.
class VehicleFollowerTest : public VehicleTest {
protected:
    // The preset is overwritten before the spawn, so the rig starts out with the plain one. The
    // instance is fetched after it, once the vehicle has brought the rig up. Taking the vehicles
    // layer out of the obstacle mask keeps cars and trailers from pushing the camera about unless
    // a test asks for it.
    VehicleFollowerTest() {
        *Settings().Cameras()[Chase] = VehicleCamera("Plain");
        Spawn();
        rig = VehicleFollower::Instance();
        camera = rig->GetComponentInChildren<host::Camera>();
        rig->SetObstaclesMask(~host::LayerMask::Of(Settings().vehiclesLayer));
    }

    // Changes the first preset alone, and replaces its earlier features instead of adding to them.
    void Give(Feature features) {
        Settings().Cameras()[Chase]->followerFeatures = features;
        rig->Restart();
        RunFrames(1);
    }

    // Matches by the preset that a pivot points to, not by its place in the list, since one test
    // reorders the pivots. The result is empty when no pivot has that preset.
    host::Ref<VehicleFollowerPivot> PivotOf(Preset preset) {
        for (const auto& pivot : *rig->Pivots())
            if (pivot->CameraIndex() == preset)
                return pivot;
        return {};
    }

    /// Where the camera is, in the car's space.
    Vector3 Seat() const { return car->Transform().InverseTransformPoint(camera->Transform().Position()); }

    // Motion counts for the frame it is fed in, so one frame runs at once to hand it to the rig.
    void DragMouse(Vector2 pixels) {
        host::Devices::Current().Mouse().FeedMotion({}, pixels);
        RunFrames(1);
    }

    host::Ref<VehicleFollower> rig;
    host::Ref<host::Camera> camera;
};

TEST_F(VehicleFollowerTest, RisesWithSpeedAndTrailsInATurn) {
    // At rest the camera is 4 m behind and 1.125 m up, the place many later tests return to.
    EXPECT_THAT(Seat(), IsNear({0, 1.125f, -4}, 0.02f));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);

    AccelerateTo(60);
    RunSeconds(5);
    EXPECT_NEAR(Seat().y, 1.5f, 0.03f);

    Press(Key::D);
    RunSeconds(1);
    // The camera's heading lags behind a right turn, so it still trails along the old direction,
    // which lies to the car's right. Once the car runs straight again, the offset dies away.
    EXPECT_GT(Seat().x, 0.2f);
    Release(Key::D);
    RunSeconds(3);
    EXPECT_NEAR(Seat().x, 0, 0.1f);
}

TEST_F(VehicleFollowerTest, HoldsTheCarStillOnTheScreenAtAnyFrameRate) {
    AccelerateTo(100);
    RunSeconds(2);
    for (const double frameTime : {1 / 60.0, 1 / 144.0}) {
        // A corner at the rear of the car is followed on the screen. If car and camera moved at
        // different moments of a frame, it would jitter, and more so at a frame rate that does not
        // fit the physics steps.
        const auto tail = [&] { return camera->WorldToScreenPoint(car->Transform().TransformPoint({0.8f, 0.6f, -2})); };
        for (int frame = 0; frame < 100; ++frame) {
            const Vector3 before = tail();
            RunFrames(1, frameTime);
            ASSERT_LT(host::Distance(tail(), before), 1) << frameTime;
        }
    }
}

TEST_F(VehicleFollowerTest, EachPressBlendsToTheNextViewAndTheCabinMuffles) {
    // List the pivots against the order of their presets.
    PivotOf(Cabin)->Transform().SetSiblingIndex(0);
    // The list of pivots has to be rebuilt after the reordering, and the rig restarted, before the
    // views are stepped through.
    car->Chassis()->RefreshFollowerPivots();
    rig->Restart();
    const auto filter = rig->GetComponent<host::AudioLowPassFilter>();
    const float farFieldOfView = Settings().Cameras()[Far]->FieldOfViewInterval().Min();

    // The blend takes about a second. It is sampled halfway, where the field of view is the mean
    // of both presets, and again after its end.
    Tap(Key::C);
    RunFrames(23);
    EXPECT_NEAR(camera->FieldOfView(), (50 + farFieldOfView) / 2, 0.01f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), farFieldOfView);

    for (const Preset preset : {Bonnet, Cabin}) {
        Tap(Key::C);
        RunSeconds(1.1);
        EXPECT_EQ(rig->CurrentCameraIndex(), preset);
        EXPECT_THAT(rig->Transform().Position(), IsNear(PivotOf(preset)->Transform().Position(), 0.01f));
        EXPECT_EQ(rig->IsInsideVehicle(), preset == Cabin);
        // Inside the cabin the low-pass filter cuts at 5000 Hz, while 22000 Hz is above hearing
        // and leaves the sound as it is.
        EXPECT_EQ(filter->CutoffFrequency(), preset == Cabin ? 5000 : 22000);
    }

    Tap(Key::C);
    // The press after the last preset wraps round to the first. The index and the filter change at
    // once, without waiting for the blend.
    EXPECT_EQ(rig->CurrentCameraIndex(), Chase);
    EXPECT_EQ(filter->CutoffFrequency(), 22000);
}

TEST_F(VehicleFollowerTest, AViewWhosePivotIsGoneStaysWhereItWas) {
    // An index beyond the list is clamped to the last preset, which is the cabin.
    rig->SetCurrentCameraIndex(100);
    RunFrames(2);
    ASSERT_TRUE(rig->IsInsideVehicle());
    const Vector3 seat = Seat();

    // The pivot goes while the rig is using it. The camera has to keep its last seat in the car
    // and stop counting as inside, rather than jump or follow a destroyed object.
    host::DestroyNow(PivotOf(Cabin)->Owner());
    RunFrames(2);
    EXPECT_THAT(Seat(), IsNear(seat, 0.01f));
    EXPECT_FALSE(rig->IsInsideVehicle());
}

TEST_F(VehicleFollowerTest, PivotsFollowAMovedPresetAndLoseARenamedOne) {
    const auto pivot = PivotOf(Cabin);
    // Pivots are tied to the preset itself, so one that moves from slot 3 to slot 1 takes its
    // pivot along. The tie goes by name, and renaming the preset leaves the pivot with -1.
    Settings().MoveCamera(Cabin, Far);
    EXPECT_EQ(pivot->CameraIndex(), Far);
    Settings().Cameras()[Far]->SetName("Cockpit");
    EXPECT_EQ(pivot->CameraIndex(), -1);
    pivot->SetCameraIndex(7);
    // With four presets, 7 is clamped to 3.
    EXPECT_EQ(pivot->CameraIndex(), 3);
}

TEST_F(VehicleFollowerTest, AListWithoutEntriesActsAsNone) {
    // Detaching these pivots and turning every preset into a pivot view leaves no view that can be
    // used. The rig then reports no list at all, stays at index 0 and falls back to its default
    // field of view.
    PivotOf(Bonnet)->SetCameraIndex(-1);
    PivotOf(Cabin)->SetCameraIndex(-1);
    for (const auto& preset : Settings().Cameras())
        preset->SetType(VehicleCamera::CameraType::Pivot);
    rig->Restart();
    rig->SetCurrentCameraIndex(2);
    Tap(Key::C);
    EXPECT_EQ(rig->Cameras(), nullptr);
    EXPECT_EQ(rig->CurrentCameraIndex(), 0);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);
}

/// Hands the player another vehicle between the rig's two passes.
struct LateSwitcher final : host::Script {
    // The order places this script between the two passes of the rig, so the first has already run
    // for the old player when the target changes.
    static constexpr int executionOrder = 300;

    // Reading the rig's list right after the switch may bring the rig up to date early, and it
    // must still go behind the new car. Disabling itself makes this script act in a single frame.
    void OnFrame() override {
        Trevant::Toolkit::Manager()->SetPlayerTarget(next);
        if (looksAtRig)
            VehicleFollower::Instance()->Cameras();
        SetEnabled(false);
    }

    host::Ref<Trevant::Core::Vehicle> next;
    bool looksAtRig = false;
};

TEST_F(VehicleFollowerTest, GoesBehindANewPlayerWithinAFrame) {
    for (const bool looksAtRig : {false, true}) {
        // Starting from another view shows that a new player resets the rig to the first one. The
        // new car faces 90 degrees away, so the seat is right only if the heading was taken over
        // as well.
        rig->SetCurrentCameraIndex(Cabin);
        car = content::SpawnVehicle("Hatchback", {looksAtRig ? 50.0f : -50.0f, 0, 0}, 90);
        const auto switcher = Make<LateSwitcher>();
        switcher->next = car;
        switcher->looksAtRig = looksAtRig;

        // A first frame of no length leaves nothing to blend the heading with.
        RunFrames(looksAtRig ? 1 : 2, 0);
        EXPECT_EQ(rig->CurrentCameraIndex(), Chase);
        EXPECT_THAT(Seat(), IsNear({0, 1.125f, -4}, 0.02f));
    }
}

TEST_F(VehicleFollowerTest, OrbitsWhileTheButtonIsHeldAndSwingsBack) {
    Give(Feature::HorizontalOrbit | Feature::VerticalOrbit);
    DragMouse({500, 0});
    // Dragging without the button must not be stored up for later.
    EXPECT_EQ(rig->Stats().mouseTargetXOrbitAngle, 0);

    host::Devices::Current().Mouse().Feed(host::MouseButton::Right, true);
    DragMouse({500, -5000});
    RunSeconds(9);
    // The vertical angle stops at 90 however far the mouse goes. Both angles are still held after
    // nine seconds without motion, and then swing back by themselves although the button stays
    // down.
    EXPECT_NEAR(rig->YOrbitAngle(), 80.9f, 0.1f);
    EXPECT_NEAR(rig->ZOrbitAngle(), 90, 0.1f);
    RunSeconds(4);
    EXPECT_THAT(Seat(), IsNear({0, 1.125f, -4}, 0.03f));

    // An infinite or enormous drag must still end in an angle within half a turn, since wrapping
    // it by repeated subtraction would not finish or would lose all precision.
    DragMouse({host::infinity, 0});
    DragMouse({1e30f, 0});
    EXPECT_LE(std::abs(rig->YOrbitAngle()), 180);
}

TEST_F(VehicleFollowerTest, LooksBackFromInFrontAndMaySkipTheTurn) {
    Press(Key::Numpad2);
    RunSeconds(3);
    EXPECT_EQ(rig->Stats().keysTargetOrbitAngle, 180);
    // With the key held, the camera ends up 4 m in front of the car.
    EXPECT_THAT(Seat(), IsNear({0, 1.125f, 4}, 0.05f));

    // The key is still down across this restart. With skipping on, a single frame is enough to
    // reach the far side, where the first time took seconds of turning.
    Settings().Cameras()[Chase]->skipDistantOrbit = true;
    Give(Feature::None);
    EXPECT_TRUE(rig->Stats().skippingDistantOrbit);
    EXPECT_NEAR(Seat().z, 4, 0.05f);
    EXPECT_TRUE(rig->GetComponent<host::AudioListener>()->Enabled());
}

TEST_F(VehicleFollowerTest, StepsPastAWallAndOutOfTheRoadButIgnoresTheCar) {
    Give(Feature::ObstaclesDetection);
    // The mask now includes the car's own layer. Its collider is counted as a hit, yet the camera
    // keeps its place.
    rig->SetObstaclesMask(host::LayerMask::All());
    rig->SetLookPointOffset({0, 0.5f, 4});
    RunFrames(1);
    EXPECT_EQ(rig->Stats().obstacleHitsCount, 1);
    EXPECT_THAT(camera->Transform().LocalPosition(), IsNear(Vector3::zero));

    const auto wall = Make<host::BoxCollider>();
    wall->SetSize({4, 1, 0.2f});
    // The wall's centre is 0.9 m ahead of the rig and half its thickness is 0.1 m, so its far face
    // is at 1 m. The camera ends 0.05 m beyond that face, at 1.05.
    wall->Transform().SetPositionAndRotation(rig->Transform().TransformPoint({0, 0, 0.9f}),
                                             rig->Transform().Rotation());
    RunFrames(1);
    EXPECT_THAT(camera->Transform().LocalPosition(), IsNear({0, 0, 1.05f}, 0.005f));

    host::DestroyNow(wall->Owner());
    // Without weight the rig stays where it is put. It is placed 0.3 m below the road, and the
    // camera is lifted to 0.05 m above it.
    rig->SetWeight(0);
    rig->Transform().SetPositionAndRotation({10, -0.3f, 0}, {});
    RunFrames(1);
    EXPECT_NEAR(camera->Transform().Position().y, 0.05f, 1e-3f);
}

// The room is made as the trailer hitches and given back as it goes, over a moment rather than in one frame.
TEST_F(VehicleFollowerTest, MakesRoomForATrailerWhichIsNoObstacle) {
    Give(Feature::ObstaclesDetection);
    rig->SetObstaclesMask(host::LayerMask::All());
    rig->SetDistance(8);
    Spawn("TowTruck", {50, 0, 0});
    const content::TrailerTuning& trailer = *Tuning("Trailer").trailer;
    // The trailer spawns where its joint meets the truck's hitch. With a hitch at z = -2 and a
    // joint at z = 3, say, its origin goes to z = -5.
    const float coupling = Tuning("TowTruck").hitch->linkPoint.z - trailer.joint.Position().z;
    content::SpawnVehicle("Trailer", {50, 0, coupling});
    // These two frames take the rig to the new truck before the watching starts, so that jump does
    // not count as a step.
    RunFrames(2);
    float steepest = 0; // m that the camera moved back or forth in a frame
    // Runs frame by frame and keeps the largest step of the camera over all calls, so the last
    // check covers hitching and letting go alike. The condition is tested before each frame.
    const auto watch = [&](
                           double seconds, const std::function<bool()>& until = [] { return false; }) {
        for (double time = 0; time < seconds && !until(); time += 0.02) {
            const float last = Seat().z;
            RunFrames(1);
            steepest = std::max(steepest, std::abs(Seat().z - last));
        }
    };
    watch(2);

    ASSERT_TRUE(car->TrailerLink()->ConnectedTrailer);
    // The trailer's modifier scales the chosen distance of 8 m. The trailer is hit by the obstacle
    // test but must not bring the camera closer.
    EXPECT_NEAR(Seat().z, -8 * trailer.followerModifier.Distance(), 0.05f);
    EXPECT_GT(rig->Stats().obstacleHitsCount, 0);
    EXPECT_EQ(rig->Stats().maxObstaclesDistance, 0);

    // Once let go, the trailer would be an obstacle like any other.
    rig->SetObstaclesMask(~host::LayerMask::Of(Settings().vehiclesLayer));
    car->TrailerLink()->ConnectedTrailer->UnlinkTrailer();
    // Unlinking takes some time, so the wait ends when the link is empty, or after ten seconds at
    // the latest.
    watch(10, [&] { return !car->TrailerLink()->ConnectedTrailer; });
    ASSERT_FALSE(car->TrailerLink()->ConnectedTrailer);
    watch(3);
    EXPECT_NEAR(Seat().z, -8, 0.05f);
    // At 0.02 s a frame, 0.25 m is 12.5 m/s. Changing the distance within one frame would far
    // exceed it.
    EXPECT_LT(steepest, 0.25f);
}

// The right stick points where the camera looks: to look left, it goes round to the car's right. A wall on that side
// stops it as a wall behind does.
TEST_F(VehicleFollowerTest, TheRightStickLooksTheWayItIsPushedAndWallsStopTheView) {
    using enum host::GamepadControl;
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    const struct {
        const char* push;
        std::vector<host::GamepadControl> controls;
        float travel;
        Vector3 look; // in the car's space
    } pushes[] = {
        {"left", {RightStickLeft}, 1, Vector3::left},
        {"right", {RightStickRight}, 1, Vector3::right},
        {"back", {RightStickDown}, 1, Vector3::back},
        {"half way back", {RightStickDown}, 0.4f, Vector3::back},
        {"forward", {RightStickUp}, 1, Vector3::forward},
        {"back and left", {RightStickDown, RightStickLeft}, 0.7f, (Vector3::back + Vector3::left).Normalized()},
        {"back and right", {RightStickDown, RightStickRight}, 0.7f, (Vector3::back + Vector3::right).Normalized()},
    };
    Give(Feature::ObstaclesDetection);
    for (const auto& [push, controls, travel, look] : pushes) {
        SCOPED_TRACE(push);
        for (const auto control : controls)
            pad.Feed(control, travel);
        RunSeconds(4);
        // The camera looks from its seat towards the car, so the negated seat is the direction of
        // view. Only the direction is compared, which is why a stick pushed 0.4 of the way has to
        // turn as far as a full push.
        EXPECT_THAT(Vector3(-Seat().x, 0, -Seat().z).Normalized(), IsNear(look, 0.05f));

        const auto wall = Make<host::BoxCollider>();
        wall->SetSize({6, 4, 0.2f});
        // The wall stands 2.5 m out on the camera's side, between the car and the usual 4 m, with
        // its thin side along the view.
        wall->Transform().SetPositionAndRotation(car->Transform().TransformPoint(-look * 2.5f),
                                                 car->Transform().Rotation() * host::Quaternion::LookRotation(look));
        RunFrames(2);
        EXPECT_LT(Vector3(Seat().x, 0, Seat().z).Magnitude(), 2.5f - 0.05f);
        host::DestroyNow(wall->Owner());
        for (const auto control : controls)
            pad.Feed(control, 0);
        // The stick is let go and the view swings home before the next push, so that the pushes do
        // not affect one another.
        RunSeconds(4);
    }
}

TEST_F(VehicleFollowerTest, DropsBackWithSpeedButNotWhenSeenFromTheSide) {
    Give(Feature::SpeedPulse);
    AccelerateTo(150);
    RunSeconds(1);
    // Speed adds to the 4 m at rest when the car is seen from behind.
    EXPECT_LT(Seat().z, -4.3f);
    Press(Key::Numpad4);
    RunSeconds(5);
    // From the side the distance is 4 m again, while the height keeps its rise with speed.
    EXPECT_THAT(Seat(), IsNear({4, 1.5f, 0}, 0.1f));
}

TEST_F(VehicleFollowerTest, ThePlayersGamepadRumblesOnlyWithARig) {
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    Settings().SetGamepadRumbleSpeedInterval({10, 50});
    pad.Feed(host::GamepadControl::RightTrigger, 1);
    // The speed passes the upper end of the rumble interval, so the rumble is certain to be on
    // before the rig is disabled.
    RunUntil([&] { return Speed() > 60; }, 10);
    EXPECT_NE(pad.Rumble(), host::Rumble{});
    rig->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(pad.Rumble(), host::Rumble{});
}

TEST_F(VehicleFollowerTest, ShowcasesAStandingCarUntilAKeyIsPressed) {
    Give(Feature::Showcase);
    // The showcase begins after 30 s without input. Longer frames of 0.1 s shorten the run, and
    // the tolerance allows for two of them.
    EXPECT_NEAR(RunUntil([&] { return rig->Showcasing(); }, 40, 0.1), 30, 0.2);
    RunSeconds(5);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 15);
    // The view circles at one degree a second, so five seconds make 5 degrees.
    EXPECT_NEAR(rig->Stats().showcaseOrbitAngle, 5, 0.2f);

    // The showcase ends on the press itself, while the field of view and the angle need a moment
    // to return.
    Tap(Key::P);
    EXPECT_FALSE(rig->Showcasing());
    RunSeconds(1);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);
    EXPECT_EQ(rig->Stats().showcaseOrbitAngle, 0);
}

TEST_F(VehicleFollowerTest, TakesOneStrongJoltAtATimeOnThePresetsAxes) {
    Settings().Cameras()[Chase]->SetImpactAxes(VehicleCamera::ImpactAxis::VerticalY);
    Give(Feature::None);
    // A jolt this weak is dropped altogether.
    rig->ApplyCollisionShaking({0.5f, 0.5f});
    EXPECT_EQ(rig->Stats().impactVelocity, Vector2::zero);
    rig->ApplyCollisionShaking({3, 2});
    // This one arrives while the stronger jolt is still running and leaves it unchanged. The
    // sideways 3 of that jolt is gone because the preset allows the vertical axis alone.
    rig->ApplyCollisionShaking({1, 1});
    EXPECT_EQ(rig->Stats().impactVelocity, (Vector2{0, 2}));

    RunFrames(1);
    // The view is thrown by nearly the whole jolt of 2 in one frame and then settles back to its
    // place.
    EXPECT_NEAR(camera->Transform().LocalPosition().y, 1.895f, 0.001f);
    RunSeconds(3);
    EXPECT_NEAR(camera->Transform().LocalPosition().y, 0, 0.001f);
}

TEST_F(VehicleFollowerTest, ALandingAfterALongFallJoltsTheView) {
    car->Transform().SetPosition({0, 20, 0});
    car->Rigidbody()->SetVelocity({0, 0, 10}); // only a fall forwards counts as air time
    // A fall of 20 m takes about two seconds, so the landing is within the three. The peak is
    // taken because the jolt fades again soon after.
    EXPECT_GT(Peak([&] { return rig->Stats().impactVelocity.y; }, 3), 0.9f);
}

TEST_F(VehicleFollowerTest, TiltsWithASlideAndFadesWhatTheNextViewLacks) {
    Give(Feature::SteeringTilt);
    // The car faces along z, so this velocity is a pure sideways slide, strong enough to reach the
    // limit of 10 degrees.
    car->Rigidbody()->SetVelocity({25, 0, 0});
    RunFrames(3);
    EXPECT_FLOAT_EQ(rig->Stats().tiltAngle, 10);
    EXPECT_NEAR(camera->Transform().EulerAngles().z, 10, 0.1f);

    Tap(Key::C);
    // The next preset has no tilt, yet the angle must not drop to zero with the press. It fades
    // over the blend and is gone a second later.
    EXPECT_GT(rig->Stats().tiltAngle, 5);
    RunSeconds(1);
    EXPECT_EQ(rig->Stats().tiltAngle, 0);
}

TEST_F(VehicleFollowerTest, ResultsThatAreNotFiniteLeaveNoTrace) {
    Give(Feature::StuntsShowcase);
    // Zero power makes the stunt factor's calculation come out as a value that is not finite,
    // which has to be replaced by 0.
    car->engineAccess.power = 0;
    RunFrames(2);
    EXPECT_EQ(rig->Stats().currentStuntFactor, 0);

    // An infinite distance or field of view is ignored and the preset's values stay in force. Had
    // one entered the smoothed state, the finite values set afterwards could not be reached, as
    // blending from infinity stays infinite.
    rig->SetDistance(host::infinity);
    rig->SetFieldOfView(host::infinity, true);
    RunFrames(2);
    EXPECT_THAT(Seat(), IsNear({0, 1.125f, -4}, 0.02f));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);

    rig->SetDistance(6);
    rig->SetFieldOfView(30, true);
    RunFrames(1);
    EXPECT_NEAR(Seat().z, -6, 0.02f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30);
}

TEST_F(VehicleFollowerTest, TakesItsSlotBackAndLeavesASecondRigInert) {
    rig->SetEnabled(false);
    // Disabling the rig frees the single slot, and enabling it takes the slot back. While it is
    // taken, another rig refuses to wake.
    EXPECT_FALSE(VehicleFollower::Instance());
    rig->SetEnabled(true);
    EXPECT_EQ(VehicleFollower::Instance(), rig);
    EXPECT_FALSE(Make<VehicleFollower>()->Awaken());

    // Every rig is destroyed, the refused one included, so the next call has to create a new one.
    // It finds a listener in the scene already and leaves its own switched off.
    for (const auto& old : host::Scene::FindComponents<VehicleFollower>())
        host::DestroyNow(old->Owner());
    Make<host::AudioListener>();
    rig = VehicleFollower::GetOrCreateInstance();
    EXPECT_TRUE(rig->Awaken());
    EXPECT_EQ(VehicleFollower::Instance(), rig);
    EXPECT_FALSE(rig->GetComponent<host::AudioListener>()->Enabled());
}

TEST_F(VehicleFollowerTest, TheLateStagesAllocateNothing) {
    // Minus one sets every bit and so turns on every feature. The frame that Give runs fills
    // whatever is allocated on first use, so that only the repeated work is counted.
    Give(Feature{-1});
    const auto stages = [&] {
        rig->Orbit();
        rig->Calculations();
        rig->UpdateCameras();
        rig->ApplyTargets();
        rig->ShakingAndObstaclesDetection();
    };
    EXPECT_EQ(CountAllocations(stages), 0u);
}

} // namespace
