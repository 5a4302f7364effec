/*
 * Sets up trigger zones through a container, checks their names, shapes and scale, then drives a
 * car along z and reads what each zone did to it. New zones are boxes of ten metres around their
 * position, so one at z = 20 spans 15 to 25, and the distances in the driving tests follow from
 * that.
 */
#include "vehicle/zones/VehicleZonesContainer.h"

#include "host/audio/AudioListener.h"
#include "host/audio/AudioReverbZone.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/SphereCollider.h"
#include "support/MathMatchers.h"
#include "vehicle/VehicleTest.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

namespace {

using namespace Trevant::Base;
using host::Vector3;

class ZoneTest : public VehicleTest {
protected:
    // W stays pressed on return, so successive calls in a test need growing values of z. A missed
    // limit ends only this helper, and the caller goes on to its own checks.
    void DriveTo(float z) {
        Press(Key::W);
        ASSERT_LT(RunUntil([&] { return car->Transform().Position().z > z; }, 20), 20);
    }

    static float Health(const Trevant::Core::WheelList& wheels) { return wheels.front()->Instance->TireHealth(); }

    host::Ref<VehicleZonesContainer> zones = Make<VehicleZonesContainer>("Zones");
};

TEST_F(ZoneTest, NewZonesAreNumberedTriggerBoxesOfTenMetres) {
    // An inactive zone still counts: the next one gets number 001, counted from 000, and the total
    // is 2.
    zones->AddAIZone({}, Trevant::AI::AIZoneType::NOS)->Owner().SetActive(false);
    const auto fog = zones->AddWeatherZone({1, 2, 3}, WeatherZoneType::Fog);

    EXPECT_EQ(fog->Name(), "001_WeatherZone");
    EXPECT_EQ(zones->ZonesCount(), 2);
    EXPECT_EQ(fog->Type(), VehicleZone::ZoneType::Weather);
    EXPECT_EQ(fog->ContainerInstance(), zones);
    EXPECT_TRUE(fog->Collider()->IsTrigger());
    EXPECT_EQ(fog->Collider()->WorldBounds(), host::Bounds::FromSize({1, 2, 3}, {10, 10, 10}));

    // The type goes by the exact class, so even a subclass of a weather zone is Unknown.
    struct Derived : VehicleWeatherZone {};
    EXPECT_EQ(Make<Derived>()->Type(), VehicleZone::ZoneType::Unknown);
}

TEST_F(ZoneTest, ACollidersSizeMovesIntoTheScale) {
    const auto zone = Make<VehicleDamageZone>();
    zone->BoxCollider()->SetSize({2, 1, 1});
    EXPECT_EQ(zone->BoxCollider()->Size(), Vector3::one);
    EXPECT_EQ(zone->SphereRadius(), 0);

    zone->SetShape(ZoneShape::Sphere);
    EXPECT_FALSE(zone->BoxCollider());
    EXPECT_EQ(zone->GetComponents<host::Collider>().size(), 1u);
    zone->SphereCollider()->SetRadius(3);
    // Radius 3 multiplies the scale {2, 1, 1} to {6, 3, 3}, and the longest axis sets the sphere's
    // radius, 6.
    EXPECT_EQ(zone->SphereRadius(), 6);
    EXPECT_THAT(zone->Transform().LocalScale(), IsNear({6, 3, 3}));

    const auto collider = zone->Collider();
    host::DestroyNow(zone);
    RunFrames(1);
    EXPECT_FALSE(collider);
}

TEST_F(ZoneTest, WeatherFlagsFollowTheVehicleThroughTheZones) {
    zones->AddWeatherZone({0, 0, 20}, WeatherZoneType::Fog);
    const auto darkness = zones->AddWeatherZone({0, 0, 50}, WeatherZoneType::Darkness);
    Spawn();
    StartEngine();
    const auto flags = [&] { return std::pair{car->Stats().inFogWeatherZone, car->Stats().inDarknessWeatherZone}; };

    DriveTo(20);
    EXPECT_EQ(flags(), std::pair(true, false));
    DriveTo(35);
    EXPECT_EQ(flags(), std::pair(false, false));
    DriveTo(48);
    EXPECT_EQ(flags(), std::pair(false, true));
    // The car is still inside, so the flag must clear without the vehicle ever driving out.
    host::DestroyNow(darkness);
    RunFrames(1);
    EXPECT_EQ(flags(), std::pair(false, false));
}

TEST_F(ZoneTest, TiresArePuncturedAndRepairedAsEachRollsIn) {
    zones->AddDamageZone({0, 0, 20}, DamageZoneType::Wheel);
    zones->AddDamageZone({0, 0, 40}, DamageZoneType::RepairVehicle);
    Spawn();
    StartEngine();

    // The zone begins at 15, where the car's origin now is: the front wheels are past the edge and
    // the rear ones still short of it.
    DriveTo(15);
    EXPECT_EQ(Health(car->FrontWheels()), 0);
    EXPECT_GT(Health(car->RearWheels()), 0.9f);
    DriveTo(30);
    EXPECT_EQ(Health(car->RearWheels()), 0);
    DriveTo(40);
    EXPECT_EQ(Health(car->FrontWheels()), 1);
    EXPECT_EQ(Health(car->RearWheels()), 1);
}

TEST_F(ZoneTest, ABoxsReverbReachesTheListenersSideOfIt) {
    const auto deaf = zones->AddAudioZone({}, AudioZoneType::Reverb);
    // Without a listener in the world a reverb zone does not awaken.
    EXPECT_FALSE(deaf->Awaken());
    deaf->SetMaxZoneDistanceMultiplier(0);
    EXPECT_EQ(deaf->ReverbZone()->MaxDistance(), 5);

    const auto listener = Make<host::AudioListener>();
    Make<VehicleZonesContainer>(); // any component of the package takes note of the listener
    const auto zone = zones->AddAudioZone({}, AudioZoneType::Reverb);
    zone->Transform().SetLocalScale({20, 20, 20});
    // Half the side of 20 caps the radius: a listener 30 away gets 10, one at 4 inside the box
    // gets 4. The outer distance is a quarter more, 12.5 and 5.
    for (const auto& [distance, radius] : {std::pair{30.0f, 10.0f}, {4.0f, 4.0f}}) {
        listener->Transform().SetPosition({distance, 0, 0});
        RunFrames(1);
        EXPECT_NEAR(zone->ReverbZone()->MinDistance(), radius, 1e-3f);
        EXPECT_NEAR(zone->ReverbZone()->MaxDistance(), 1.25f * radius, 1e-3f);
    }
}

} // namespace
