/*
 * Rebuilds the sample city while it runs and checks that the traffic cars vanish with the old
 * streets, then return once buildings and a traffic system are added to the new ones.
 */
#include "content/scenes/CitySamples.h"

#include "content/scenes/Scenes.h"

#include "city/samples/RunTimeSample.h"
#include "city/traffic/TrafficCar.h"
#include "city/traffic/TrafficSystem.h"
#include "support/WorldTest.h"

using namespace host;
using testing::ElementsAre;

namespace {

using CitySampleTest = WorldTest;

TEST_F(CitySampleTest, TrafficGoesWithTheOldStreetsAndComesBackOnTheNew) {
    content::Prepare();
    Assemble(content::BuildCitySample);
    const auto sample = Scene::FindComponent<Carvik::RunTimeSample>();
    const auto cars = [] { return Scene::FindComponents<Carvik::TrafficCar>().size(); };
    RunSeconds(1.5);
    // Without cars at this point, the zero after the rebuild would prove nothing.
    ASSERT_GT(cars(), 0u);

    sample->GenerateCityAtRuntime(1);
    RunSeconds(6);
    EXPECT_EQ(cars(), 0u);

    // From the air every spawn point is in sight, and so stays empty.
    Scene::Find("Camera")->Transform().SetPosition({-30, 2, -11});
    sample->GenerateBuildings();
    sample->RightHand(false);
    sample->AddTrafficSystem();
    RunSeconds(6);
    EXPECT_GT(cars(), 0u);
    EXPECT_EQ(Scene::FindComponent<Carvik::TrafficSystem>()->trafficLightHand, 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Move the camera to the streets so that vehicles are generated around it"));

    // With the system gone from the scene, adding it again must fail with exactly this one error.
    DestroyNow(Scene::FindComponent<Carvik::TrafficSystem>());
    sample->AddTrafficSystem();
    EXPECT_THAT(TakeErrors(), ElementsAre("Traffic System prefab not found in Hierarchy"));
}

} // namespace
