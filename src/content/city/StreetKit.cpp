/*
 * Assembles tiles from cached pieces: `Add` looks a piece up by its kind, models it if it is new,
 * and spawns a copy at the wanted pose. Streets, crossings and gardens all go through it. Lanes
 * are put on the copy, not on the cached piece, so one paving can serve streets whose lanes end
 * differently.
 */
#include "content/city/StreetKit.h"

#include "content/city/Greens.h"
#include "content/city/StreetMeasures.h"
#include "content/meshes/Models.h"
#include "host/math/Random.h"
#include "host/scene/Templates.h"

#include <fmt/format.h>

namespace content {

using namespace host;
using namespace street;

namespace {

constexpr int variantCount = 3; // of each piece with trees, so that neighbours differ

// Waypoints are measured from the start of a street's paving.
constexpr float overhang = buildingLine - laneEnd; // m that the lanes reach into a crossing
constexpr float settling = 10.0f;                  // m to the next waypoint, which lines a car up after its turn

} // namespace

StreetKit::~StreetKit() {
    for (const auto& [kind, piece] : pieces)
        DestroyNow(*piece);
}

Ref<SceneObject> StreetKit::Add(SceneObject& parent, const std::string& kind, const Maker& make, Vector3 position,
                                float yaw) {
    // The key must name everything that shapes the piece, since `make` is ignored once the kind is
    // known. The pose stays out of it, being set on the copy.
    Ref<SceneObject>& piece = pieces[kind];
    if (!piece)
        piece = make(materials);
    const Ref<SceneObject> copy = Spawn(*piece, parent.Transform());
    copy->Transform().SetLocalPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
    return copy;
}

void StreetKit::AddCrossing(SceneObject& parent, CrossingShape shape, Vector3 position, float yaw) {
    const char* kind = shape == CrossingShape::Cross ? "cross" : shape == CrossingShape::Tee ? "tee" : "side road";
    Add(parent, kind, std::bind_front(MakeCrossing, shape), position, yaw);
}

void StreetKit::AddStreet(SceneObject& parent, Vector3 crossing, float yaw, float length, StreetStyle style) {
    const float paved = length - 2 * buildingLine;
    // Measured from the crossing, the lanes run from `laneEnd` to `length - laneEnd`: the paving
    // begins at `buildingLine`, and the overhang takes back the difference at both ends.
    AddLanes(*AddPaving(parent, crossing, yaw, paved, style), Course(),
             {-overhang, settling - overhang, paved + overhang - settling, paved + overhang});
}

void StreetKit::AddStreetToEdge(SceneObject& parent, Vector3 crossing, float yaw, float length, StreetStyle style) {
    // There is a crossing at the start only, so the last waypoint is the end of the paving,
    // exactly `length` from that crossing.
    const float paved = length - buildingLine;
    AddLanes(*AddPaving(parent, crossing, yaw, paved, style), Course(), {-overhang, settling - overhang, paved});
}

void StreetKit::AddRowLot(SceneObject& parent, Vector3 front, float yaw) {
    Add(parent, fmt::format("gardens {}", Random::Range(0, variantCount)), MakeGardens,
        front + Heading(yaw) * (halfLot / 2), yaw);
    // A row runs along its own z, with the street on its right.
    const float rowYaw = yaw + 90.0f;
    // Starts half a lot back along the row, to centre it on `front`. With a yaw of 180 the row's
    // is 270, so it starts on the +x side and runs towards -x.
    AddLot(parent, "Marcador", fmt::format("{}", lotSize), front - Heading(rowYaw) * halfLot, rowYaw);
}

Ref<SceneObject> StreetKit::AddPaving(SceneObject& parent, Vector3 crossing, float yaw, float length,
                                      StreetStyle style) {
    // The variant number goes into the key alone: a new one makes `MakeStreet` run again, at most
    // three times for a length and style.
    const std::string kind =
        fmt::format("street {} {} {}", length, static_cast<int>(style), Random::Range(0, variantCount));
    return Add(parent, kind, std::bind_front(MakeStreet, Course().Straight(length), style),
               crossing + Heading(yaw) * buildingLine, yaw);
}

void AddLot(SceneObject& parent, std::string marker, std::string lot, Vector3 position, float yaw) {
    const Ref<SceneObject> holder =
        AddObject(std::move(marker), parent.Transform(), position + Vector3::up * kerbHeight, {0.0f, yaw, 0.0f});
    AddObject(std::move(lot), holder->Transform());
}

Vector3 Heading(float yaw) {
    return Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward;
}

} // namespace content
