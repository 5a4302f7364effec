/*
 * Draws random template indices until one is accepted, and accepts more heavily used ones as the
 * draws add up. The caller raises the counters, not `Draw`.
 */
#include "city/generator/BuildingStock.h"

#include "host/math/Random.h"
#include "host/system/Console.h"

#include <fmt/format.h>

namespace Carvik {

BuildingStock::BuildingStock(std::string_view name, const std::vector<host::Ref<host::SceneObject>>& templates,
                             std::vector<int>& counters, Patience patience)
    : name(name), templates(templates), counters(counters), patience(patience) {
    counters.resize(templates.size());
}

int BuildingStock::Draw() {
    int index = 0;
    do {
        index = DrawUnmarked();
        ++draws;
    } while (!Accepts(counters[index]));
    return index;
}

void BuildingStock::SkipMarked(std::span<const int> unfitMarks, SkipLimit limit) {
    marks = unfitMarks;
    skipLimit = limit;
}

void BuildingStock::ReportUnmeasured(int index) const {
    host::Console::Warning(fmt::format("Error: {}: {}", name, index));
}

int BuildingStock::DrawUnmarked() {
    constexpr int mostTries = 2000;

    if (skipLimit == SkipLimit::EachDraw)
        tries = 0;
    int index = 0;
    // Once the tries run out, the next index is taken even if marked. Under `InAll` the tries are
    // never reset, so from then on every draw takes its first index.
    do {
        index = host::Random::Range(0, static_cast<int>(templates.size()));
        ++tries;
    } while (index < std::ssize(marks) && marks[index] != 0 && tries < mostTries);
    return index;
}

// With `usual`, a template used twice is accepted from draw 151. From draw 251 any count passes,
// even `retired`, so `Draw` always ends.
bool BuildingStock::Accepts(int uses) const {
    return uses == 0 || (uses == 1 && draws >= patience.once) || (uses == 2 && draws >= patience.twice) ||
           (uses == 3 && draws >= patience.thrice) || draws >= patience.always;
}

} // namespace Carvik
