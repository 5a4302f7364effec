/*
 * Spawns a car in a simulated world and checks how its wheels respond to ground, heat, damage,
 * alignment and editing. The tests act through keys, settings or direct calls on a wheel, let
 * frames run, then read the wheel, its rendered parts or the car's Stats. Changes to Tuning() come
 * before Spawn(), which builds the car from them, while Settings() and the spawned wheels are also
 * changed mid-run. Many checks wait a frame after a change, because wheels take in much of their
 * new state as the simulation steps.
 */
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "content/vehicles/VehicleTuning.h"

#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"

#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/RigidBody.h"
#include "host/physics/Terrain.h"
#include "host/system/Application.h"
#include "host/system/DebugLines.h"
#include "host/system/Errors.h"

#include "support/MathMatchers.h"
#include "vehicle/VehicleTest.h"

using namespace Trevant::Core;
using host::Vector3;

namespace {

// These values index Settings().Grounds() and are compared with CurrentGroundIndex(), so their
// order must match that list. A wheel that touches nothing reports -1.
enum Ground { Asphalt, Grass, Gravel, Ice };

// The accessors take the first wheel of each list, so they need a spawned car, and a reference
// obtained from them belongs to that car alone.
class WheelTest : public VehicleTest {
protected:
    WheelModule& FrontLeft() { return *car->FrontLeftWheels().front(); }
    WheelModule& FrontRight() { return *car->FrontRightWheels().front(); }
    WheelModule& RearLeft() { return *car->RearLeftWheels().front(); }

    /// A patch of ground just proud of the asphalt, from `z` onwards.
    static void Lay(Ground kind, float z) {
        host::Assemble([&] {
            const auto slab = Make<host::BoxCollider>("Patch");
            // The box is centred on its transform, hence the shift by half its length: Lay(Grass,
            // 10) centres it at 510 and covers z from 10 to 1010. Half its thickness, 5 mm, stands
            // above height zero.
            slab->SetSize({100, 0.01f, 1000});
            slab->Transform().SetPosition({0, 0, z + 500});
            slab->Owner().AddComponent<VehicleGroundMapper>()->map = {kind};
        });
    }
};

TEST_F(WheelTest, ParkedCarRestsOnItsWheelsOriginsAndIdles) {
    // Away from the origin and turned by 130 degrees, a mix-up of local and world coordinates
    // would show in the positions below.
    Spawn("Coupe", {30, 0, -20}, 130);
    StartEngine();
    RunSeconds(3);
    for (const auto& entry : car->Wheels()) {
        SCOPED_TRACE(entry->WheelName());
        EXPECT_THAT(entry->Model()->Position(), IsNear(entry->Instance->Transform().Position(), 0.002f));
        EXPECT_EQ(entry->Instance->CurrentGroundIndex(), Asphalt);
    }
    EXPECT_THAT(car->Transform().Position(), IsNear(Vector3{30, 0, -20}, 0.005f));
    EXPECT_TRUE(car->Stats().isStationary);
    EXPECT_EQ(car->Stats().engineRPM, car->Engine()->MinimumRPM());
    EXPECT_TRUE(ground->GetComponent<host::Collider>()->Material()) << "what a wheel touches becomes mapped ground";
}

TEST_F(WheelTest, BothKindsOfGearboxMoveOffStopAndReverse) {
    for (const GearboxType gearbox : {GearboxType::Manual, GearboxType::Automatic}) {
        SCOPED_TRACE(host::EnumName(gearbox));
        NewWorld();
        Tuning().transmission.SetGearbox(gearbox);
        Spawn();
        EXPECT_EQ(car->Stats().isManualGearbox, gearbox == GearboxType::Manual);
        EXPECT_LT(AccelerateTo(5), 2);
        Press(Key::S);
        // RunUntil returns the seconds that passed and gives up at its limit, so a result below
        // the limit proves that the condition was met. S first brakes the car from its forward
        // speed and then, still held, reverses it; Speed() is negative backwards.
        EXPECT_LT(RunUntil([&] { return Speed() < -5; }, 4), 4);
        EXPECT_EQ(car->CurrentGearToString(), "R");
    }
}

TEST_F(WheelTest, FreeRevvingBouncesOffTheLimiter) {
    Spawn();
    StartEngine();
    // The held clutch parts the engine from the wheels, so full throttle raises the revs while the
    // car stays put, as the last check confirms.
    Press(Key::LeftCtrl);
    Press(Key::W);
    RunSeconds(3);

    int cuts = 0;
    float highestRPM = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const float fuel = car->Inputs().Fuel;
        RunFrames(1);
        EXPECT_THAT(car->Inputs().Fuel, testing::AnyOf(0, 1));
        // Fuel is either 0 or 1, so only a fall from 1 to 0 between two frames adds a cut; staying
        // at 1 or returning to it adds nothing.
        cuts += fuel > car->Inputs().Fuel;
        highestRPM = std::max(highestRPM, car->Stats().engineRPM);
    }
    EXPECT_GT(cuts, 5);
    // The revs may overshoot the maximum, but by no more than half the way to over-rev: with 7000
    // and 8000 the bound would be 7500.
    EXPECT_LE(highestRPM, (car->Engine()->OverRevRPM() + car->Engine()->MaximumRPM()) / 2);
    EXPECT_LT(std::abs(Speed()), 0.1f);
}

TEST_F(WheelTest, GrassShowsAtOnceAndTakesGripOneStepLater) {
    Lay(Grass, 10);
    Spawn();
    VehicleWheel& wheel = *FrontLeft().Instance;
    const float asphaltGrip = wheel.SidewaysFrictionStiffness();

    Press(Key::W);
    ASSERT_LT(RunUntil([&] { return wheel.CurrentGroundIndex() == Grass; }, 5), 5);
    EXPECT_TRUE(wheel.IsOffRoading());
    // The ground index has changed already, but the stiffness still holds the asphalt value until
    // the next frame. A test that reads grip right after a change of ground would see the old one.
    EXPECT_EQ(wheel.SidewaysFrictionStiffness(), asphaltGrip);
    RunFrames(1);
    EXPECT_FLOAT_EQ(wheel.SidewaysFrictionStiffness(), asphaltGrip * Settings().Grounds()[Grass].FrictionStiffness());
    EXPECT_TRUE(car->Stats().isOffRoading);
    // Only the front wheels have reached the patch, so the car is off the road but not fully.
    EXPECT_FALSE(car->Stats().isFullyOffRoading);

    // Two metres up, the car can't fall back to the ground within three frames, so its wheels
    // touch nothing.
    car->Transform().Translate(Vector3::up * 2);
    RunFrames(3);
    EXPECT_EQ(wheel.CurrentGroundIndex(), -1);
    EXPECT_EQ(car->Stats().groundIndex, -1);
    EXPECT_FALSE(wheel.IsOffRoading());
}

TEST_F(WheelTest, HeaviestLayerOfATerrainIsTheGround) {
    const auto data = host::Create<host::TerrainData>(Vector3{40, 1, 40});
    // The terrain starts at x = -20, so its local x of 20 is the world's 0, the middle of the car.
    // At local x = 10, layer 0 gets 0.7 and layer 1 gets 0.3; beyond 20 they swap.
    data->Paint({{"Left"}, {"Right"}}, 80, 80,
                [](int layer, float x, float) { return (x > 20) == (layer == 1) ? 0.7f : 0.3f; });
    host::Ref<VehicleGroundMapper> mapper;
    host::Assemble([&] {
        const auto field = host::SceneObject::Create("Field");
        field->Transform().SetPosition({-20, 1, -20});
        host::Terrain::AddTo(*field, data, nullptr);
        mapper = field->AddComponent<VehicleGroundMapper>();
        // One entry per terrain layer, in the order they were painted. 99 lies past the end of the
        // ground list and is brought back to its last index, which the right wheel then reports.
        mapper->map = {Gravel, 99};
    });
    Spawn("Coupe", {0, 1, 0});

    EXPECT_EQ(FrontLeft().Instance->CurrentGroundIndex(), Gravel);
    EXPECT_EQ(FrontRight().Instance->CurrentGroundIndex(), std::ssize(Settings().Grounds()) - 1);
    EXPECT_EQ(FrontRight().Instance->ClampedCurrentGroundMapIndex(), 1);
    EXPECT_THAT(VehicleGroundMapper::GetTerrainSplatMapMix(*mapper->TerrainInstance(), {20, 1, 20}),
                testing::ElementsAre(0.3f, 0.7f));

    const float dryGrip = FrontLeft().Instance->SidewaysFrictionStiffness();
    // Wetness belongs to the map entry, not to the ground type, and at 1 the tire's wet multiplier
    // applies in full. The left wheel stands on entry 0.
    mapper->Map()[0].SetWetness(1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(FrontLeft().Instance->SidewaysFrictionStiffness(),
                    dryGrip * FrontLeft().Instance->TireCompound()->wetFrictionMultiplier);
}

TEST_F(WheelTest, FlatTireRunsOnItsGlowingRimUntilItIsRepaired) {
    Settings().rimEdgeEmissionColor = host::Color::red;
    Spawn();
    WheelModule& entry = RearLeft();
    VehicleWheel& wheel = *entry.Instance;
    // With the edge hidden by default, its renderer shows only while the flat tire exposes the
    // rim, and goes away again on repair.
    entry.SetHideRimEdgePerDefault(true);
    const float grip = wheel.ForwardFrictionStiffness();

    wheel.DamageWheel();
    for (int frame = 0; frame < 50; ++frame) {
        // The upward speed is checked on every frame, since a brief kick would be over by the end
        // of the loop.
        RunFrames(1);
        ASSERT_LT(car->Rigidbody()->Velocity().y, 0.1f) << "a puncture is no blast";
    }
    EXPECT_EQ(wheel.CurrentRadius(), wheel.RimRadius());
    EXPECT_FALSE(entry.Tire()->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(wheel.ForwardFrictionStiffness(), grip * Settings().Grounds()[Asphalt].DamagedWheelStiffness());

    BurnOut();
    RunSeconds(1);
    EXPECT_TRUE(entry.RimEdgeRenderer()->IsActiveAndEnabled());
    EXPECT_GT(entry.RimEdgeRenderer()->SharedMaterial()->Look().emission.r, 0.1f);

    wheel.RepairWheel();
    RunFrames(1);
    EXPECT_NEAR(wheel.CurrentRadius(), wheel.Radius(), 1e-4);
    EXPECT_TRUE(entry.Tire()->Owner().ActiveSelf());
    EXPECT_FALSE(entry.RimEdgeRenderer()->IsActiveAndEnabled());
}

TEST_F(WheelTest, WheelspinHeatsATireUntilItBurstsOnce) {
    // Raised far enough for the tire to burst within the 400 frames below.
    Settings().tireDamageIntensity = 200;
    Spawn();
    StartEngine();
    VehicleWheel& wheel = *RearLeft().Instance;
    BurnOut();
    RunSeconds(1.5);
    EXPECT_GT(wheel.TireTemperature(), 0);
    EXPECT_LT(wheel.TireTemperature(), wheel.AverageExtremumSlip()) << "too soon for smoke";

    int kicks = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const bool wasWhole = wheel.TireHealth() > 0;
        const float rise = car->Rigidbody()->Velocity().y;
        RunFrames(1);
        // A kick counts only in the frame where health reaches 0 from above and upward speed gains
        // over 0.2. Afterwards wasWhole is false, so a second count would need the tire to become
        // whole again.
        kicks += wasWhole && wheel.TireHealth() == 0 && car->Rigidbody()->Velocity().y > rise + 0.2f;
    }
    EXPECT_EQ(kicks, 1);
    EXPECT_EQ(wheel.TireTemperature(), 0);

    // Switching wheel health off also makes a burst tire whole, one frame later.
    Settings().useWheelHealth = false;
    RunFrames(1);
    EXPECT_EQ(wheel.TireHealth(), 1);
}

TEST_F(WheelTest, HardStopsHeatTheDiscsUntilTheyGlowAndTheyCoolAgain) {
    Spawn();
    VehicleWheel& wheel = *FrontLeft().Instance;
    const auto glow = [&] { return FrontLeft().BrakeDiscRenderer()->SharedMaterial()->Look().emission.r; };
    int stops = 0;
    // Repeats stops from 160 until the disc first glows. Ten stops without a glow end the loop
    // too, and then the check after it fails.
    for (; glow() == 0 && stops < 10; ++stops) {
        AccelerateTo(160);
        Press(Key::S);
        RunUntil([&] { return Speed() < 5; }, 10);
        Release(Key::S);
    }
    EXPECT_GT(glow(), 0);
    EXPECT_GT(wheel.BrakeTorqueLoss(), 0);

    RunSeconds(1);
    const float temperature = wheel.BrakeTemperature();
    RunSeconds(2);
    // Cooling takes 0.1 in two seconds, or 0.05 a second. At that rate the next 30 seconds could
    // remove 1.5, and the temperature halts at exactly 0.
    EXPECT_NEAR(temperature - wheel.BrakeTemperature(), 0.1f, 1e-3);
    RunSeconds(30);
    EXPECT_EQ(wheel.BrakeTemperature(), 0);
    EXPECT_LT(glow(), 0.01f);
}

TEST_F(WheelTest, ResetHoldsFullBrakeUntilThrottle) {
    Spawn();
    AccelerateTo(30);
    RunSeconds(0.5);
    Tap(Key::R);
    RunSeconds(1);
    // No brake key is held here: the reset itself keeps the rear brakes at full torque until the
    // throttle is used.
    EXPECT_EQ(RearLeft().Instance->Collider()->BrakeTorque(), car->Behaviour()->RearBrakes()->BrakeTorque());
    EXPECT_LT(AccelerateTo(10), 2);
}

TEST_F(WheelTest, AlignmentTurnsTiltsAndOffsetsTheWheels) {
    SuspensionModule& tuned = Tuning().frontSuspension;
    tuned.SetToe(2);
    tuned.SetCamber(-4);
    tuned.SetSideOffset(0.1f);
    Spawn();

    for (WheelModule* entry : {&FrontLeft(), &FrontRight()}) {
        // The side is a sign that mirrors the alignment: toe 2 steers a wheel of side 1 to -2
        // degrees and its opposite to 2, while the offset moves each 0.1 outwards.
        const auto side = static_cast<float>(entry->side);
        const host::WheelCollider& collider = *entry->Instance->Collider();
        EXPECT_NEAR(collider.SteerAngle(), -2 * side, 0.05f);
        EXPECT_NEAR(collider.Transform().LocalPosition().x, 0.1f * side, 1e-3);
        EXPECT_EQ(entry->Instance->CamberAngle(), 4 * side);
        EXPECT_NEAR(entry->Model()->Right().y, side * std::sin(4 * host::degreesToRadians), 2e-3);
    }

    car->FrontSuspension()->SetLengthStance(-1);
    RunFrames(1);
    EXPECT_NEAR(FrontLeft().Instance->Collider()->SuspensionDistance(), 0.05f, 1e-6);
}

TEST_F(WheelTest, EditingPreviewsTheAlignmentAndOutlinesTheWheel) {
    Spawn();
    host::Application::SetPlaying(false);
    car->FrontSuspension()->SetToe(99);
    // No frame has run since the setter, so it must move the model itself. The 99 is held to the
    // maximum toe angle.
    EXPECT_NEAR(FrontLeft().Model()->EulerAngles().y, Settings().maximumToeAngle, 0.01f);

    VehicleWheel& wheel = *FrontLeft().Instance;
    wheel.DrawGizmosSelected();
    ASSERT_FALSE(host::DebugLines::All().empty());
    EXPECT_NEAR(Distance(host::DebugLines::All()[0].to, wheel.Transform().Position()), wheel.Radius(), 1e-4);
}

TEST_F(WheelTest, SizeIsMeasuredFromTheModelAndTheModelStretchedToTheWidth) {
    Spawn("Coupe", {}, 40);
    VehicleWheel& wheel = *FrontLeft().Instance;
    const content::AxleTuning& axle = Tuning().axles.front();
    EXPECT_NEAR(wheel.Radius(), axle.wheelRadius, 1e-3);
    EXPECT_NEAR(wheel.Width(), axle.tireWidth, 1e-3);
    EXPECT_NEAR(wheel.RimRadius(), axle.RimRadius(), 1e-4);

    wheel.SetWidth(2 * wheel.Width());
    // The second restart must change nothing: a stretch applied on top of the first would give 4
    // instead of 2, and a collider made again would leave two.
    car->Restart();
    car->Restart();
    EXPECT_NEAR(FrontLeft().Tire()->LocalScale().x, 2, 1e-3);
    EXPECT_EQ(wheel.GetComponentsInChildren<host::WheelCollider>().size(), 1u);
}

TEST_F(WheelTest, CompoundIsFollowedByName) {
    Spawn();
    VehicleWheel& wheel = *FrontLeft().Instance;
    const auto* compound = wheel.TireCompound();
    const float grip = wheel.SidewaysFrictionStiffness();

    Settings().MoveTireCompound(wheel.TireCompoundIndex(), 0);
    EXPECT_EQ(wheel.TireCompound(), compound);
    EXPECT_EQ(wheel.TireCompoundIndex(), 0);

    Settings().RemoveTireCompound(0);
    // Once its compound is gone the wheel reports index -1, yet keeps the grip it last had instead
    // of losing it.
    RunFrames(2);
    EXPECT_EQ(wheel.TireCompoundIndex(), -1);
    EXPECT_EQ(wheel.SidewaysFrictionStiffness(), grip);
}

TEST_F(WheelTest, StrayWheelRefusesToRestart) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    Spawn();
    // Two separate failures: this wheel has no vehicle above it, while the next sits under the car
    // but belongs to none of its wheel modules.
    EXPECT_THAT([] { Make<VehicleWheel>("Spare")->Restart(); },
                ThrowsMessage<host::MissingObjectError>(HasSubstr("in parent! Vehicle Wheel instance \"Spare\"")));
    EXPECT_THAT([&] { Make<VehicleWheel>("Spare", car->Transform())->Restart(); },
                ThrowsMessage<host::MissingObjectError>(HasSubstr("No wheel module could be found")));
}

} // namespace
