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

/// How near the corners of one body's box come to the other's, on the level; 0 where they overlap.
float Gap(const host::Transform& one, const host::Bounds& oneBox, const host::Transform& other,
          const host::Bounds& otherBox) {
    float gap = std::numeric_limits<float>::infinity();
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            const Vector3 corner = oneBox.center + Vector3{x * oneBox.extents.x, 0, z * oneBox.extents.z};
            Vector3 there = other.InverseTransformPoint(one.TransformPoint(corner));
            there.y = otherBox.center.y;
            gap = std::min(gap, std::sqrt(otherBox.SqrDistance(there)));
        }
    return gap;
}

enum class Turn { Left, Right };

class WayAheadTest : public RoadsTest {
protected:
    WayAheadTest() { content::Prepare(); }
};

class WayAheadMomentTest : public WayAheadTest, public testing::WithParamInterface<std::tuple<Turn, float>> {};

// A car comes up the road from the south to turn into the road that the player crosses the junction on: to the right,
// into the player's own lane, or to the left, across it. The player comes by at a range of moments: from one at which
// the car would have hit the player's flank as it pulled out, to one at which it turns before the player comes. A car
// that waits for the player stands clear of its side.
TEST_P(WayAheadMomentTest, ATrafficCarWaitsForThePlayerToCrossRatherThanDriveIntoItsSide) {
    const auto [turn, start] = GetParam();
    const Way south = AddArm(Vector3::back);
    AddArm(turn == Turn::Left ? Vector3::left : Vector3::right);
    Link();
    for (const Way& way : host::Scene::FindComponents<Carvik::CarvikWaypointsContainer>())
        way->bloked = false;

    const auto model = content::MakeTrafficCars().front();
    const auto car =
        host::Spawn(*model, south->AvanceNode(0, 0, 150), south->NodeRotation(0, 0))->GetComponent<TrafficCar>();
    car->atualWay = south->Transform();
    car->sideAtual = 0;
    car->currentNode = 1;
    const host::Bounds carBox{car->GetComponent<host::BoxCollider>()->Center(),
                              car->GetComponent<host::BoxCollider>()->Size() / 2};

    Trevant::VehicleManager::GetOrCreateInstance();
    const auto player = content::SpawnVehicle("Coupe", {-start, 0, -2.5f}, 90);
    content::AddWayAhead(player->Owner());
    const auto driver = player->Owner().AddComponent<SteadyDriver>();

    float nearest = std::numeric_limits<float>::infinity(); // m, while the car is at a slant to the player
    RunUntil(
        [&] {
            if (Angle(car->Transform().Forward(), player->Transform().Forward()) > 20) {
                const host::Bounds& playerBox = player->Bounds();
                nearest = std::min({nearest, Gap(car->Transform(), carBox, player->Transform(), playerBox),
                                    Gap(player->Transform(), playerBox, car->Transform(), carBox)});
            }
            return player->Transform().Position().x > 30;
        },
        30);
    EXPECT_THAT(driver->sideHits, testing::IsEmpty());
    EXPECT_GT(nearest, 0.75f);
    host::DestroyNow(player->Owner()); // it has driven on
    const auto away = [&] { return std::abs(car->Transform().Position().x) > 30; };
    EXPECT_LT(RunUntil(away, 10), 10) << "and then it goes";
}

INSTANTIATE_TEST_SUITE_P(Moments, WayAheadMomentTest,
                         testing::Combine(testing::Values(Turn::Left, Turn::Right), testing::Range(100.f, 190.f, 1.f)),
                         [](const auto& info) {
                             const bool left = std::get<Turn>(info.param) == Turn::Left;
                             return fmt::format("{}At{}m", left ? "Left" : "Right", std::get<float>(info.param));
                         });

// Traffic that has the green crosses before a player who has the red, rather than stand in the crossing for it; a
// trigger of any other kind on the way does not end the box.
TEST_F(WayAheadTest, EndsAtARedSignalsStopLine) {
    const auto zone = AddBox("Zone", {20, 1, -2.5f}, {1, 2, 3});
    const auto stop = AddBox("Stop", {40, 1, -2.5f}, {0.5f, 2, 3});
    zone->SetTrigger(true);
    stop->SetTrigger(true);

    Trevant::VehicleManager::GetOrCreateInstance();
    const auto player = content::SpawnVehicle("Coupe", {0, 0, -2.5f}, 90);
    content::AddWayAhead(player->Owner());
    player->Owner().AddComponent<SteadyDriver>();
    RunSeconds(1);
    const auto box = host::Scene::Find(player->Owner().Name() + " way ahead")->GetComponent<host::BoxCollider>();
    const auto farEnd = [&] { return box->Transform().Position().x + box->Size().z / 2; };
    EXPECT_NEAR(farEnd(), 39.75f, 0.05f);
    stop->Owner().SetActive(false);
    RunFrames(1);
    const float nose = player->Transform().TransformPoint({0, 0, player->Bounds().Max().z}).x;
    EXPECT_NEAR(farEnd() - nose, 6 * crossingSpeed / 3.6f, 0.5f) << "on the green";
}

} // namespace
