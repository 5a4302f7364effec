/*
 * Makes templates for the ground beside the streets: yards, gardens, parks, corner greens and open
 * country. Each fills a `GroundBuilder`, and all but the yard a `FurnitureBuilder` too, then adds
 * both to a new template. The town pieces are level at kerb height, while the countryside is a
 * grid of points surveyed along a road, which its ground, trees and boundary share so that they
 * fit each other. Trees are placed with random draws, so the order of planting is part of the
 * result for a seed.
 */
#include "content/city/Greens.h"

#include "content/Chance.h"
#include "content/city/FurnitureBuilder.h"
#include "content/city/GroundBuilder.h"
#include "content/city/StreetMeasures.h"
#include "content/meshes/Models.h"
#include "host/math/Random.h"
#include "host/physics/BoxCollider.h"

#include <algorithm>

namespace content {

using namespace host;
using namespace street;

namespace {

using Grid = std::vector<MeshBuilder::Points>;

/// A point on the ground, somewhere near (x, z).
Vector3 Near(float x, float z, float radius) {
    // The height stays at the kerb's, so this suits the level pieces only; the countryside finds
    // its trees' feet from its grid.
    const Vector2 shift = Random::InsideUnitCircle() * radius;
    return {x + shift.x, kerbHeight, z + shift.y};
}

void PlantAnyTree(FurnitureBuilder& furniture, Vector3 foot, float coniferShare, float size) {
    if (Chance(coniferShare))
        furniture.Conifer(foot, size);
    else
        furniture.Tree(foot, size);
}

/// One row of points for each station, from the road outwards.
Grid Survey(const Course& road, const Countryside& land) {
    // The section must not be empty: its first point is the edge by the road, which `spread`
    // leaves in place. With a verge of 6 m and a spread of 0.5, a point at 46 m moves to 26 m. The
    // negative offset puts the land to the left of the course.
    const float verge = land.section.front().x;
    Grid grid;
    for (std::size_t i = 0; i < road.Stations().size(); ++i) {
        // An empty `spread` means 1 throughout, but `rise` needs a value for every station; `at`
        // throws if one is lacking.
        const float spread = land.spread.empty() ? 1.0f : land.spread.at(i);
        MeshBuilder::Points& row = grid.emplace_back();
        for (const auto& [distance, height] : land.section)
            row.push_back(
                road.Stations()[i].Beside(-verge - (distance - verge) * spread, kerbHeight + height * land.rise.at(i)));
    }
    return grid;
}

/// The drop below the far edge, without which the land would float when it is seen from outside.
Grid Cliff(const Grid& land) {
    // A fixed level, not a depth below the edge, so the bottom stays even while the land above
    // rises and falls.
    constexpr float foot = -4.0f; // m
    Grid cliff;
    for (const MeshBuilder::Points& row : land)
        cliff.push_back({row.back(), {row.back().x, foot, row.back().z}});
    return cliff;
}

/// Single trees near the road, which thicken into a wood of conifers towards the far edge. Between two stations the
/// trees begin where they begin at the remoter of the two.
void PlantWood(FurnitureBuilder& furniture, const Grid& grid, const Countryside& land) {
    constexpr float densest = 1.0f / 130; // trees per m²
    const std::size_t bands = grid.front().size() - 1;
    for (std::size_t row = 1; row < grid.size(); ++row) {
        const float treeLine =
            land.treeLine.empty() ? 0.0f : std::max(land.treeLine.at(row - 1), land.treeLine.at(row));
        for (std::size_t band = 0; band < bands; ++band) {
            // Compares the distance in the section, before `spread`. A band that starts short of
            // the tree line stays bare as a whole, even if it reaches beyond it.
            if (land.section[band].x < treeLine)
                continue;
            // The corners go round the patch: a and d are nearer the road, b and c further out.
            const Vector3 a = grid[row - 1][band], b = grid[row - 1][band + 1];
            const Vector3 c = grid[row][band + 1], d = grid[row][band];
            const float remoteness = static_cast<float>(band + 1) / static_cast<float>(bands);
            // Half the cross product of the diagonals gives the area of a flat patch even if its
            // sides are not parallel.
            const float area = Cross(c - a, d - b).Magnitude() / 2;
            // The random part rounds up or down so that the average is right. A patch of 1300 m²
            // halfway out has 1300 / 130 * 0.25 = 2.5 trees, so it gets 2 or 3 equally often.
            // Without it, small patches would stay empty.
            const int count = FloorToInt(area * densest * remoteness * remoteness + Random::Value());
            for (int tree = 0; tree < count; ++tree) {
                // In the first band, trees keep to the outer 60 percent, away from the road.
                const float out = Random::Range(band == 0 ? 0.4f : 0.0f, 1.0f);
                const Vector3 foot = Lerp(Lerp(a, b, out), Lerp(d, c, out), Random::Value());
                // Remoteness is also the share of conifers, so the mixture changes as the wood
                // thickens.
                PlantAnyTree(furniture, foot, remoteness, Random::Range(1.2f, 1.9f));
            }
        }
    }
}

void AddBoundary(SceneObject& parent, FurnitureBuilder& furniture, Vector3 from, Vector3 to) {
    constexpr float hedgeHeight = 2.6f;  // m
    constexpr float wallHeight = 100.0f; // m, half of it underground
    constexpr float thickness = 2.0f;    // m

    furniture.Hedge(from, to, hedgeHeight);
    // Without the height difference the wall stays upright where the edge of the land slopes.
    const Vector3 level{to.x - from.x, 0.0f, to.z - from.z};
    const Ref<SceneObject> wall = AddObject("Boundary", parent.Transform(), (from + to) / 2);
    wall->Transform().SetLocalRotation(Quaternion::LookRotation(level));
    // The length lies along local z, the way the wall faces. The added thickness carries it 1 m
    // past each end, so neighbouring walls overlap where the edge bends.
    wall->AddComponent<BoxCollider>()->SetSize({thickness, wallHeight, level.Magnitude() + thickness});
}

} // namespace

Ref<SceneObject> MakeYard(Vector2 size, const StreetMaterials& materials) {
    GroundBuilder ground;
    ground.Paving().Floor(Rect::FromMinMax(size / -2, size / 2), kerbHeight);

    const Ref<SceneObject> yard = SceneObject::CreateTemplate("Yard");
    ground.AddTo(*yard, materials);
    return yard;
}

Ref<SceneObject> MakeGardens(const StreetMaterials& materials) {
    constexpr float rowDepth = 20.0f; // m; no building of a row is deeper
    constexpr float front = -halfLot / 2;
    // The middle of the grass strip. `front` cancels half the lot, which leaves half of
    // `rowDepth`: 10 m.
    constexpr float treeLine = (front + rowDepth + halfLot / 2) / 2;

    GroundBuilder ground;
    FurnitureBuilder furniture;
    ground.Paving().Floor({-halfLot, front, lotSize, rowDepth}, kerbHeight);
    ground.Grass().Floor({-halfLot, front + rowDepth, lotSize, halfLot - rowDepth}, kerbHeight);
    // The spots are at least 19 m apart and each tree moves by up to 3.5 m, so two trunks stay at
    // least 12 m apart.
    for (const float x : {-29.0f, -10.0f, 10.0f, 29.0f})
        PlantAnyTree(furniture, Near(x, treeLine, 3.5f), 0.25f, 1.4f);

    const Ref<SceneObject> gardens = SceneObject::CreateTemplate("Gardens");
    ground.AddTo(*gardens, materials);
    furniture.AddTo(*gardens, materials);
    return gardens;
}

Ref<SceneObject> MakePark(const StreetMaterials& materials) {
    constexpr float path = 2.5f;   // m to either side of a path's middle
    constexpr float plaza = 13.0f; // m from the fountain to where the paths begin
    const auto at = [](float x, float z) { return Vector3{x, kerbHeight, z}; };

    GroundBuilder ground;
    FurnitureBuilder furniture;
    furniture.Fountain(at(0, 0));
    // One quarter of the park is laid out and turned four times, so its edges must meet those of
    // the next quarter.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quaternion turn = Quaternion::Euler(0.0f, yaw, 0.0f);
        MeshBuilder& lawn = ground.Grass();
        lawn.At({}, {0.0f, yaw, 0.0f}, [&] {
            lawn.Face({at(path, plaza), at(path, halfLot), at(halfLot, halfLot), at(halfLot, path), at(plaza, path)});
        });
        MeshBuilder& paving = ground.Paving().Paint(Rgb(0xc2b193));
        paving.At({}, {0.0f, yaw, 0.0f}, [&] {
            paving.Floor({-path, plaza, 2 * path, halfLot - plaza}, kerbHeight);
            // This fills the plaza between the fountain and the lawn's cut corner. Its edge from
            // the middle to (-2.5, 13) becomes, after a quarter turn, the one to (13, 2.5), where
            // this face ends, so the four leave neither gap nor overlap.
            paving.Face({at(0, 0), at(-path, plaza), at(path, plaza), at(plaza, path)});
        });

        // The lamp and the bench stand just right of the path, 3 m from its middle, and face -x,
        // towards it.
        furniture.Lamp(turn * at(path + 0.5f, plaza + 3.0f), yaw);
        furniture.Bench(turn * at(path + 0.5f, 22.0f), yaw);
        for (const Vector2 spot : {Vector2{10, 29}, {15, 15}, {28, 28}, {29, 10}}) {
            // The place has a line of its own because the size is drawn too, and the order of two
            // draws among one call's arguments is not fixed.
            const Vector3 foot = turn * Near(spot.x, spot.y, 3.0f);
            PlantAnyTree(furniture, foot, 0.2f, Random::Range(1.3f, 1.8f));
        }
        for (const Vector2 spot : {Vector2{5, 34}, {34, 5}, {20, 33}, {33, 20}})
            furniture.Bush(turn * Near(spot.x, spot.y, 1.0f));
    }

    const Ref<SceneObject> park = SceneObject::CreateTemplate("Park");
    ground.AddTo(*park, materials);
    furniture.AddTo(*park, materials);
    return park;
}

Ref<SceneObject> MakeCornerGreen(const Course& street, const StreetMaterials& materials) {
    const Vector3 origin = Vector3::up * kerbHeight;
    // The outline runs from the green's origin to the start of the street, along the building line
    // and back from its end, so the street must be given in the green's own coordinates.
    MeshBuilder::Points outline{origin, street.Stations().front().Beside(buildingLine + halfLot, kerbHeight)};
    for (const Course::Station& station : street.Stations())
        outline.push_back(station.Beside(buildingLine, kerbHeight));
    outline.push_back(street.Stations().back().Beside(buildingLine + halfLot, kerbHeight));

    GroundBuilder ground;
    FurnitureBuilder furniture;
    ground.Grass().Face(outline);
    // No spot has both coordinates negative, and a shift of 4 m cannot bring a tree into that
    // quarter.
    for (const Vector2 spot :
         {Vector2{-27, 10}, {-18, 26}, {-4, 12}, {6, 27}, {22, 22}, {12, 2}, {27, -6}, {14, -25}}) {
        const Vector3 foot = Near(spot.x, spot.y, 4.0f);
        PlantAnyTree(furniture, foot, 0.3f, Random::Range(1.3f, 1.8f));
    }

    const Ref<SceneObject> green = SceneObject::CreateTemplate("Corner Green");
    ground.AddTo(*green, materials);
    furniture.AddTo(*green, materials);
    return green;
}

Ref<SceneObject> MakeCountryside(const Course& road, const Countryside& land, const StreetMaterials& materials) {
    const Ref<SceneObject> countryside = SceneObject::CreateTemplate("Countryside");
    const Grid grid = Survey(road, land);

    GroundBuilder ground;
    ground.Grass().Surface(grid, Shading::Smooth);
    // A surface of its own with flat shading, so that the edge of the land stays sharp instead of
    // being smoothed into the drop.
    ground.Grass().Surface(Cliff(grid), Shading::Flat);
    ground.AddTo(*countryside, materials);

    FurnitureBuilder furniture;
    PlantWood(furniture, grid, land);
    for (std::size_t row = 1; row < grid.size(); ++row)
        AddBoundary(*countryside, furniture, grid[row - 1].back(), grid[row].back());
    // Comes after the boundaries, since their hedges are collected in `furniture`. The infinite
    // distance keeps the wood and hedges in view from afar.
    furniture.AddTo(*countryside, materials, infinity);
    return countryside;
}

} // namespace content
