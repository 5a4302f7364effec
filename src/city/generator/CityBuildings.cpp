/*
 * Clears the city's lots and fills them again with copies of building templates.
 * `GenerateAllBuildings` first settles the downtown centre, the use counters and the empty lots,
 * then fills super blocks, blocks, lines and doubles in turn. Whole lots go through
 * `FillWholeLot`, and split blocks are handed on as four corners. The counters are shared by all
 * lots of a pass, which spreads the templates over the city, and `nB` counts what `Erect` puts up.
 */
#include "city/generator/CityGenerator.h"

#include "city/generator/BuildingStock.h"
#include "city/generator/Lots.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshFilter.h"
#include "host/math/Random.h"
#include "host/scene/Scene.h"
#include "host/scene/Templates.h"
#include "host/system/Console.h"

#include <fmt/format.h>

namespace Carvik {

using namespace host;

namespace {

// Gives a zero size for a missing building or one without a mesh at its root, so callers must
// check before they divide by it.
Vector3 MeshSize(Ref<SceneObject> building) {
    if (!building)
        return {};
    if (const Ref<MeshFilter> filter = building->GetComponent<MeshFilter>(); filter && filter->SharedMesh())
        return filter->SharedMesh()->LocalBounds().Size();
    Console::Error(fmt::format("Error:  {} does not have a mesh renderer at the root. The prefab must be the "
                               "floor/base mesh. I nside it you place the building.",
                               building->Name()));
    return {};
}

} // namespace

void CityGenerator::GenerateAllBuildings(bool _withDowntownArea, float _downTownSize) {
    const Operation operation(*this);
    downTownSize = _downTownSize;
    withDowntownArea = _withDowntownArea;
    // `IsDowntown` measures from this centre, so it has to be chosen before any lot is filled.
    if (withDowntownArea)
        ChooseCenter();
    ResetCounters();
    DestroyBuildings();
    nB = 0;

    CreateBuildingsInSuperBlocks();
    CreateBuildingsInBlocks();
    CreateBuildingsInLines();
    CreateBuildingsInDouble();

    Console::Info(fmt::format("{} buildings were created", nB));
    ApplyDayNight();
}

void CityGenerator::ChooseCenter() {
    const Objects markers = Scene::FindAll(lots::lineMarker);
    // The upper bound is exclusive: of five markers, index 1, 2 or 3 is drawn, never the first or
    // the last. With no marker the centre keeps its former value.
    if (const int count = static_cast<int>(markers.size()); count > 0)
        center = markers[count == 1 ? 0 : Random::Range(1, count - 1)]->Transform().Position();

    const Ref<SceneObject> preferred = Scene::Find("DownTownPosition");
    // Draws from 1 to 9, so the preferred place wins four times in nine. Without such an object no
    // number is drawn, which matters to a seeded run.
    if (preferred && Random::Range(1, 10) <= 4)
        center = preferred->Transform().Position();
}

void CityGenerator::ResetCounters() {
    _BB.assign(BB.size(), 0);
    _BC.assign(BC.size(), 0);
    _BR.assign(BR.size(), 0);
    _EB.assign(EB.size(), 0);
    _EC.assign(EC.size(), 0);
    _MB.assign(MB.size(), 0);
    _BK.assign(BK.size(), 0);
    _SB.assign(SB.size(), 0);
    // `_EBS` and `_ECS` hold the slope marks of the templates in `EB` and `EC`, hence those sizes,
    // while `_BBS` and `_BCS` are sized by arrays of their own.
    _EBS.assign(EB.size(), 0);
    _ECS.assign(EC.size(), 0);
    _BBS.assign(BBS.size(), 0);
    _BCS.assign(BCS.size(), 0);
    residential = 0;
}

bool CityGenerator::IsDowntown(const SceneObject& lot) const {
    // The size is a percentage of `distCenter`, held between 50 and 200: 100 gives `distCenter`
    // itself, and 300 counts as 200 and doubles it.
    const float radius = distCenter * (Clamp(downTownSize, 50.0f, 200.0f) / 100.0f);
    return withDowntownArea && Distance(center, lot.Transform().Position()) < radius;
}

void CityGenerator::DestroyBuildings() {
    for (const char* marker : {lots::lineMarker, lots::blockMarker, lots::superBlockMarker, lots::doubleMarker})
        DestryObjetcs(marker);
}

void CityGenerator::DestryObjetcs(std::string_view tag) {
    tempArray = Scene::FindAll(tag);
    for (const Ref<SceneObject>& lot : lots::Under(tempArray)) {
        // A marker may hang below a lot of another, and be gone by its turn.
        while (lot && lot->Transform().ChildCount() > 0)
            DestroyNow(lot->Transform().Child(lot->Transform().ChildCount() - 1).Owner());
    }
}

void CityGenerator::CreateBuildingsInSuperBlocks() {
    const Operation operation(*this);
    tempArray = Scene::FindAll(lots::superBlockMarker);
    for (const Ref<SceneObject>& lot : lots::Under(tempArray))
        FillWholeLot(*lot, {"SB", SB, _SB, BuildingStock::choosy});
}

void CityGenerator::CreateBuildingsInBlocks() {
    constexpr float side = lots::cornerSide;
    constexpr lots::Place corners[] = {
        {{-side, 0, -side}, 180}, {{-side, 0, side}, 270}, {{side, 0, side}, 0}, {{side, 0, -side}, 90}};

    const Operation operation(*this);
    tempArray = Scene::FindAll(lots::blockMarker);
    for (const Ref<SceneObject>& lot : lots::Under(tempArray)) {
        // Six of the twenty equally likely numbers, 0 to 5, split the block into corners: 30
        // percent.
        const bool isSplit = Random::Range(0, 20) < 6;
        if (!isSplit) {
            FillWholeLot(*lot, {"BK", BK, _BK, BuildingStock::choosy});
            continue;
        }
        for (const lots::Place& corner : corners)
            CreateBuildingsInCorners(lots::Add(*lot, lots::corner, corner), false);
    }
}

// The stock comes by value, so each lot starts its count of draws at zero, while the counters it
// refers to carry over from lot to lot.
void CityGenerator::FillWholeLot(SceneObject& lot, BuildingStock stock) {
    // `Draw` needs at least one template to choose from.
    if (!HasTemplates(stock.templates, stock.name))
        return;
    numB = stock.Draw();
    ++stock.counters[numB];
    Erect(*stock.templates[numB], lot, {});
}

SceneObject& CityGenerator::Erect(const SceneObject& original, SceneObject& lot, const lots::Place& place) {
    // The copy becomes a child of the lot, which is how `DestryObjetcs` finds it on the next pass.
    // The place is relative to the lot.
    SceneObject& building = *Spawn(original, lot.Transform());
    building.Transform().SetLocalPositionAndRotation(place.position, Quaternion::Euler(0.0f, place.yaw, 0.0f));
    ++nB;
    return building;
}

float CityGenerator::GetWith(Ref<SceneObject> building) {
    return MeshSize(building).x;
}

// The extent along z, which is the depth on the ground and not the vertical height.
float CityGenerator::GetHeight(Ref<SceneObject> building) {
    return MeshSize(building).z;
}

int CityGenerator::RandRotation() {
    constexpr int turns[] = {0, 270, 90, 180};
    return turns[Random::Range(0, 4)];
}

} // namespace Carvik
