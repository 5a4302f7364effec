/*
 * Turns a Course into templates of city streets and country roads, and lays lanes along one. A
 * road is gathered in three builders, for ground, furniture and flat paint, which are then added
 * to a new template. Code for one side works with positive offsets to the right of its course;
 * running it again on the reversed course yields the other side. Bays spreads dashes, drains,
 * lamps and posts evenly over whatever length a course has.
 */
#include "content/city/Streets.h"

#include "city/traffic/CarvikWaypointsContainer.h"
#include "content/Chance.h"
#include "content/city/FurnitureBuilder.h"
#include "content/city/GroundBuilder.h"
#include "content/city/StreetMeasures.h"
#include "content/meshes/Models.h"
#include "host/math/Random.h"

namespace content {

using namespace host;
using namespace street;

namespace {

constexpr float lineWidth = 0.16f; // m
constexpr float treeLine = 7.7f;   // m from the centre line

/// The middles of equal bays of about `spacing` that fill a course.
std::vector<Course::Station> Bays(const Course& course, float spacing) {
    // Rounding stretches or shrinks the bays to fill the course exactly, and a very short course
    // still gets one. A course of 72 m at a spacing of 36 m gives two bays, with middles at 18 m
    // and 54 m.
    const int count = Max(RoundToInt(course.Length() / spacing), 1);
    std::vector<Course::Station> bays;
    for (int bay = 0; bay < count; ++bay)
        bays.push_back(course.At(course.Length() * (bay + 0.5f) / count));
    return bays;
}

/// A level rectangle about a station, whose y runs along the street.
void PaintPatch(MeshBuilder& paint, const Course::Station& station, const Rect& area, float height = 0.0f) {
    paint.At(station.position, {0.0f, station.yaw, 0.0f}, [&] { paint.Floor(area, height); });
}

void PaintLines(MeshBuilder& paint, const Course& course, float dashLength) {
    // The line's outer edge lies 0.45 m inside the kerb, which leaves room for the drains beside
    // it.
    constexpr float edgeLine = kerbOffset - 0.45f;
    paint.Paint(roadPaintColor);
    // The bay is 2.4 dashes long, so a dash of 2.5 m repeats about every 6 m and leaves a gap of
    // some 3.5 m.
    for (const Course::Station& dash : Bays(course, 2.4f * dashLength))
        PaintPatch(paint, dash, {-lineWidth / 2, -dashLength / 2, lineWidth, dashLength});
    for (const Course& side : {course, course.Reversed()})
        Ribbon(paint, side, {edgeLine - lineWidth, 0.0f}, {edgeLine, 0.0f});
}

void PaintDrains(MeshBuilder& paint, const Course& side) {
    paint.Paint(Rgb(0x2b2c2f));
    // A grating reaches from 4.62 m to 4.98 m off the centre line, between the edge line, which
    // ends at 4.55 m, and the kerb at 5 m.
    for (const Course::Station& drain : Bays(side, 24.0f))
        PaintPatch(paint, drain, {kerbOffset - 0.38f, -0.35f, 0.36f, 0.7f});
}

void PlantBed(FurnitureBuilder& furniture, MeshBuilder& paint, const Course::Station& bay) {
    PaintPatch(paint.Paint(Rgb(0x5b7f3d)), bay, {treeLine - 1.2f, -3.5f, 2.4f, 7.0f}, kerbHeight);
    const Vector3 foot = bay.Beside(treeLine, kerbHeight);
    furniture.Tree(foot, 1.1f);
    // The bush stands 2.3 m before or behind the tree, which keeps it within the bed's 3.5 m
    // either way.
    furniture.Bush(foot + bay.Rotation() * Vector3::forward * (Chance(0.5f) ? -2.3f : 2.3f));
}

void PlantPit(FurnitureBuilder& furniture, MeshBuilder& paint, const Course::Station& bay) {
    PaintPatch(paint.Paint(Rgb(0x4d4034)), bay, {treeLine - 0.7f, -0.7f, 1.4f, 1.4f}, kerbHeight);
    furniture.Tree(bay.Beside(treeLine, kerbHeight), 0.8f);
}

/// The right-hand pavement. A lamp stands a quarter of the way into each bay, so those of the two sides alternate.
void Furnish(FurnitureBuilder& furniture, MeshBuilder& paint, const Course& side, StreetStyle style) {
    constexpr float lampSpacing = 36.0f; // m
    const std::vector<Course::Station> bays = Bays(side, lampSpacing);
    // Taken from the real number of bays rather than from lampSpacing, so that shares of a bay
    // stay true after rounding.
    const float bayLength = side.Length() / static_cast<float>(bays.size());

    for (const Course::Station& bay : bays) {
        // A share of 0 is the start of the bay, 0.5 its middle and 1 its end. In a 36 m bay whose
        // middle is at 18 m, a share of 0.25 gives 9 m. On a 72 m course the lamps of one side
        // thus stand at 9 m and 45 m, and those of the other, counted from the same end, at 27 m
        // and 63 m.
        const auto at = [&](float share) { return side.At(bay.distance + (share - 0.5f) * bayLength); };
        const Course::Station lamp = at(0.25f);
        furniture.Lamp(lamp.Beside(kerbOffset + 0.75f, kerbHeight), lamp.yaw);

        if (style == StreetStyle::Avenue) {
            // The shares are about 12 m apart in a 36 m bay, so the 7 m beds don't touch, and the
            // lamp at 0.25 falls between the first two.
            for (const float share : {0.12f, 0.45f, 0.78f})
                PlantBed(furniture, paint, at(share));
            continue;
        }
        furniture.Bin(at(0.4f).Beside(kerbOffset + 1.6f, kerbHeight));
        // Comparing addresses picks out the first bay, which works because the loop takes its
        // elements by reference. Furnish runs once per side, so either side gets one shelter, and
        // its remaining bays get benches.
        if (style == StreetStyle::BusRoute && &bay == &bays.front())
            furniture.BusShelter(bay.Beside(treeLine, kerbHeight), bay.yaw);
        else
            furniture.Bench(bay.Beside(treeLine, kerbHeight), bay.yaw);
        PlantPit(furniture, paint, at(0.75f));
    }
}

} // namespace

Ref<SceneObject> MakeStreet(const Course& course, StreetStyle style, const StreetMaterials& materials) {
    GroundBuilder ground;
    FurnitureBuilder furniture;
    MeshBuilder paint;

    Ribbon(ground.Asphalt(), course, {-kerbOffset, 0.0f}, {kerbOffset, 0.0f});
    PaintLines(paint, course, 2.5f);
    // Drains, beds and tree pits go into the same builder as the road lines, so it can't be added
    // to the street until both sides are done.
    for (const Course& side : {course, course.Reversed()}) {
        ground.Pavement(side);
        PaintDrains(paint, side);
        Furnish(furniture, paint, side, style);
    }

    const Ref<SceneObject> street = SceneObject::CreateTemplate("Street");
    ground.AddTo(*street, materials);
    furniture.AddTo(*street, materials);
    AddPaint("Lines", *street, paint, materials);
    return street;
}

Ref<SceneObject> MakeCountryRoad(const Course& course, const StreetMaterials& materials) {
    GroundBuilder ground;
    FurnitureBuilder furniture;
    MeshBuilder paint;

    Ribbon(ground.Asphalt(), course, {-kerbOffset, 0.0f}, {kerbOffset, 0.0f});
    PaintLines(paint, course, 4.0f);
    for (const Course& side : {course, course.Reversed()}) {
        // The shoulder slopes up from the carriageway to kerbHeight over 1.5 m, where the marker
        // posts stand.
        Ribbon(ground.Stone(Rgb(0x8d8470)), side, {kerbOffset, 0.0f}, {shoulderEdge, kerbHeight});
        for (const Course::Station& post : Bays(side, 25.0f))
            furniture.MarkerPost(post.Beside(shoulderEdge, kerbHeight), post.yaw);
    }

    const Ref<SceneObject> road = SceneObject::CreateTemplate("Country Road");
    ground.AddTo(*road, materials);
    furniture.AddTo(*road, materials);
    AddPaint("Lines", *road, paint, materials);
    return road;
}

void AddLanes(SceneObject& parent, const Course& course, const std::vector<float>& distances) {
    const Ref<SceneObject> lanes = AddObject("Lanes", parent.Transform());
    lanes->AddComponent<Carvik::CarvikWaypointsContainer>()->width = laneOffset;
    // Waypoints are created in the order of the distances given; nothing here sorts them or drops
    // duplicates.
    for (const float distance : distances)
        AddObject("Waypoint", lanes->Transform(), course.At(distance).position);
}

} // namespace content
