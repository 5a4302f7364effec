// Prints the digest of the city that the city scene generates for a seed, as the game's own run with that seed does:
// velmo-city-digest [SEED] [--lines]. Two builds that print different digests built different cities; --lines
// prints what the digest is made of, so that the two can be compared line by line.

#include "content/city/CityDigest.h"
#include "content/scenes/CityScene.h"
#include "content/scenes/Scenes.h"

#include "city/traffic/TrafficCar.h"

#include "host/math/Random.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "host/system/Console.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

int main(int argumentCount, char** arguments) {
    std::uint64_t seed = 1;
    bool lines = false;
    for (int i = 1; i < argumentCount; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--lines") {
            lines = true;
            continue;
        }
        const char* const end = argument.data() + argument.size();
        if (const auto [stop, error] = std::from_chars(argument.data(), end, seed);
            error != std::errc{} || stop != end) {
            std::cerr << "Usage: velmo-city-digest [SEED] [--lines]\n";
            return EXIT_FAILURE;
        }
    }

    try {
        host::Random::Seed(seed);
        host::World world;
        world.BeforeFirstScene(content::Prepare);
        world.LoadScene(content::BuildCityScene);
        // The traffic fills the streets at its first pass; the digest is taken before the cars have moved.
        constexpr double frameTime = 1.0 / 60;
        for (int frame = 0; frame < 60 && !host::Scene::FindComponent<Carvik::TrafficCar>(); ++frame)
            world.Frame(frameTime);
        const content::CityDigest digest = content::DigestCity();
        if (lines)
            for (const std::string& line : digest.lines)
                std::cout << line << '\n';
        std::cout << "seed " << seed << ": " << digest.Summary() << '\n';
    } catch (const std::exception&) {
        host::Console::Exception("velmo-city-digest");
    }
    return host::Console::Count(host::Console::Level::Error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
