/*
 * Raises one street building at a time from the ground up: a builder draws its materials by
 * chance, stacks storeys on the site, marks the walls as an obstacle and ends with a roof. The
 * site keeps a current level that rises with the storeys, so the order of calls decides where a
 * part stands. In a plot that touches its neighbours, ground floors follow Walls() and the slabs
 * over them follow Area(), while the house sets smaller walls of its own inside a garden.
 */
#include "content/city/buildings/StreetBuildings.h"

#include "content/Chance.h"
#include "content/city/buildings/Fittings.h"
#include "content/meshes/Models.h"

namespace content {

using namespace host;

namespace {

// Walls() stands back by this much, so a slab laid over Area() sticks out by the same amount.
constexpr float overhang = 0.4f; // m, of a cornice
constexpr Color trim = Rgb(0xE6E1D6);

/// The outside of the upper storeys.
struct Cladding {
    Facade facade;
    // For brick this is only a weathering near white, because the facade brings its own colour.
    Color tint;
    Color wall; // as it looks, for gables and ground floors
};

Color AnyPaint() {
    return Rgb(AnyOf({0xF5E6C8u, 0xF2CE8Cu, 0xE8A888u, 0xC4D8E0u, 0xCCDCB8u, 0xF7F3EAu, 0xE8C4B8u, 0xE0B070u}));
}

Color AnyStone() {
    return Rgb(AnyOf({0xE8DCC4u, 0xD0D2D4u, 0xF0EEE8u, 0xC8A890u, 0xA8B0B8u, 0xD8C4A0u}));
}

Color AnyTiles() {
    return Rgb(AnyOf({0xA5533Au, 0xB8683Fu, 0x8A4636u, 0x565C68u, 0x6B5A50u}));
}

Cladding AnyMasonry() {
    // A facade listed twice gets double weight: four of the six entries are painted, two are
    // brick.
    const Facade facade = AnyOf(
        {Facade::Plaster, Facade::Plaster, Facade::Shutters, Facade::Shutters, Facade::RedBrick, Facade::YellowBrick});
    if (facade == Facade::Plaster || facade == Facade::Shutters) {
        const Color paint = AnyPaint();
        return {facade, paint, paint * Rgb(0xE4E4E4)};
    }
    const Color weathering = Rgb(AnyOf({0xFFFFFFu, 0xE6E0DCu, 0xD0D0D4u}));
    // The tint alone would leave a brick house with whitish gables, so the wall colour is the tint
    // times a brick tone.
    return {facade, weathering, weathering * Rgb(facade == Facade::RedBrick ? 0x9A533E : 0xC2A478)};
}

Cladding AnyCurtainWall() {
    const Facade facade = AnyOf({Facade::Glass, Facade::Glass, Facade::Ribbons, Facade::Piers, Facade::Piers});
    // Here the tint colours the panes, so the wall gets a neutral grey instead of a copy of it.
    if (facade == Facade::Glass)
        return {facade, Rgb(AnyOf({0x86B4E6u, 0x8CCCC8u, 0xC8DCF0u, 0x6482AAu, 0xC8AA88u})), Rgb(0xA8B0B8)};
    const Color stone = AnyStone();
    return {facade, stone, stone};
}

/// With the band that parts it from the storeys above.
void AddGroundFloor(BuildingSite& site, const Plot& plot, Facade facade, const Color& tint) {
    // Storeys returns the number of bays it fitted, which AddAwnings takes as the number of shops.
    // Shop fronts stay white, so `tint` has no effect on them.
    const int bays = site.Storeys(plot.Walls(), facade, facade == Facade::Shops ? Color::white : tint);
    // Awnings reach up to the current level, so they must come after the shop front and before the
    // slab above it.
    if (facade == Facade::Shops && plot.hasAwnings)
        AddAwnings(site, plot.Walls(), bays);
    site.Slab(plot.Area(), trim, 0.3f);
}

void AddFlatRoof(BuildingSite& site, const Rect& plan, const Color& color) {
    site.Parapet(plan, color, 0.9f);
    AddRoofClutter(site, plan);
}

void AddHipRoof(BuildingSite& site, const Rect& plan, const Color& tiles, float height) {
    // The chimney goes first, while the level is still at the eaves. Its height counts from there,
    // so it ends 0.6 m above the roof: 3.6 m for a roof of 3 m.
    AddChimney(site, plan.Center() + Vector2{plan.width * 0.2f, -1.0f}, height + 0.6f);
    // An inset of half the shorter side makes the slopes meet. Eaves of 13 by 9.5 m move in by
    // 4.75 m and leave a ridge 3.5 m long; a square plan ends in a point.
    site.Taper(plan, tiles, height, Min(plan.width, plan.height) / 2);
}

void AddMansardRoof(BuildingSite& site, const Rect& plan) {
    constexpr float lean = 1.6f; // m
    const Color slate = Rgb(AnyOf({0x565C68u, 0x4A505Au, 0x5E8478u}));
    // Dormers stand on the eaves, so they precede the steep lower slope. The shallow hip then
    // starts from the plan that this slope ends with, which is why both use `lean`.
    AddDormers(site, plan, slate);
    site.Taper(plan, slate, 3.0f, lean);
    AddHipRoof(site, Inset(plan, lean), slate, 1.2f);
}

void AddCrown(BuildingSite& site, const Rect& top, const Cladding& cladding) {
    const float side = Min(top.width, top.height);
    if (cladding.facade == Facade::Piers && Chance(0.7f)) {
        // The spire's base is side - 2 wide and moves in by side / 2 - 1.5 all round, which leaves
        // a top 1 m wide for the mast. With a side of 20 m that is 18 - 2 * 8.5 = 1.
        site.Taper(Inset(top, 1.0f), Rgb(0x5E9484), side * 0.6f, side / 2 - 1.5f);
        AddMast(site, top.Center(), side * 0.6f);
        return;
    }
    site.Slab(Inset(top, side * 0.25f), Rgb(0x8E949A), 4.0f);
    if (Chance(0.5f))
        AddMast(site, top.Center(), side * 0.9f);
}

} // namespace

Rect Plot::Walls() const {
    // Front and back each give up the overhang, and so does the +x side on a corner. A corner plot
    // of 17 by 17 m has walls from x = -8.5 to 8.1 and from -16.6 to -0.4 in depth.
    return {-width / 2, overhang - depth, isCorner ? width - overhang : width, depth - 2 * overhang};
}

void BuildHouse(BuildingSite& site, const Plot& plot) {
    constexpr float frontGarden = 4.5f; // m
    constexpr float depth = 8.5f;       // m
    const float edge = plot.width / 2;
    // Leaves a gap for the path. On a plot 18 m wide the hedges run from 1.1 to 8.9 m on either
    // side of the middle, and the path takes up 0.9 m.
    const float hedge = edge - 1.2f;
    AddLawn(site, plot.Area());
    AddPaving(site, {-0.9f, -frontGarden, 1.8f, frontGarden - 0.05f});
    AddHedge(site, {0.1f - edge, -0.9f, hedge, 0.8f});
    AddHedge(site, {edge - 0.1f - hedge, -0.9f, hedge, 0.8f});
    // The tallest tree, 4.6 m, has a crown that reaches at most 2.3 m from its trunk. At 2.4 m
    // from the side and from the front it stays inside the plot.
    const float treeX = AnyOf({-1.0f, 1.0f}) * (edge - 2.4f);
    AddTree(site, {treeX, -2.4f}, Random::Range(3.6f, 4.6f));

    const Cladding cladding = AnyMasonry();
    // At least 1.5 m stays free on either side, of which the eaves take 0.5 m.
    const Rect walls = Around({0, -frontGarden - depth / 2}, Min(plot.width - 3.0f, 12.0f), depth);
    const Rect eaves = Inset(walls, -0.5f);
    site.Storeys(walls, Facade::Doors, cladding.facade == Facade::RedBrick ? trim : cladding.wall);
    site.Storeys(walls, cladding.facade, cladding.tint);
    site.Obstruct(walls);
    site.Slab(eaves, trim, 0.2f);
    if (Chance(0.5f))
        return AddHipRoof(site, eaves, AnyTiles(), 3.0f);
    const Color tiles = AnyTiles();
    site.GableRoof(eaves, tiles, cladding.wall, 3.4f,
                   AnyOf({BuildingSite::Ridge::AlongX, BuildingSite::Ridge::AlongZ}));
    // The height counts from the eaves, 0.8 m more than the roof's 3.4 m, so this relies on
    // GableRoof leaving the level where it was.
    AddChimney(site, walls.Center() + Vector2{1.5f, -1.0f}, 4.2f);
}

void BuildTownhouse(BuildingSite& site, const Plot& plot) {
    constexpr float widestGable = 10.5f; // m
    const Cladding cladding = AnyMasonry();
    const Color tiles = AnyTiles();
    const Facade groundFloor = Chance(plot.isCorner ? 0.8f : 0.35f) ? Facade::Shops : Facade::Doors;
    AddGroundFloor(site, plot, groundFloor, AnyPaint());
    site.Storeys(plot.Walls(), cladding.facade, cladding.tint, Random::Range(1, 4));
    site.Obstruct(plot.Walls());
    site.Slab(plot.Area(), trim, 0.35f);

    // A corner shows itself to two streets, so it gets a roof that slopes to every side.
    if (plot.isCorner)
        return AddHipRoof(site, plot.Area(), tiles, 5.5f);
    const bool showsGable = plot.width < widestGable && Chance(0.6f);
    // The height follows the span that the slopes cross, which keeps the pitch the same: 10 m of
    // width gives 4 m, 14 m of depth gives 5.6 m.
    const float height = (showsGable ? plot.width : plot.depth) * 0.4f;
    site.GableRoof(plot.Area(), tiles, cladding.wall, height,
                   showsGable ? BuildingSite::Ridge::AlongZ : BuildingSite::Ridge::AlongX);
    AddChimney(site, {plot.width * 0.3f, -plot.depth * 0.55f}, height + 0.8f);
    // Dormers need eaves along the front edge, which a gable towards the street doesn't have.
    if (!showsGable && Chance(0.6f))
        AddDormers(site, plot.Area(), tiles);
}

void BuildShop(BuildingSite& site, const Plot& plot) {
    const Cladding cladding = AnyMasonry();
    AddGroundFloor(site, plot, Facade::Shops, Color::white);
    site.Storeys(plot.Walls(), cladding.facade, cladding.tint);
    site.Obstruct(plot.Walls());
    AddFlatRoof(site, plot.Area(), cladding.wall);
}

void BuildTenement(BuildingSite& site, const Plot& plot) {
    const Cladding cladding = AnyMasonry();
    const Facade groundFloor = Chance(0.8f) ? Facade::Shops : Facade::Doors;
    AddGroundFloor(site, plot, groundFloor, AnyStone());
    site.Storeys(plot.Walls(), cladding.facade, cladding.tint, Random::Range(3, 6));
    site.Obstruct(plot.Walls());
    if (Chance(0.5f))
        return AddFlatRoof(site, plot.Area(), trim);
    // The mansard rises from this cornice, so the slab has to come first.
    site.Slab(plot.Area(), trim, 0.5f);
    AddMansardRoof(site, plot.Area());
}

void BuildFlats(BuildingSite& site, const Plot& plot) {
    const Facade groundFloor = AnyOf({Facade::Doors, Facade::Shops});
    AddGroundFloor(site, plot, groundFloor, AnyStone());
    const Color paint = AnyPaint();
    site.Storeys(plot.Walls(), Facade::Balconies, paint, Random::Range(4, 9));
    site.Obstruct(plot.Walls());
    AddFlatRoof(site, plot.Area(), trim);
}

void BuildOffices(BuildingSite& site, const Plot& plot) {
    const Cladding cladding = AnyCurtainWall();
    AddGroundFloor(site, plot, AnyOf({Facade::Lobby, Facade::Shops}), cladding.wall);
    site.Storeys(plot.Walls(), cladding.facade, cladding.tint, Random::Range(5, 11));
    site.Obstruct(plot.Walls());
    AddFlatRoof(site, plot.Area(), cladding.wall);
}

void BuildTower(BuildingSite& site, const Plot& plot) {
    const Cladding cladding = AnyCurtainWall();
    AddGroundFloor(site, plot, Facade::Lobby, cladding.wall);
    site.Storeys(plot.Walls(), cladding.facade, cladding.tint, Random::Range(1, 4));
    site.Obstruct(plot.Walls());
    site.Parapet(plot.Area(), cladding.wall, 0.9f);

    const float side = Min(plot.width, plot.depth);
    const int tiers = cladding.facade == Facade::Piers ? 3 : Random::Range(1, 3);
    // The plot's size sets the height: a side of 40 m gives about 24 to 38 storeys above the base.
    int storeysLeft = ToInt(side * Random::Range(0.6f, 0.95f));
    // Starting from Area() rather than Walls() does no harm, as the first tier already steps in by
    // more than the overhang: 1.28 m on the smallest plot of 16 m.
    Rect shaft = plot.Area();
    for (int tier = 1; tier <= tiers; ++tier) {
        // Each tier takes two thirds of what is left, rounded down, and the last takes the rest,
        // so no storey is lost. 30 storeys in three tiers become 20, 6 and 4.
        const int storeys = tier == tiers ? storeysLeft : storeysLeft * 2 / 3;
        storeysLeft -= storeys;
        // The step is a share of the plot's side, not of the shrinking shaft. Three tiers on 40 m
        // step in by 3.2 m each and leave 20.8 m for the crown.
        shaft = Inset(shaft, side * 0.08f);
        site.Storeys(shaft, cladding.facade, cladding.tint, storeys);
        site.Obstruct(shaft);
        site.Parapet(Inset(shaft, -0.2f), cladding.wall, 1.2f);
    }
    AddCrown(site, shaft, cladding);
}

} // namespace content
