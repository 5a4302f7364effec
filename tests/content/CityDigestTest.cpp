#include "content/city/CityDigest.h"

#include "content/scenes/CityScene.h"
#include "content/scenes/Scenes.h"

#include "city/traffic/TrafficCar.h"
#include "host/math/Random.h"
#include "support/WorldTest.h"

namespace {

using CityDigestTest = WorldTest;

// A seed builds the same city with every compiler and on every processor: the same buildings, trees and traffic cars
// in the same places. These were taken from a build for x86-64 and hold for one for 64-bit Arm. A build that makes two
// draws of one expression in another order, or that draws differently, builds another city and fails here.
TEST_F(CityDigestTest, EachSeedBuildsItsOwnCityOnEveryBuild) {
    const struct {
        std::uint64_t seed;
        const char* summary;
    } cities[] = {
        {1, "2 tiles, 195 buildings, 2429 models, 19 traffic cars; digest c722cc5677d08e36"},
        {3, "2 tiles, 211 buildings, 2445 models, 19 traffic cars; digest 4d65f79cd215184d"},
    };
    for (const auto& [seed, summary] : cities) {
        SCOPED_TRACE(seed);
        NewWorld();
        host::Random::Seed(seed);
        content::Prepare();
        host::Assemble(content::BuildCityScene);
        RunUntil([] { return bool{host::Scene::FindComponent<Carvik::TrafficCar>()}; }, 1, 1.0 / 60);
        EXPECT_EQ(content::DigestCity().Summary(), summary);
        TakeInfos();
    }
}

} // namespace
