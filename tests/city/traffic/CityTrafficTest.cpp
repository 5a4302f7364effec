/*
 * Drives a whole city for 40 simulated seconds under each hand of traffic and judges it by what
 * the cars do. Twice a second the test passes the cars to Observe, which fits them with a
 * CrashDetector and adds to the shared tally; the limits are checked at the end.
 */
#include "city/traffic/CarvikWaypointsContainer.h"
#include "city/traffic/TrafficCar.h"
#include "city/traffic/TrafficSystem.h"
#include "content/city/City.h"
#include "content/city/Traffic.h"
#include "content/scenes/Scenes.h"
#include "host/physics/Contact.h"
#include "support/WorldTest.h"

namespace {

using Carvik::TrafficCar;
using host::Scene;
using host::Vector3;

// The failure it adds is not fatal, so the run goes on and later contacts are reported too.
class CrashDetector final : public host::Script {
    void OnContactEnter(const host::Contact& contact) override {
        ADD_FAILURE() << Name() << " ran into " << contact.transform->Name() << " at " << host::Time::Now() << " s";
    }
};

class CityTrafficTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    struct Tally {
        int atRed = 0;
        int carefulTurns = 0;
        float topSpeed = 0;
        float widestStray = 0;
    };

    // Cars come and go during the run, so each look fits the newcomers; a car that has its
    // detector keeps it.
    void Observe(TrafficCar& car) {
        car.Owner().GetOrAddComponent<CrashDetector>();
        // Counts sightings, not cars: one car seen waiting in three looks adds three.
        tally.atRed += car.status == TrafficCar::StatusCar::stoppedAtTrafficLights;
        tally.carefulTurns += car.nodeSteerCarefully;
        tally.topSpeed = host::Max(tally.topSpeed, car.GetSpeed());

        // Before node 2 a car may still be coming out of its turn.
        if (car.currentNode >= 2) {
            const Vector3 last = car.atualWayScript->Node(car.sideAtual, car.currentNode - 1);
            // Removes the part along the lane and leaves the sideways offset: 7 m on and 1 m aside
            // gives 1.
            const Vector3 stray = ProjectOnPlane(car.Transform().Position() - last, car.GetNodePosition() - last);
            tally.widestStray = host::Max(tally.widestStray, stray.Magnitude());
        }
    }

    Tally tally;
};

TEST_P(CityTrafficTest, CarsKeepTheirLanesObeyTheSignalsAndTouchNothing) {
    content::Prepare();
    world->LoadScene([] {
        content::AddCity();
        content::AddTraffic(host::SceneObject::Create("Player")->Transform(), GetParam());
    });

    // Starts at the upper limit so that the first look can only lower it.
    std::size_t fewestCars = 50;
    for (int look = 0; look < 80; ++look) {
        RunSeconds(0.5);
        const auto cars = Scene::FindComponents<TrafficCar>();
        fewestCars = std::min(fewestCars, cars.size());
        EXPECT_LE(cars.size(), 50u);
        for (const auto& car : cars)
            Observe(*car);
    }

    for (const auto& way : Scene::FindComponents<Carvik::CarvikWaypointsContainer>())
        EXPECT_FALSE(way->bloked);
    EXPECT_GE(fewestCars, 10u);
    EXPECT_GT(tally.atRed, 0);
    EXPECT_GT(tally.carefulTurns, 0);
    EXPECT_NEAR(tally.topSpeed, 30, 1);
    EXPECT_LT(tally.widestStray, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(BothHands, CityTrafficTest, testing::Values(0, 1));

} // namespace
