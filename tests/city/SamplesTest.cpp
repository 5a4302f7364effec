/*
 * Tests the sample scripts for walking, touch pads, a free camera and water. The fixture sets a
 * walker with a camera as its child on a ground slab, and each test adds the script it needs.
 * Input is fed straight into the shared devices, and the tests read the resulting speeds, angles
 * or wave offsets after some frames.
 */
#include "city/samples/CharacterControl.h"
#include "city/samples/FreeCamera.h"
#include "city/samples/MobileControl.h"
#include "city/samples/WaterSample.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/Screen.h"
#include "host/input/Devices.h"
#include "host/physics/CharacterController.h"
#include "host/ui/Elements.h"
#include "support/Keys.h"
#include "support/WorldTest.h"

#include "content/Grounds.h"

using namespace host;

namespace {

class SamplesTest : public WorldTest {
protected:
    SamplesTest() { content::AddSlab(*SceneObject::Create("Ground"), {-250, -250, 500, 500}, -1); }

    void AddTouchControl() {
        // Touches are given in these pixels, so x = 450 is in the left half and x = 800 in the
        // right.
        Screen::SetSize(1000, 600);
        Assemble([&] {
            const auto surface = NewImage("Pads", *NewCanvas("Canvas"), {}, Color::clear);
            for (const char* name : {"AnalogLeft", "LookDirection"}) {
                const auto pad = NewImage(name, *surface, {.size = Vector2{200, 200}}, Color::black);
                NewImage("Knob", *pad, {.size = Vector2{50, 50}}, Color::white);
            }
            surface->Owner().AddComponent<Carvik::MobileControl>()->player = walker->Owner();
        });
    }

    /// In m/s, once the keys have taken hold.
    float SpeedOf(const Transform& mover) {
        // The first run lets the speed settle; only the next half second is measured, so 3 m give
        // 6 m/s.
        RunSeconds(0.6);
        const Vector3 start = mover.Position();
        RunSeconds(0.5);
        return Distance(start, mover.Position()) / 0.5f;
    }

    void MoveMouse(Vector2 pixels) {
        devices.Mouse().FeedMotion({}, pixels);
        RunFrames(1);
    }

    // Folds the angle around zero, so 290 degrees reads as -70. Negative is up.
    float Pitch() const { return DeltaAngle(0, camera->LocalEulerAngles().x); }

    Devices& devices = Devices::Current();
    Touchscreen& fingers = devices.Touchscreen();
    // Has to be declared before the camera, which is created as its child.
    Ref<Transform> walker = Make<CharacterController>()->Transform();
    Ref<Transform> camera = SceneObject::Create("Camera", walker)->Transform();
};

TEST_F(SamplesTest, WalkerIsNoFasterOnADiagonalButRunsWithShift) {
    walker->Owner().AddComponent<Carvik::CharacterControl>();
    Press(Key::W);
    Press(Key::D);
    // Two full axes simply added would give about 8.5 m/s.
    EXPECT_NEAR(SpeedOf(*walker), 6, 0.05f);
    Press(Key::LeftShift);
    EXPECT_NEAR(SpeedOf(*walker), 8.4f, 0.05f);
    EXPECT_TRUE(devices.IsCursorLocked());
}

TEST_F(SamplesTest, WalkerLooksBackDownOnlyOnceTheExcessIsUndone) {
    walker->Owner().AddComponent<Carvik::CharacterControl>();
    // A pixel turns by 0.1 degrees: 300 give 30 to the side, while 1000 would give 100 upwards and
    // are shown as 70.
    MoveMouse({300, 1000});
    EXPECT_NEAR(walker->EulerAngles().y, 30, 0.01f);
    EXPECT_NEAR(Pitch(), -70, 0.01f);
    // Takes back the 30 degrees of excess, which leaves the view at the limit. The next 100 pixels
    // then lower it to 60.
    MoveMouse({0, -300});
    EXPECT_NEAR(Pitch(), -70, 0.01f);
    MoveMouse({0, -100});
    EXPECT_NEAR(Pitch(), -60, 0.01f);
}

TEST_F(SamplesTest, MovePadBelongsToItsFingerWhereverThatGoes) {
    AddTouchControl();
    fingers.FeedDown(1, {450, 200});
    RunFrames(1);
    // The finger crosses into the right half, yet it must go on moving the walker and must not
    // turn it.
    fingers.FeedMove(1, {700, 200});
    EXPECT_NEAR(SpeedOf(*walker), 10, 0.05f);
    EXPECT_NEAR(walker->EulerAngles().y, 0, 0.01f);

    // Another finger that comes and goes must not take the pad from the first or stop it.
    fingers.FeedDown(2, {100, 100});
    RunFrames(1);
    fingers.FeedUp(2, {100, 100});
    EXPECT_NEAR(SpeedOf(*walker), 10, 0.05f);

    fingers.FeedUp(1, {700, 200});
    EXPECT_NEAR(SpeedOf(*walker), 0, 0.01f);
}

TEST_F(SamplesTest, EachLookTouchGoesOnFromWhereTheLastLeftTheView) {
    AddTouchControl();
    // Each swipe of 25 pixels both ways adds 45 degrees of yaw and 15 of upward pitch, so the
    // second must end at 90 and -30.
    for (const float touches : {1.0f, 2.0f}) {
        fingers.FeedDown(1, {800, 200});
        RunFrames(1);
        fingers.FeedMove(1, {825, 225});
        RunFrames(1);
        fingers.FeedUp(1, {825, 225});
        RunFrames(3);
        EXPECT_NEAR(walker->EulerAngles().y, 45 * touches, 0.01f);
        EXPECT_NEAR(Pitch(), -15 * touches, 0.01f);
    }
}

TEST_F(SamplesTest, FreeCameraTurnsOnlyWithTheRightButtonAndHurriesWithShift) {
    camera->Owner().AddComponent<Carvik::FreeCamera>();
    // Ignored without the button; the same motion with it turns by half a degree per pixel.
    MoveMouse({40, 20});
    EXPECT_EQ(camera->Forward(), Vector3::forward);
    devices.Mouse().Feed(MouseButton::Right, true);
    MoveMouse({40, 20});
    EXPECT_NEAR(camera->EulerAngles().y, 20, 0.01f);
    EXPECT_NEAR(Pitch(), -10, 0.01f);

    Press(Key::W);
    EXPECT_NEAR(SpeedOf(*camera), 10, 0.05f);
    Press(Key::LeftShift);
    EXPECT_NEAR(SpeedOf(*camera), 50, 0.05f);
}

TEST_F(SamplesTest, WavesMoveAndWrapBothWays) {
    // At scale 2 a speed of 1 moves the offset by 0.1 in a second. So 12 gives 1.2, which wraps to
    // 0.2, and -1 gives -0.1, which wraps to 0.9.
    const auto water = Create<Material>(Look{.waveScale = 2, .waveSpeed{1, 12, -1, 0}}, shaders::water);
    MeshRenderer::AddTo(Make<Carvik::WaterSample>()->Owner(), {}, {water});
    RunSeconds(1);
    EXPECT_NEAR(water->Look().waveOffset.x, 0.1f, 1e-4f);
    EXPECT_NEAR(water->Look().waveOffset.y, 0.2f, 1e-4f);
    EXPECT_NEAR(water->Look().waveOffset.z, 0.9f, 1e-4f);
}

} // namespace
