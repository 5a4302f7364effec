/*
 * Holds what the generator's other steps share: the reporting of empty template arrays, the day
 * and night look, and the list of fields handed to the host. Operations nest, and the depth they
 * count decides when the list of reported arrays is forgotten. An array that many lots ask for is
 * therefore reported once, not once per lot.
 */
#include "city/generator/CityGenerator.h"

#include "city/daynight/DayNight.h"
#include "host/assets/Fields.h"
#include "host/scene/Scene.h"
#include "host/system/Console.h"

#include <fmt/format.h>

#include <algorithm>

namespace Carvik {

CityGenerator::Operation::Operation(CityGenerator& generator) : generator(generator) {
    ++generator.operationDepth;
}

CityGenerator::Operation::~Operation() {
    // Only the outermost operation clears the list. When GenerateCity calls GenerateStreets, the
    // depth goes from 1 to 2 or more and back to 1, so what the inner call reported stays known
    // until GenerateCity ends.
    if (--generator.operationDepth == 0)
        generator.reportedArrays.clear();
}

// Callers must skip their work on false, since they go on to draw an index below the array's size.
// `reportedArrays` keeps views and not copies of the names, so a name must outlive the operation.
bool CityGenerator::HasTemplates(const Templates& templates, std::string_view name) {
    if (!templates.empty())
        return true;
    if (std::ranges::find(reportedArrays, name) == reportedArrays.end()) {
        reportedArrays.push_back(name);
        host::Console::Error(fmt::format("The city generator has no templates in {}", name), Name());
    }
    return false;
}

void CityGenerator::ApplyDayNight() {
    if (const host::Ref<DayNight> dayNight = host::Scene::FindComponent<DayNight>())
        dayNight->ChangeMaterial();
}

// Only the root and the templates are passed on; counters, flags of used tiles and the downtown
// settings are not.
void CityGenerator::Describe(host::Fields& fields) {
    fields("cityMaker", cityMaker);
    fields("miniBorder", miniBorder);
    fields("smallBorder", smallBorder);
    fields("mediumBorder", mediumBorder);
    fields("largeBorder", largeBorder);
    fields("miniBorderFlat", miniBorderFlat);
    fields("smallBorderFlat", smallBorderFlat);
    fields("mediumBorderFlat", mediumBorderFlat);
    fields("largeBorderFlat", largeBorderFlat);
    fields("miniBorderWithExitOfCity", miniBorderWithExitOfCity);
    fields("smallBorderWithExitOfCity", smallBorderWithExitOfCity);
    fields("mediumBorderWithExitOfCity", mediumBorderWithExitOfCity);
    fields("largeBorderWithExitOfCity", largeBorderWithExitOfCity);
    fields("largeBlocks", largeBlocks);
    fields("bigLargeBlocks", bigLargeBlocks);
    fields("forward50", forward50);
    fields("forward100", forward100);
    fields("forward300", forward300);
    fields("forward400", forward400);
    fields("forwardLeft400", forwardLeft400);
    fields("forwardRight400", forwardRight400);
    fields("left200", left200);
    fields("right200", right200);
    fields("left300", left300);
    fields("right300", right300);
    fields("BB", BB);
    fields("BC", BC);
    fields("BR", BR);
    fields("DC", DC);
    fields("EB", EB);
    fields("EC", EC);
    fields("MB", MB);
    fields("BK", BK);
    fields("SB", SB);
    fields("BBS", BBS);
    fields("BCS", BCS);
}

} // namespace Carvik
