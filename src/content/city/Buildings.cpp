/*
 * Builds the template buildings and stores them in the generator's arrays. Tables of names,
 * architects and sizes drive three builders: StreetTemplates makes one building for each width,
 * BlockTemplates one for each variant, and EndTemplates sets several side by side in one. Each
 * template gets a BuildingSite of its own, while all share one set of painted Facades, whose day
 * and night materials are returned at the end. The arrays are assigned rather than appended to, so
 * a second call replaces their contents.
 */
#include "content/city/Buildings.h"

#include "content/city/buildings/WholeBlocks.h"
#include "content/meshes/Models.h"

#include "city/generator/CityGenerator.h"

#include <fmt/format.h>

namespace content {

using namespace host;

namespace {

using Templates = std::vector<Ref<SceneObject>>;

/// Buildings of one kind, one for each width.
struct Range {
    const char* name;
    Architect architect;
    // For Lot::Through this goes into the template's name only, since Build hands BuildBackToBack
    // just the width.
    float depth;               // m
    std::vector<float> widths; // m
};

enum class Lot { Row, Slope, Corner, Through };

void Build(BuildingSite& site, Lot lot, const Range& range, float width) {
    constexpr float footing = 4.0f; // m that a building on a slope reaches into the ground

    if (lot == Lot::Through)
        return BuildBackToBack(site, width, range.architect);
    const Plot plot{width, range.depth, lot == Lot::Corner, lot != Lot::Corner};
    // The footing has to be laid before the architect runs. It starts at -4 m and is 4 m thick, so
    // it ends at -4 + 4 = 0, where the building stands.
    if (lot == Lot::Slope) {
        site.SetLevel(-footing);
        site.Slab(plot.Walls(), Rgb(0x98989A), footing);
    }
    range.architect(site, plot);
}

// Templates come out in table order, and both sizes go into the name: a townhouse 8.5 m wide and
// 12 m deep is "Townhouse 8.5x12". CityDigest recognises buildings by these names.
Templates StreetTemplates(const Facades& facades, Lot lot, const std::vector<Range>& ranges) {
    Templates templates;
    for (const Range& range : ranges) {
        for (const float width : range.widths) {
            BuildingSite site(facades);
            Build(site, lot, range, width);
            templates.push_back(site.Finish(fmt::format("{} {}x{}", range.name, width, range.depth)));
        }
    }
    return templates;
}

struct BlockKind {
    const char* name;
    void (*build)(BuildingSite&, float length);
    int variants;
};

Templates BlockTemplates(const Facades& facades, float length, const std::vector<BlockKind>& kinds) {
    Templates templates;
    for (const BlockKind& kind : kinds) {
        // Each variant calls the same function with the same arguments; the number, counted from
        // 1, goes into the name only.
        for (int variant = 1; variant <= kind.variants; ++variant) {
            BuildingSite site(facades);
            kind.build(site, length);
            templates.push_back(site.Finish(fmt::format("{} {}", kind.name, variant)));
        }
    }
    return templates;
}

/// Terraces that close the end of a double slot. They are measured in depth, so they have no awnings.
Templates EndTemplates(const Facades& facades) {
    struct Terrace {
        float depth; // m
        std::vector<Architect> architects;
    };
    const Terrace terraces[] = {{20, {BuildTenement, BuildTownhouse, BuildShop, BuildTenement}},
                                {20, {BuildFlats, BuildTenement, BuildFlats}},
                                {24, {BuildOffices, BuildTower, BuildOffices}},
                                {34, {BuildTower, BuildOffices}},
                                {30, {BuildOffices, BuildShop, BuildFlats}}};

    Templates templates;
    for (const auto& [depth, architects] : terraces) {
        BuildingSite site(facades);
        // The architects share blockSide equally, and x is the middle of each share. With four of
        // them it takes the values -3/8, -1/8, 1/8 and 3/8 of blockSide, so the terrace is centred
        // on 0. A terrace needs at least one architect, or this divides by zero.
        const float width = blockSide / static_cast<float>(architects.size());
        float x = (width - blockSide) / 2;
        for (const Architect architect : architects) {
            // The lambda refers to variables of this loop, so it has to run before they go. As a
            // structured binding, depth cannot be captured by itself before C++20; the initialiser
            // gives the lambda its own copy.
            site.At({x, 0}, 0,
                    [&, depth = depth] { architect(site, {.width = width, .depth = depth, .hasAwnings = false}); });
            x += width;
        }
        // The size is read before the push, so the numbers run from 1 to 5 in table order.
        templates.push_back(site.Finish(fmt::format("Terrace {}", templates.size() + 1)));
    }
    return templates;
}

// The strips that a corner building leaves over are 7 to 16 m long, so every array has several narrow buildings.
void AddRows(Carvik::CityGenerator& generator, const Facades& facades) {
    generator.BB = StreetTemplates(facades, Lot::Row,
                                   {{"Townhouse", BuildTownhouse, 12, {8, 8.5f, 9, 9.5f, 10, 11, 12, 13, 14, 16}},
                                    {"Shop", BuildShop, 15, {8, 12, 18}},
                                    {"Tenement", BuildTenement, 16, {10, 12, 14, 15, 17, 20}},
                                    {"Flats", BuildFlats, 17, {14, 18, 21, 24}}});
    generator.BC = StreetTemplates(facades, Lot::Row,
                                   {{"Tenement", BuildTenement, 17, {8, 9, 10, 12, 15, 18}},
                                    {"Flats", BuildFlats, 18, {14, 21}},
                                    {"Offices", BuildOffices, 18, {10, 11, 13, 15, 17, 20}},
                                    {"Tower", BuildTower, 20, {18, 20, 22, 24}}});
    generator.BR = StreetTemplates(
        facades, Lot::Row,
        {{"House", BuildHouse, 18, {12, 13, 14, 15, 16, 17, 18, 20}}, {"Townhouse", BuildTownhouse, 11, {8, 10}}});
    // The hillside arrays reuse architects and depths of the rows in BB; Lot::Slope is what adds
    // the footing.
    generator.BBS = StreetTemplates(facades, Lot::Slope, {{"Hillside townhouse", BuildTownhouse, 12, {8, 9, 10, 12}}});
    generator.BCS = StreetTemplates(facades, Lot::Slope, {{"Hillside tenement", BuildTenement, 16, {8, 10, 12, 14}}});
}

// From 30 m a corner building is stretched but not moved, so those that wide fill their lot's 36 m by themselves.
void AddCorners(Carvik::CityGenerator& generator, const Facades& facades) {
    generator.EB = StreetTemplates(facades, Lot::Corner,
                                   {{"Corner house", BuildTownhouse, 20, {20, 22, 24}},
                                    {"Corner shop", BuildShop, 22, {21, 26}},
                                    {"Corner tenement", BuildTenement, 24, {20, 23, 25, 27}},
                                    {"Corner flats", BuildFlats, 21, {22, 28, 36}}});
    // A range has a single depth, so the corner towers take two: 26 m in the first and 36 m in the
    // second. Width 36 is listed twice, which makes two templates named "Corner tower 36x36".
    generator.EC = StreetTemplates(facades, Lot::Corner,
                                   {{"Corner tenement", BuildTenement, 25, {22, 26}},
                                    {"Corner offices", BuildOffices, 24, {20, 24, 27, 36}},
                                    {"Corner tower", BuildTower, 26, {24, 26, 28}},
                                    {"Corner tower", BuildTower, 36, {27, 36, 36}}});
}

void AddBlocks(Carvik::CityGenerator& generator, const Facades& facades) {
    constexpr float superBlockLength = 172.0f; // m

    generator.DC = EndTemplates(facades);
    generator.MB = StreetTemplates(facades, Lot::Through,
                                   {{"Townhouses", BuildTownhouse, blockSide, {12, 14, 16}},
                                    {"Tenements", BuildTenement, blockSide, {15, 18, 22}},
                                    {"Flats", BuildFlats, blockSide, {21, 28}},
                                    {"Offices", BuildOffices, blockSide, {20, 30}}});
    generator.BK = BlockTemplates(facades, blockSide,
                                  {{"Courtyard block", BuildCourtyardBlock, 5},
                                   {"Business block", BuildBusinessBlock, 3},
                                   {"Tower plaza", BuildTowerPlaza, 2},
                                   {"Estate", BuildEstate, 2},
                                   {"Suburb", BuildSuburb, 1},
                                   {"Town hall", BuildTownHall, 1}});
    // These are functions from the table above, called with 172 m instead of blockSide and under
    // other names: the museum is BuildTownHall at this length.
    generator.SB = BlockTemplates(
        facades, superBlockLength,
        {{"Tower pair", BuildTowerPlaza, 1}, {"Large estate", BuildEstate, 1}, {"Museum", BuildTownHall, 1}});
}

} // namespace

BuildingMaterials AddBuildingTemplates(Carvik::CityGenerator& generator) {
    // Painted once and passed on by reference, so it has to last until the last template is
    // finished.
    const Facades facades = Facades::Paint();
    AddRows(generator, facades);
    AddCorners(generator, facades);
    AddBlocks(generator, facades);

    BuildingMaterials materials;
    // Both lists grow in the same step, which keeps a day material and its night twin at the same
    // index. Skipping a style in one list alone would shift every later pair.
    for (const FacadeStyle& style : facades.styles) {
        materials.day.push_back(style.day);
        materials.night.push_back(style.night);
    }
    return materials;
}

} // namespace content
