/*
 * Drives a spawned car with simulated touches, keys and direct writes to its state, then reads
 * back the texts, colours, needle angles and car inputs that result. A shared fixture builds the
 * HUD for each test and keeps its first meter and first touch layout, so the tests hold the same
 * objects that the controller updates. Touch tests ask a control where it stands on the screen,
 * feed a finger there and let frames pass before they look at the car's inputs or the camera. Key
 * edges last a single frame, so the number of frames run before a check matters.
 */
#include "vehicle/hud/VehicleUIController.h"

#include "vehicle/VehicleTest.h"

#include "content/hud/Hud.h"
#include "content/vehicles/VehicleTuning.h"
#include "content/vehicles/Vehicles.h"

#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "inputs/mobile/JoystickKinds.h"

#include "host/input/Devices.h"
#include "host/ui/Elements.h"

namespace {

using host::Vector2;
using namespace Trevant::UI;
using Trevant::Core::VehicleFollower;

/// The shipped HUD, with touch input on, over a coupe.
class HudTest : public VehicleTest {
protected:
    // Touch input is switched on and the car is spawned before the HUD is built, so its first
    // frames already find both. The HUD must bring at least one meter and one layout, because
    // front() on an empty list is undefined. Two frames then pass, so a test body starts from a
    // running HUD rather than one just built.
    HudTest() {
        Settings().useMobileInputs = true;
        Spawn();
        hud = content::AddHud(*VehicleUIController::GetOrCreateGameController());
        meter = hud->SpeedMeters().front();
        layout = hud->MobilePresets().front();
        canvas = meter->group->GetComponentInParent<host::Canvas>();
        RunFrames(2);
    }

    static host::Touchscreen& Screen() { return host::Devices::Current().Touchscreen(); }
    // Asking the control itself keeps the tests independent of where the layout puts it. The input
    // must have a source, which is dereferenced unchecked.
    static Vector2 PlaceOf(const MobileInput& input) { return input.Source()->background->ScreenPosition(); }
    /// The middle of one of the two panels that a control shares between two inputs.
    static Vector2 PlaceOf(const MobileInput& input, std::string_view panel) {
        // The panel is looked up by name under the control, so a renamed panel breaks the tests
        // that use it.
        return input.Source()->Transform().Find(panel)->GetComponent<host::RectTransform>()->ScreenPosition();
    }
    static std::string TextOf(const TextModule* module) { return module->Text()->Text(); }

    host::Ref<VehicleUIController> hud;
    host::Ref<host::Canvas> canvas;
    std::shared_ptr<SpeedMeter> meter;
    std::shared_ptr<MobileInputPreset> layout;
};

TEST_F(HudTest, ReadOutsFollowTheState) {
    // 100 km/h is 62.1 mph, shown as "062": the fraction goes and the number is filled up to three
    // digits. Likewise the half in 850.5 is not rounded up.
    Settings().valuesUnit = Utility::UnitType::Imperial;
    car->stats.currentSpeed = 100;
    car->stats.engineRPM = 850.5f;
    // The meter is updated by hand, since a whole frame could let the car replace the speeds just
    // written with its own.
    meter->Update();
    EXPECT_EQ(TextOf(meter->SpeedText()), "062 mph");
    EXPECT_EQ(TextOf(meter->RPMText()), "0850 RPM");

    // The leading zero comes from the placeholder; without one the bare number is shown.
    meter->RPMText()->placeholder = "";
    meter->Update();
    EXPECT_EQ(TextOf(meter->RPMText()), "850 RPM");

    AccelerateTo(20);
    EXPECT_EQ(TextOf(meter->GearText()), "1");
    Press(Key::W);
    // The wait ends as soon as the car reports a gear change. One more frame lets the meter write
    // that state into its text.
    RunUntil([&] { return car->Stats().isChangingGear; }, 10);
    RunFrames(1);
    EXPECT_EQ(TextOf(meter->GearText()), "N");
}

TEST_F(HudTest, LampsShowTheAidsAndCarryOnAfterASwitchOff) {
    // Switching off clears the shared instance, and the remaining checks run on the controller
    // switched on again, so they fail if it does not resume its updates.
    hud->SetEnabled(false);
    EXPECT_FALSE(VehicleUIController::Instance());
    hud->SetEnabled(true);

    const SpriteModule& lamp = *meter->ABSSprite();
    AccelerateTo(80);
    EXPECT_EQ(lamp.Text()->Color(), lamp.NormalColor());
    Press(Key::S);
    // RunUntil gives back the time it took, so a result below the limit of 3 means that the
    // condition came true and did not merely time out.
    EXPECT_LT(RunUntil([&] { return lamp.Text()->Color() == lamp.ActiveColor(); }, 3), 3);

    // The brake key is still held here, so the disabled colour has to win over both other colours.
    car->Stability()->useABS = false;
    RunFrames(1);
    EXPECT_EQ(lamp.Text()->Color(), lamp.DisabledColor());
}

TEST_F(HudTest, ANeedleTurnsOrFillsAndTakesNoNumberAsZero) {
    // The module is a copy, so its offset, fill and type can be changed without touching the
    // meter's own. The image that it turns is still the meter's.
    NeedleModule module = *meter->RPMNeedle();
    const auto image = module.Needle();
    // DeltaAngle folds the angle into the range around zero, so that 306 degrees reads as -54.
    const auto angle = [&] { return host::DeltaAngle(0, image->Transform().LocalEulerAngles().z); };
    module.SetOffset(0.1f);
    module.SetFill(0.5f);
    // The offset of 0.1 is a tenth of a circle, 36 degrees. The value 0.5 over a fill of 0.5 takes
    // a quarter circle off it: 36 - 90 = -54.
    module.Show(0.5f);
    EXPECT_NEAR(angle(), -54, 0.01f);
    // The value -1 gives 36 + 180 = 216 degrees, which is the same as -144. That lies 90 degrees
    // below -54, and half of the way ends at -99.
    module.Approach(-1, 0.5f); // towards 216 degrees, the short way
    EXPECT_NEAR(angle(), -99, 0.01f);
    // With the value taken as zero only the offset is left, 36 degrees.
    module.Show(NAN);
    EXPECT_NEAR(angle(), 36, 0.01f);

    module.type = NeedleType::Digital;
    // A digital needle fills instead of turning, and here the value adds to the offset: 0.1 + 0.5
    // * 0.5 = 0.35.
    module.Show(0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.35f);
    module.Show(host::infinity);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.1f);
}

TEST_F(HudTest, GraphicsOutsideTheGroupCountAsUnset) {
    // This image hangs directly on the canvas, beside the meter's group and not under it.
    const auto stray = host::NewImage("Stray", *canvas, {}, host::Color::white);
    const auto needle = meter->RPMNeedle()->Needle();
    meter->RPMNeedle()->SetNeedle(stray);
    // This module is rooted at the canvas, under which the stray image does lie, so here it is the
    // meter that has to turn the module down and keep its old needle.
    NeedleModule foreign(canvas->GetComponent<host::RectTransform>());
    foreign.SetNeedle(stray);
    meter->SetRPMNeedle(foreign);
    EXPECT_EQ(meter->RPMNeedle()->Needle(), needle);

    // Membership also counts on reading: a needle that was accepted reads as unset once it leaves
    // the group. A meter with no group has no needle module at all.
    needle->Transform().SetParent(canvas->Transform());
    EXPECT_FALSE(meter->RPMNeedle()->Needle());
    EXPECT_EQ(SpeedMeter().RPMNeedle(), nullptr);
}

TEST_F(HudTest, ShowsOnlyTheActiveDashboardAndLayout) {
    const auto otherMeter = std::make_shared<SpeedMeter>();
    const auto otherLayout = std::make_shared<MobileInputPreset>();
    otherMeter->group = host::NewGroup("Dashboard", *canvas);
    otherLayout->group = host::NewGroup("Layout", *canvas);
    hud->SetSpeedMeters({meter, otherMeter});
    hud->SetMobilePresets({layout, otherLayout});

    // Both indices lie outside a list of two: 7 ends on the second entry and -4 on the first. The
    // order matters, as the pass with -4 leaves the first layout active for the check after the
    // loop.
    for (const int index : {7, -4}) {
        hud->SetActiveSpeedMeter(index);
        hud->SetActiveMobilePreset(index);
        RunFrames(1);
        for (const auto& group : {meter->group, layout->group})
            EXPECT_EQ(group->Owner().ActiveSelf(), index < 0);
        for (const auto& group : {otherMeter->group, otherLayout->group})
            EXPECT_EQ(group->Owner().ActiveSelf(), index > 0);
    }

    // With touch input off the controller no longer shows the active layout, so one hidden by hand
    // stays hidden.
    Settings().useMobileInputs = false;
    layout->group->Owner().SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(layout->group->Owner().ActiveSelf());
}

TEST_F(HudTest, TwoThumbsDriveAndChangeTheViewWithoutOrbiting) {
    const auto rig = VehicleFollower::Instance();
    Screen().FeedDown(1, PlaceOf(layout->FuelPedal(), "Throttle"));
    ASSERT_LT(RunUntil([&] { return Speed() > 30; }, 10), 10);
    EXPECT_TRUE(car->Inputs().usingMobileInput);

    // The thumb drifts while it holds the pedal. A drag that began on a control must not turn the
    // camera, which the orbit angle of 0 below confirms.
    Screen().FeedMove(1, PlaceOf(layout->FuelPedal(), "Throttle") + Vector2{30, 30});
    Screen().FeedDown(2, PlaceOf(layout->SteeringWheelRight(), "SteerRight"));
    RunSeconds(1);
    EXPECT_GT(Heading(), 10);
    EXPECT_EQ(rig->YOrbitAngle(), 0);

    Screen().ReleaseAll();
    RunFrames(3);
    EXPECT_EQ(car->Inputs().FuelPedal, 0);
    // The finger stays down for three frames, yet the camera moves on by one: a press counts once,
    // not once a frame.
    Screen().FeedDown(1, PlaceOf(layout->ChangeCamera()));
    RunFrames(3);
    EXPECT_EQ(rig->CurrentCameraIndex(), 1);

    Screen().ReleaseAll();
    RunFrames(3);
    // This drag starts clear of the controls, and so it does orbit. It is the counterpart to the
    // thumb drift above.
    Screen().FeedDown(1, {640, 500});
    RunFrames(1);
    Screen().FeedMove(1, {740, 500});
    RunFrames(3);
    EXPECT_GT(rig->YOrbitAngle(), 0);
}

// A thumb that slides from one panel of a pair onto the other neither lifts nor lands, and still changes the input.
TEST_F(HudTest, AThumbSlidesFromThrottleToBrakeAndFromSideToSide) {
    const auto& inputs = car->Inputs();
    Screen().FeedDown(1, PlaceOf(layout->FuelPedal(), "Throttle"));
    Screen().FeedDown(2, PlaceOf(layout->SteeringWheelRight(), "SteerRight"));
    RunFrames(1);
    EXPECT_TRUE(inputs.FuelPedalWasPressed) << "in the frame the thumb lands";
    RunFrames(1);
    EXPECT_FALSE(inputs.FuelPedalWasPressed) << "and in that frame alone";
    RunSeconds(1);
    ASSERT_EQ(inputs.FuelPedal, 1);
    ASSERT_EQ(inputs.SteeringWheel, 1);

    Screen().FeedMove(1, PlaceOf(layout->BrakePedal(), "Brake"));
    Screen().FeedMove(2, PlaceOf(layout->SteeringWheelLeft(), "SteerLeft"));
    // A single frame has to carry both changes, including the steering's jump from 1 to -1 with no
    // ramp between.
    RunFrames(1);
    EXPECT_EQ(inputs.FuelPedal, 0);
    EXPECT_TRUE(inputs.FuelPedalWasReleased);
    EXPECT_EQ(inputs.BrakePedal, 1);
    EXPECT_TRUE(inputs.BrakePedalWasPressed);
    EXPECT_EQ(inputs.SteeringWheel, -1);
    RunFrames(1);
    EXPECT_FALSE(inputs.FuelPedalWasReleased || inputs.BrakePedalWasPressed) << "each edge lasts a frame";

    // Lifting off the brake is no release of the throttle, which the sound would pop for.
    Screen().ReleaseAll();
    bool throttleReleased = false;
    // The flag is gathered over several frames, because an edge lasts one frame and a single look
    // at the end would miss it.
    for (int frame = 0; frame < 3; ++frame, RunFrames(1))
        throttleReleased |= inputs.FuelPedalWasReleased;
    EXPECT_FALSE(throttleReleased);
    EXPECT_EQ(inputs.BrakePedal, 0);

    // The handbrake stands in front of the pedals' empty corner above the brake.
    Screen().FeedDown(3, PlaceOf(layout->Handbrake()));
    RunFrames(1);
    EXPECT_EQ(inputs.Handbrake, 1);
    EXPECT_EQ(inputs.BrakePedal, 0);
}

// The hitch takes the place of nitrous on a vehicle that has a hitch, and shows only while a tap does something.
TEST_F(HudTest, TheHitchButtonShowsOnlyWhatATapDoes) {
    // Both lambdas capture by reference and fetch the button at each call, because the loop below
    // replaces the layout with that of a new world.
    const auto shown = [&]() -> std::string {
        const auto hitch = layout->TrailerLinkSwitch().Source();
        const auto caption = hitch->handle->Owner().GetComponent<host::Label>();
        return hitch->Owner().ActiveSelf() ? caption->Text() : "nothing";
    };
    const auto tap = [&] {
        Screen().FeedDown(1, PlaceOf(layout->TrailerLinkSwitch()));
        RunFrames(2);
        Screen().ReleaseAll();
    };
    // The trailer's z at which its joint meets the hitch of a truck at z = 0. A link point at -3
    // and a joint at 2, for example, would give -5.
    const float coupling = Tuning("TowTruck").hitch->linkPoint.z - Tuning("Trailer").trailer->joint.Position().z;
    EXPECT_EQ(shown(), "nothing") << "on a car without a hitch";

    for (const bool manually : {false, true}) {
        SCOPED_TRACE(manually ? "linked by the driver" : "linked on contact");
        NewWorld();
        Settings().useMobileInputs = true;
        Settings().linkTrailerManually = manually;
        Spawn("TowTruck", {50, 0, 0});
        // Only the layout is renewed here. The fixture's hud, meter and canvas still refer to the
        // first world and must not be used in this loop.
        layout = content::AddHud(*VehicleUIController::GetOrCreateGameController())->MobilePresets().front();
        RunFrames(2);
        EXPECT_EQ(shown(), "nothing") << "with no trailer near";
        EXPECT_FALSE(layout->NOS().Source()->Owner().ActiveSelf());

        content::SpawnVehicle("Trailer", {50, 0, coupling});
        RunSeconds(1);
        if (manually) {
            ASSERT_FALSE(car->TrailerLink()->ConnectedTrailer);
            EXPECT_EQ(shown(), "HITCH");
            tap();
            RunSeconds(1);
        }
        ASSERT_TRUE(car->TrailerLink()->ConnectedTrailer);
        EXPECT_EQ(shown(), "UNHITCH");

        // Unhitching takes time: the trailer stays connected at first, and the button is already
        // hidden by then, so a second tap has nothing to act on.
        tap();
        EXPECT_EQ(shown(), "nothing") << "while the stands come down";
        EXPECT_LT(RunUntil([&] { return !car->TrailerLink()->ConnectedTrailer; }, 3), 3);
        RunFrames(1);
        EXPECT_EQ(shown(), "nothing") << "until the hitches have moved apart";
    }
}

TEST_F(HudTest, AStickFeedsTwoInputsButNoButton) {
    const auto stick = layout->SteeringWheelLeft().Source();
    // Without snapping the stick reports how far it is pushed, which the fraction checked below
    // depends on.
    stick->SetSnapX(false);
    layout->SetSteeringWheelLeft(MobileInput(stick, JoystickAxis::Horizontal, AxisPolarity::Negative));
    layout->SetSteeringWheelRight(MobileInput(stick, JoystickAxis::Horizontal));
    layout->SetGearShiftUp(MobileInput(stick));

    // Full deflection is half the width, so a touch 0.3 widths left of the middle gives -0.3 / 0.5
    // = -0.6. The left input reads the negative side of the axis. The gear shift was given the
    // stick without an axis, and is therefore not valid.
    Screen().FeedDown(1, stick->background->Layout().ToScreen({-0.3f * stick->background->LocalRect().width, 0}));
    RunFrames(2);
    EXPECT_NEAR(car->Inputs().SteeringWheel, -0.6f, 1e-3f);
    EXPECT_FALSE(layout->GearShiftUp().IsValid());
}

TEST_F(HudTest, ASensorIsValidButNeverPressed) {
    layout->ChangeCamera().SetType(MobileInputType::Sensor);
    layout->Reset().SetType(MobileInputType::Sensor);
    Screen().FeedDown(1, PlaceOf(layout->BrakePedal(), "Brake"));
    RunFrames(3);
    EXPECT_TRUE(layout->ChangeCamera().IsValid());
    EXPECT_EQ(VehicleFollower::Instance()->CurrentCameraIndex(), 0);
    EXPECT_FALSE(car->Inputs().ResetButtonWasPressed);
}

TEST_F(HudTest, ASecondHudStaysInertAndIsWarnedOf) {
    // The fixture's controller is still active, so a second one refuses to awaken. It still counts
    // when the manager restarts, hence the 2 in the warning.
    EXPECT_FALSE(Make<VehicleUIController>()->Awaken());
    Trevant::Toolkit::Manager()->Restart();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("2 active UI Controllers")));
}

} // namespace
