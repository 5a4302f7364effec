/*
 * Drives a spawned car and checks what its cockpit shows: needles, dashboard lamps, and a driver
 * whose hands and feet are held to pivots by inverse kinematics. Most tests act through keys or
 * setters, let simulated time pass, and then compare transforms, material colours or animator
 * goals with the car's own figures. The fixture's helpers reach through the car, so Spawn has to
 * come before them. The gauge test needs no car and builds a needle by hand.
 */
#include "content/meshes/Models.h"
#include "vehicle/VehicleTest.h"
#include "vehicle/camera/VehicleFollowerPivot.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/cockpit/DriverIKModule.h"
#include "vehicle/cockpit/InteriorModule.h"
#include "vehicle/cockpit/VehicleDriver.h"
#include "vehicle/cockpit/VehicleIKPivot.h"

#include "host/animation/Animator.h"
#include "host/graphics/MeshRenderer.h"

namespace {

using host::Color;
using host::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using Trevant::Core::InteriorModule;
using Trevant::IK::VehicleDriver;

class CockpitTest : public VehicleTest {
protected:
    InteriorModule& Cockpit() const { return *car->Interior(); }
    Vehicle::DriverIKModule& Rig() const { return *car->DriverIK(); }

    static Color GlowOf(const InteriorModule::LightModule& lamp) {
        // The lamp's colour is read from the shared material, the same one a test changes when it
        // sets a colour beforehand.
        return lamp.renderer->SharedMaterial()->Look().emission;
    }

    /// How far a part of the driver is from a pivot.
    float Gap(std::string_view part, const Vehicle::DriverIKModule::Pivot& pivot) const {
        for (const auto& joint : Rig().Driver()->GetComponentsInChildren<host::Transform>()) {
            if (joint->Name() == part)
                return host::Distance(joint->Position(), pivot->Transform().Position());
        }
        // A part that is not found counts as infinitely far away, so a wrong name fails the
        // distance check instead of passing it.
        return host::infinity;
    }
};

TEST_F(CockpitTest, NeedlesFollowAndRestartsKeepTheirRest) {
    Spawn();
    // Repeating the run shows that a restart brings the needle back to its rest angle. An offset
    // left over from one run would add up in the next.
    for (int run = 0; run < 3; ++run) {
        EXPECT_NEAR(Cockpit().SpeedNeedle().LocalAngle(), 0, 0.5f);
        AccelerateTo(60);
        const auto expect = [](const InteriorModule::ComponentModule& gauge, float share) {
            // The expected angle is a plain share of the target angle, which holds for needles
            // that start at 0. DeltaAngle compares around the circle, so 359 and -1 count as
            // equal.
            EXPECT_NEAR(host::DeltaAngle(gauge.LocalAngle(), gauge.TargetAngle() * share), 0, 0.01f);
        };
        expect(Cockpit().SpeedNeedle(), car->Stats().averageMotorWheelsSpeed / car->TopSpeed());
        expect(Cockpit().RPMNeedle(), car->Stats().engineRPM / car->Engine()->MaximumRPM());
        expect(Cockpit().FuelNeedle(), car->Stats().fuelTank / Cockpit().FuelNeedle().Target());
        car->Restart();
    }
}

TEST_F(CockpitTest, GaugeRunsPastItsScaleAndSurvivesAnEmptyOne) {
    InteriorModule::ComponentModule gauge;
    gauge.transform = content::AddObject("Needle", nullptr, {}, {0, 10, 0})->Transform();
    gauge.rotationAxis = Utilities::Utility::Axis3::Y;
    gauge.SetStartAngle(-120);
    gauge.SetTargetAngle(120);
    gauge.Restart();

    // The angle is start + value / scale * (target - start), added to the 10 degrees the needle
    // was mounted with. So 4000 of 8000 gives -120 + 120 + 10 = 10, and 9000 of 8000 gives -120 +
    // 270 + 10 = 160 with no stop at full scale. A scale of 0 leaves the needle at its start, -120
    // + 10 = -110.
    for (const auto& [value, scale, angle] : {std::array{4000, 8000, 10}, {9000, 8000, 160}, {500, 0, -110}}) {
        gauge.Show(value, scale);
        EXPECT_NEAR(gauge.LocalAngle(), angle, 0.01f);
    }
    gauge.overrideTarget = true;
    gauge.SetTarget(0);
    // The gauge's own target now replaces the 8000 passed in, which would have given about -110.
    // Even with that target set to 0, a value of 1 reads as full scale, 120 + 10.
    gauge.Show(1, 8000);
    EXPECT_NEAR(gauge.LocalAngle(), 130, 0.01f);
}

TEST_F(CockpitTest, DashboardLampsKeepTheirColourUntilFirstLit) {
    Spawn();
    Cockpit().IndicatorRight().renderer->SharedMaterial()->Look().emission = Color::gray;
    StartEngine();
    Tap(Key::Z);
    EXPECT_EQ(GlowOf(Cockpit().IndicatorLeft()), Cockpit().IndicatorLeft().emissionColor);
    // Half a second later the indicator is in the dark part of its blink and has been set to
    // black. The right one was never lit and must keep the gray it was given.
    RunSeconds(0.5);
    EXPECT_EQ(GlowOf(Cockpit().IndicatorLeft()), Color::black);
    EXPECT_EQ(GlowOf(Cockpit().IndicatorRight()), Color::gray);

    Press(Key::Space);
    RunSeconds(0.3);
    EXPECT_EQ(GlowOf(Cockpit().Handbrake()), Cockpit().Handbrake().emissionColor);
}

TEST_F(CockpitTest, PartOutsideTheChassisIsAnIssue) {
    Spawn();
    EXPECT_FALSE(car->Problems().HasIssues());
    Cockpit().RPMNeedle().transform->SetParent(car->Transform());
    EXPECT_TRUE(car->Problems().HasIssues());
    Settings().useInterior = false;
    EXPECT_FALSE(car->Problems().HasInteriorIssues());
}

TEST_F(CockpitTest, HandsStayOnAWheelThatTurnsTheWayTheCarDoes) {
    for (const char* name : {"Coupe", "Hatchback", "TowTruck"}) {
        SCOPED_TRACE(name);
        NewWorld();
        Spawn(name);
        // The animator has to be on the wheel before driving starts, as its "Angle" value is read
        // at the end.
        const auto wheelAnimator = Cockpit().SteeringWheel().transform->Owner().AddComponent<host::Animator>();
        AccelerateTo(20);

        Press(Key::D);
        const auto furthestLimb = [&] {
            return std::max({Gap("LeftHand", Rig().LeftHandSteeringWheelPivot()),
                             Gap("RightHand", Rig().RightHandSteeringWheelPivot()),
                             Gap("LeftFoot", Rig().LeftFootPivot()), Gap("RightFoot", Rig().RightFootPivot())});
        };
        // The largest of the four gaps is watched over the whole turn, so one limb slipping for a
        // moment is enough to fail.
        EXPECT_LT(Peak(furthestLimb, 1), 0.002f);
        EXPECT_GT(Heading(), 5);
        // Small gaps alone would also be met by a wheel that stands still. Turning right must
        // raise the left hand's pivot above the right one.
        EXPECT_GT(Rig().LeftHandSteeringWheelPivot()->Transform().Position().y,
                  Rig().RightHandSteeringWheelPivot()->Transform().Position().y + 0.1f);
        EXPECT_LT(wheelAnimator->GetFloat("Angle"), -30);
    }
}

TEST_F(CockpitTest, DriverLooksAheadAndPinsOnlyWholePairs) {
    Spawn();
    VehicleDriver& driver = *Rig().Driver();
    driver.SetLookAtPositionHeight(0.5f);
    // Hands are pinned as a pair: without the right pivot the left hand's weight drops to 0 as
    // well, while the feet keep theirs.
    Rig().SetRightHandSteeringWheelPivot(nullptr);
    RunFrames(1);

    const host::Animator& animator = *driver.Animation().Animator();
    // The driver looks at a point 2 units beyond the front of the bounds. A height of 0.5 puts it
    // level with their centre, so no vertical offset is added here.
    const Vector3 ahead = car->Bounds().center + Vector3::forward * (car->Bounds().extents.z + 2);
    EXPECT_LT(host::Distance(animator.LookAtPosition(), car->Transform().TransformPoint(ahead)), 1e-4f);
    EXPECT_EQ(animator.Goal(host::Limb::LeftHand).positionWeight, 0);
    EXPECT_EQ(animator.Goal(host::Limb::LeftFoot).positionWeight, 1);
}

TEST_F(CockpitTest, DriversComeAndGo) {
    Spawn();
    const auto first = Rig().Driver();
    Rig().SetDriver(nullptr);
    EXPECT_FALSE(first->Transform().Parent());
    Rig().SetDriver(nullptr);

    // With the holder object gone, setting a driver has to create a new one under the same name.
    host::DestroyNow(car->Transform().Find("Driver")->Owner());
    const auto second = Make<VehicleDriver>("Sam");
    Rig().SetDriver(second);
    EXPECT_EQ(second->Transform().Parent(), car->Transform().Find("Driver"));
    EXPECT_TRUE(second->Problems().DisableDriverOnWarnings());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("The Sam's Vehicle Driver component has been disabled!")));
    EXPECT_FALSE(first->Problems().DisableDriverOnErrors());

    // The rig finds its driver through the hierarchy, so detaching the object is enough to leave
    // the seat empty.
    second->Transform().SetParent(nullptr);
    EXPECT_FALSE(Rig().Driver());

    const auto eyes = Rig().FPSFollowerPivot();
    Rig().SetFPSFollowerPivot(Make<Trevant::Base::VehicleFollowerPivot>());
    // A pivot that is not part of the car is refused and the earlier one stays. Testing eyes first
    // keeps two null pointers from passing as equal.
    EXPECT_TRUE(eyes && Rig().FPSFollowerPivot() == eyes);
}

} // namespace
