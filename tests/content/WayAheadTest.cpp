#include "content/city/WayAhead.h"

#include "city/traffic/RoadsTest.h"
#include "content/city/TrafficCars.h"
#include "content/scenes/Scenes.h"
#include "content/vehicles/Vehicles.h"
#include "host/physics/Contact.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Templates.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

namespace {

using Carvik::TrafficCar;
using host::Vector3;

constexpr float crossingSpeed = 49; // km/h

/// Holds its vehicle to a steady speed straight ahead, as a player would who does not expect anyone to pull out.
class SteadyDriver final : public host::Script {
    void OnPhysicsStep() override {
        const auto body = GetComponent<host::RigidBody>();
        body->SetVelocity(Transform().Forward() * (crossingSpeed / 3.6f) + Vector3::up * body->Velocity().y);
    }

    // A blow on the flank pushes the vehicle across itself.
    void OnContactEnter(const host::Contact& contact) override {
        const Vector3 push = Transform().InverseTransformDirection(contact.points.front().normal);
        if (contact.transform->GetComponent<TrafficCar>() && std::abs(push.x) > std::abs(push.z))
            sideHits.push_back(host::Time::Now());
    }

public:
    std::vector<double> sideHits; // s
};

class WayAheadTest : public RoadsTest, public testing::WithParamInterface<float> {
protected:
    WayAheadTest() { content::Prepare(); }
};

// A car comes up the road from the south to turn either way into the road that the player crosses the junction on, and
// the player comes by at a range of moments: from one at which the car would have hit the player's flank as it pulled
// out, to one at which it has long turned.
TEST_P(WayAheadTest, ATrafficCarWaitsForThePlayerToCrossRatherThanDriveIntoItsSide) {
    const Way south = AddArm(Vector3::back);
    AddArm(Vector3::left);
    AddArm(Vector3::right);
    Link();
    for (const Way& way : host::Scene::FindComponents<Carvik::CarvikWaypointsContainer>())
        way->bloked = false;

    const auto model = content::MakeTrafficCars().front();
    const auto car =
        host::Spawn(*model, south->AvanceNode(0, 0, 150), south->NodeRotation(0, 0))->GetComponent<TrafficCar>();
    car->atualWay = south->Transform();
    car->sideAtual = 0;
    car->currentNode = 1;

    Trevant::VehicleManager::GetOrCreateInstance();
    const auto player = content::SpawnVehicle("Coupe", {-GetParam(), 0, -2.5f}, 90);
    content::AddWayAhead(player->Owner());
    const auto driver = player->Owner().AddComponent<SteadyDriver>();

    RunUntil([&] { return player->Transform().Position().x > 40; }, 30);
    EXPECT_THAT(driver->sideHits, testing::IsEmpty());
    RunSeconds(10);
    EXPECT_FALSE(car->atualWay == &south->Transform()) << "and then it goes";
}

INSTANTIATE_TEST_SUITE_P(Moments, WayAheadTest, testing::Range(100.f, 170.f, 5.f));

} // namespace
