/*
 * Assembles the block tiles, which are templates of streets, crossings, yards and lots, and
 * appends them to the generator's two lists. A TilePlan gives the length, the missing stretches of
 * street and the parks, and BlockTile turns it into one object on a 100 m grid around the origin.
 * Streets and blocks are laid in separate passes that both ask IsLeftOut, so that a missing
 * stretch and the merged block over it agree. A second call of AddBlockTiles would append the same
 * tiles again.
 */
#include "city/generator/CityGenerator.h"
#include "content/city/Greens.h"
#include "content/city/GroundBuilder.h"
#include "content/city/StreetKit.h"
#include "content/city/StreetMeasures.h"
#include "content/city/Tiles.h"
#include "content/meshes/Models.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

using namespace host;
using namespace street;

namespace {

/// Two blocks that are one, because the street between them is left out. They lie north of the middle street.
struct Merger {
    int x; // m, of the missing street
    bool isSuperBlock;
};

struct TilePlan {
    int halfLength = 300; // m
    // Each x must be that of a cross street within the tile, and no two may be 100 m apart: -150
    // and -50 would both claim the block at x = -100.
    std::vector<Merger> mergers;
    std::vector<int> parks; // the x of blocks south of the middle street
};

constexpr int step = 100;      // m between streets
constexpr int halfDepth = 150; // m
constexpr int margin = 50;     // m from the outermost streets to the edge

Vector3 Point(int x, int z) {
    return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

/// Builds one tile. The street along z = 0 is its avenue.
class BlockTile {
public:
    // Plan and kit are held by reference and must outlive the builder. With halfLength 300, lastX
    // is 300 - 50 = 250.
    BlockTile(const TilePlan& plan, StreetKit& kit)
        : plan(plan), kit(kit), lastX(plan.halfLength - margin), tile(SceneObject::CreateTemplate("Blocks Tile")) {}

    // To be called once for each builder, as it fills and returns the same tile object.
    Ref<SceneObject> Build() {
        AddRoadBed(*tile, Rect::FromMinMax(-HalfSize(), HalfSize()));
        AddObject("DownTownPosition", tile->Transform());
        for (int x = -lastX; x <= lastX; x += step)
            AddCrossStreet(x);
        for (int z = -step; z <= step; z += step)
            AddLongStreet(z);
        for (int x = margin - lastX; x < lastX; x += step)
            AddBlocks(x);
        for (const Merger& merger : plan.mergers)
            AddMergedBlock(merger);
        AddEnds();
        return tile;
    }

private:
    Vector2 HalfSize() const { return {static_cast<float>(plan.halfLength), halfDepth}; }

    bool IsLeftOut(int x) const { return std::ranges::count(plan.mergers, x, &Merger::x) > 0; }

    // Lays one street from the south edge to the north edge. A left-out street loses just its
    // stretch from z = 0 to 100, and two tees, the northern one turned by 180, close the gap from
    // both sides.
    void AddCrossStreet(int x) {
        // Every other street is an avenue: 150 and 350 leave 150 when divided by 200, but 50 and
        // 250 leave 50.
        const StreetStyle style = std::abs(x) % 200 == 150 ? StreetStyle::Avenue : StreetStyle::Shopping;
        kit.AddStreetToEdge(*tile, Point(x, -step), 180, margin, style);
        kit.AddCrossing(*tile, CrossingShape::Cross, Point(x, -step));
        kit.AddStreet(*tile, Point(x, -step), 0, pitch, style);

        const CrossingShape shape = IsLeftOut(x) ? CrossingShape::Tee : CrossingShape::Cross;
        kit.AddCrossing(*tile, shape, Point(x, 0));
        if (!IsLeftOut(x))
            kit.AddStreet(*tile, Point(x, 0), 0, pitch, style);
        kit.AddCrossing(*tile, shape, Point(x, step), 180);
        kit.AddStreetToEdge(*tile, Point(x, step), 0, margin, style);
    }

    void AddLongStreet(int z) {
        const StreetStyle style = z == 0 ? StreetStyle::Avenue : StreetStyle::Shopping;
        kit.AddStreetToEdge(*tile, Point(-lastX, z), 270, margin, style);
        for (int x = -lastX; x < lastX; x += step) {
            // Adding lastX counts from the western end and keeps the remainder from being
            // negative. With lastX 250, the stretches that start at x = -250, -50 and 150 become
            // bus routes.
            const bool hasBusStop = z != 0 && (x + lastX) % (2 * step) == 0;
            kit.AddStreet(*tile, Point(x, z), 90, pitch, hasBusStop ? StreetStyle::BusRoute : style);
        }
        kit.AddStreetToEdge(*tile, Point(lastX, z), 90, margin, style);
    }

    /// All that lies between two cross streets.
    void AddBlocks(int x) {
        kit.AddRowLot(*tile, Point(x, -step) + Vector3::back * buildingLine, 180);
        if (std::ranges::count(plan.parks, x) > 0)
            kit.Add(*tile, "park", MakePark, Point(x, -margin));
        else
            AddBlock(Point(x, -margin), 180);
        // A merger at -150 drops the blocks at -200 and -100, since -200 + 50 and -100 - 50 are
        // both -150. AddMergedBlock fills their place.
        if (!IsLeftOut(x - margin) && !IsLeftOut(x + margin))
            AddBlock(Point(x, margin), 0);
        kit.AddRowLot(*tile, Point(x, step) + Vector3::forward * buildingLine, 0);
    }

    void AddBlock(Vector3 center, float yaw) {
        AddYard(center, {lotSize, lotSize});
        AddLot(*tile, "Blocks", "Block", center, yaw + 180); // its front is on the avenue
    }

    void AddMergedBlock(const Merger& merger) {
        constexpr float length = lotSize + pitch;
        const Vector3 center = Point(merger.x, margin);
        AddYard(center, {length, lotSize});
        // A super block is placed by its centre, a double lot by the middle of its eastern edge
        // and with its length as its name.
        if (merger.isSuperBlock)
            AddLot(*tile, "SuperBlocks", "Super Block", center, 180);
        else
            AddLot(*tile, "Double", fmt::format("{}", length), center + Vector3::right * (length / 2), 90);
    }

    /// The rows along the two short edges, and the four corners.
    void AddEnds() {
        const float x = lastX + buildingLine;
        const float z = pitch + buildingLine;
        for (const float side : {-1.0f, 1.0f}) {
            kit.AddRowLot(*tile, {x, 0.0f, side * margin}, 90);
            kit.AddRowLot(*tile, {-x, 0.0f, side * margin}, 270);
        }
        AddCorner({-x, 0.0f, -z}, 0);
        AddCorner({-x, 0.0f, z}, 90);
        AddCorner({x, 0.0f, z}, 180);
        AddCorner({x, 0.0f, -z}, 270);
    }

    void AddCorner(Vector3 corner, float yaw) {
        // The yard's centre lies half its size further out along both axes, so that the yard
        // touches the given point with one corner and reaches away from the middle of the tile.
        AddYard(corner - (Heading(yaw) + Heading(yaw + 90)) * (halfLot / 2), {halfLot, halfLot});
        AddLot(*tile, "Marcador", "E", corner, yaw);
    }

    void AddYard(Vector3 center, Vector2 size) {
        kit.Add(*tile, fmt::format("yard {} {}", size.x, size.y), std::bind_front(MakeYard, size), center);
    }

    const TilePlan& plan;
    StreetKit& kit;
    int lastX;
    Ref<SceneObject> tile;
};

} // namespace

void AddBlockTiles(Carvik::CityGenerator& generator, StreetKit& kit) {
    // Only the street at x = -150 is ever left out of a plain tile, so that a scene can count on the others.
    const TilePlan plans[] = {{.mergers = {{-150, false}}, .parks = {100}},
                              {.mergers = {{-150, true}}, .parks = {200}},
                              {.mergers = {{-150, false}}, .parks = {-100}},
                              {.parks = {100}}};
    for (const TilePlan& plan : plans)
        generator.largeBlocks.push_back(BlockTile(plan, kit).Build());

    // Here lastX is 550. Parks lie south of the avenue and mergers north of it, so neither limits
    // where the other may go.
    const TilePlan big{.halfLength = 600, .mergers = {{-350, false}, {150, true}}, .parks = {-100, 400}};
    generator.bigLargeBlocks.push_back(BlockTile(big, kit).Build());
}

} // namespace content
