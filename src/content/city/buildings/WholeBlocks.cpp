/*
 * Fills whole blocks by placing the street builders in local frames around the origin. In such a
 * frame the building line lies at z = 0, the street is on the +z side and the plot runs back
 * towards -z, so one builder serves all four sides through rotation. Divide splits a side into
 * equal plots, and OnBothStreets repeats a layout on the opposite street. Random choices are made
 * anew for each plot, so the two sides differ in detail.
 */
#include "content/city/buildings/WholeBlocks.h"

#include "content/Chance.h"
#include "content/city/buildings/Fittings.h"
#include "content/meshes/Models.h"

namespace content {

using namespace host;

namespace {

constexpr float halfSide = blockSide / 2; // m
constexpr Color limestone = Rgb(0xEADFC8);

/// Calls `build` with the middle and the width of each of the equal parts, about `width` wide, of a length.
void Divide(float length, float width, const std::function<void(float, float)>& build) {
    // Rounds to the nearest count and shares out the remainder: 38 m in parts of about 13 m gives
    // 3 parts of 12.67 m, with middles at -12.67, 0 and 12.67. A very short length still gives one
    // part.
    const int count = Max(1, ToInt(length / width + 0.5f));
    const float share = length / static_cast<float>(count);
    for (int index = 0; index < count; ++index)
        build((static_cast<float>(index) + 0.5f) * share - length / 2, share);
}

/// Calls `build` for the north and the south side, with the origin in the middle of the building line.
void OnBothStreets(BuildingSite& site, const std::function<void()>& build) {
    site.At({0, halfSide}, 0, build);
    site.At({0, -halfSide}, 180, build);
}

void PlantRow(BuildingSite& site, float length, float z) {
    // Where there are two or more parts, each is at least 9 m wide. Crowns are at most 8.5 m
    // across, so neighbouring trees don't touch.
    Divide(length, 12.0f, [&](float x, float) { AddTree(site, {x, z}, Random::Range(6.0f, 8.5f)); });
}

/// Each side starts with a corner building, and its row runs up to the corner building of the next.
void BuildRing(BuildingSite& site, float length, float cornerSide, float rowWidth, Architect (*anyCorner)(),
               Architect (*anyRow)()) {
    const auto side = [&](float span) {
        // The corner building takes the +x end, where its second street runs. With a span of 72 m
        // and a corner of 17 m it covers 19 to 36, and the row covers -19 to 19. The -x end stays
        // free for the neighbouring side's corner.
        site.At({(span - cornerSide) / 2, 0}, 0, [&] { anyCorner()(site, {cornerSide, cornerSide, true}); });
        Divide(span - 2 * cornerSide, rowWidth, [&](float x, float width) {
            // The largest depth stays below the corner's 17 or 26 m, so the rows of adjoining
            // sides can't run into each other.
            site.At({x, 0}, 0, [&] { anyRow()(site, {width, Random::Range(12.0f, 15.0f)}); });
        });
    };
    OnBothStreets(site, [&] { side(length); });
    site.At({length / 2, 0}, 90, [&] { side(blockSide); });
    site.At({-length / 2, 0}, 270, [&] { side(blockSide); });
}

void AddPortico(BuildingSite& site, const Rect& plan, float height) {
    site.Slab(plan, limestone, 0.8f);
    // At 3 m each, a portico 18 m wide gets six columns.
    Divide(plan.width, 3.0f, [&](float x, float) {
        const Vector2 foot{x, plan.Max().y - 1.0f};
        site.Plain(limestone).Cylinder(site.Above(foot), site.Above(foot, height - 0.8f), 0.6f, 0.5f, 6);
    });
    // Drawing the columns doesn't move the level, so it is set to where they end: 0.8 m of base
    // plus height - 0.8. This counts on starting from the ground.
    site.SetLevel(height);
    site.Obstruct(plan);
    site.Slab(plan, limestone, 1.2f);
    site.GableRoof(plan, Rgb(0x5E9484), limestone, 3.2f, BuildingSite::Ridge::AlongZ);
}

void AddDome(BuildingSite& site, float radius) {
    const Rect drum = Around({}, 2 * radius, 2 * radius);
    site.Storeys(drum, Facade::Plaster, limestone, 2);
    site.Slab(Inset(drum, -0.4f), limestone, 0.6f);
    MeshBuilder& mesh = site.Plain(Rgb(0x5E9484));
    // The profile is drawn for a radius of 1 and scaled up, so a radius of 6.5 m gives a dome 13 m
    // high. Its last point lies on the axis and closes the tip.
    mesh.At(Matrix4::Trs(site.Above({}), {}, Vector3::one * radius), [&] {
        mesh.Lathe({{0.97f, 0}, {0.9f, 0.45f}, {0.62f, 0.9f}, {0.14f, 1.2f}, {0.12f, 1.5f}, {0, 2.0f}}, 12,
                   Shading::Flat);
    });
}

} // namespace

void BuildBackToBack(BuildingSite& site, float length, Architect architect) {
    constexpr float depth = 18.0f; // m
    OnBothStreets(site, [&] { architect(site, {length, depth}); });
    AddLawn(site, Around({}, length, blockSide - 2 * depth));
    // The garden is 36 m deep. The trunk stays within 10 m of the middle and the crown adds 4 m,
    // so the tree keeps clear of both buildings.
    AddTree(site, {0, Random::Range(-10.0f, 10.0f)}, 8.0f);
}

void BuildCourtyardBlock(BuildingSite& site, float length) {
    // It captures nothing, so it converts to the plain function pointer that BuildRing takes.
    const auto anyOldHouse = [] { return AnyOf<Architect>({BuildTownhouse, BuildTownhouse, BuildTenement}); };
    BuildRing(site, length, 17.0f, 13.0f, anyOldHouse, anyOldHouse);
    // Begins 16 m behind the building lines, just clear of the deepest row house at 15 m.
    AddLawn(site, Around({}, length - 32.0f, blockSide - 32.0f));
    PlantRow(site, length - 44.0f, 0.0f);
}

void BuildBusinessBlock(BuildingSite& site, float length) {
    BuildRing(
        site, length, 26.0f, 20.0f,
        [] {
            return AnyOf<Architect>({BuildTower, BuildOffices});
        },
        [] {
            return AnyOf<Architect>({BuildOffices, BuildTenement, BuildShop, BuildFlats});
        });
}

void BuildTowerPlaza(BuildingSite& site, float length) {
    AddPaving(site, Around({}, length, blockSide));
    Divide(length, blockSide, [&](float x, float) {
        const float side = Random::Range(36.0f, 44.0f);
        // A plot's origin is the middle of its front edge, so moving it forward by half the side
        // centres the tower in the block.
        site.At({x, side / 2}, 0, [&] { BuildTower(site, {side, side}); });
    });
    OnBothStreets(site, [&] {
        PlantRow(site, length, -5.0f);
        // Hedges share the trees' line but fall between them: on 72 m the trees stand at 6, 18 and
        // 30 m either side of the middle, the hedges at 0 and 24 m.
        Divide(length, 24.0f, [&](float x, float) { AddHedge(site, Around({x, -5.0f}, 7.0f, 1.5f)); });
    });
}

void BuildEstate(BuildingSite& site, float length) {
    AddLawn(site, Around({}, length, blockSide));
    OnBothStreets(site, [&] {
        Divide(length, 36.0f, [&](float x, float width) {
            const float setBack = Random::Range(4.0f, 9.0f);
            AddPaving(site, {x - 13.0f, -setBack - 1.0f, 26.0f, setBack + 0.95f});
            // Taking 8 m off each part keeps that much lawn between neighbouring slabs.
            site.At({x, -setBack}, 0, [&] { BuildFlats(site, {width - 8.0f, 15.0f}); });
        });
    });
    PlantRow(site, length, 0.0f);
}

void BuildSuburb(BuildingSite& site, float length) {
    constexpr float depth = 18.0f; // m
    constexpr float between = blockSide - 2 * depth;
    const auto row = [&](float span) {
        Divide(span, 18.0f, [&](float x, float width) {
            site.At({x, 0}, 0, [&] { BuildHouse(site, {width, depth}); });
        });
    };
    OnBothStreets(site, [&] { row(length); });
    // The side rows fill only the 36 m between the two street rows, so no plots overlap at the
    // corners.
    site.At({length / 2, 0}, 90, [&] { row(between); });
    site.At({-length / 2, 0}, 270, [&] { row(between); });
    AddLawn(site, Around({}, length - 2 * depth, between));
    PlantRow(site, length - 2 * depth, 0.0f);
}

void BuildTownHall(BuildingSite& site, float length) {
    const Rect hall = Around({}, Min(length * 0.6f, 80.0f), 24.0f);
    AddLawn(site, Around({}, length, blockSide));
    AddPaving(site, Around({}, 16.0f, blockSide - 0.1f));

    site.Storeys(hall, Facade::Doors, limestone);
    site.Storeys(hall, Facade::Plaster, limestone, 3);
    site.Obstruct(hall);
    // Kept because the roof and the dome raise the level before the porticoes need it.
    const float eaves = site.Level();
    site.Slab(Inset(hall, -0.6f), limestone, 0.8f);
    // Moving in by 4.5 m leaves a flat top 15 m deep, enough for the dome's base of 13.8 m.
    site.Taper(hall, Rgb(0x565C68), 3.0f, 4.5f);
    AddDome(site, 6.5f);

    OnBothStreets(site, [&] {
        // Seen from the building line the hall's front lies at 12 - 36 = -24, so the portico
        // touches it and comes forward to -18. Its beam ends 0.2 m below the eaves.
        AddPortico(site, {-9.0f, hall.Max().y - halfSide, 18.0f, 6.0f}, eaves - 1.4f);
        // Leaves 10 m free on either side of the middle for the path and the portico. With a
        // length of 100 m the rows run from 10 to 50 m.
        const float wing = length / 2 - 10.0f;
        for (const float sign : {-1.0f, 1.0f})
            site.At({sign * (length - wing) / 2, 0}, 0, [&] { PlantRow(site, wing, -6.0f); });
    });
}

} // namespace content
