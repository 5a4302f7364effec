/*
 * Fills rows with buildings, on level ground, on slopes and in the middle of double slots. A row
 * gets its stock of templates from its place and slope, then takes buildings one after another
 * until the length is nearly used up. At the end the remainder, positive or negative, is spread
 * over all of them so that the row closes exactly. On a slope each building is then set to the
 * height of the ground. `pB` and `numB` carry the latest choice from the drawing to the placing.
 */
#include "city/generator/CityGenerator.h"

#include "city/generator/BuildingStock.h"
#include "city/generator/Lots.h"
#include "host/math/Random.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"

#include <stdexcept>

namespace Carvik {

using namespace host;

namespace {

constexpr float leeway = 4.0f; // m that a row may overshoot, and the least room in which a building is tried

} // namespace

void CityGenerator::CreateBuildingsInLines() {
    constexpr int mostHouses = 14;      // beyond which no further marker takes any
    constexpr float outskirts = 400.0f; // m from the centre
    constexpr int residentialPercent = 30;

    const Operation operation(*this);
    tempArray = Scene::FindAll(lots::lineMarker);
    for (const Ref<SceneObject>& marker : tempArray) {
        // The limit is tested per marker and not per house, so the marker that passes it may still
        // take the count beyond 14. The draw is made only for markers that meet the first two
        // conditions.
        _residential = residential <= mostHouses && Distance(center, marker->Transform().Position()) > outskirts &&
                       Random::Range(0, 100) < residentialPercent;
        for (const Ref<host::Transform>& lot : marker->Transform().Children())
            FillLineLot(lot->Owner());
        // Cleared so that a row filled outside this loop does not take houses.
        _residential = false;
    }
}

void CityGenerator::FillLineLot(SceneObject& lot) {
    constexpr int mostSlopeCornerCalls = 300;

    if (lot.Name() == lots::corner) {
        CreateBuildingsInCorners(lot, false);
    } else if (lot.Name() == lots::slopeCorner) {
        // With `notAnyone` a call may place nothing, so it is repeated; after 300 failures the
        // corner stays empty.
        for (int call = 0; call < mostSlopeCornerCalls; ++call) {
            if (CreateBuildingsInCorners(lot, true))
                break;
        }
    } else {
        CreateBuildingsInLine(lot, lots::rowYaw, lot.Name().starts_with(lots::slopePrefix));
    }
}

void CityGenerator::CreateBuildingsInLine(SceneObject& line, float angulo, bool slope) {
    const Operation operation(*this);
    FillRow(line, RowStock(line, slope), {.yaw = angulo, .slope = slope, .slots = 50, .leastRoom = 6.0f});
}

void CityGenerator::CreateBuildingsInDoubleLine(SceneObject& line) {
    const Operation operation(*this);
    FillRow(line, {"MB", MB, _MB, BuildingStock::hasty},
            {.yaw = lots::rowYaw, .slots = 20, .leastRoom = leeway, .buildingName = "building"});
}

// Slope and downtown are tested before houses, so a sloped row of a residential marker still takes
// its buildings from BBS.
BuildingStock CityGenerator::RowStock(const SceneObject& line, bool slope) {
    const bool isDowntown = IsDowntown(line);
    if (slope && isDowntown)
        return {"BCS", BCS, _BCS, BuildingStock::choosy};
    if (slope)
        return {"BBS", BBS, _BBS, BuildingStock::choosy};
    if (isDowntown)
        return {"BC", BC, _BC, BuildingStock::choosy};
    if (_residential)
        return {"BR", BR, _BR, BuildingStock::usual};
    return {"BB", BB, _BB, BuildingStock::usual};
}

void CityGenerator::FillRow(SceneObject& line, BuildingStock stock, const RowRules& rules) {
    const std::optional<float> length = lots::Length(line, rules.slope ? 1 : 0);
    if (!length || !HasTemplates(stock.templates, stock.name))
        return;

    Objects buildings;
    float filled = 0.0f;
    // The limit on slots also ends a row whose buildings have no measured width, as `filled` does
    // not grow then.
    while (filled <= *length - leeway && std::ssize(buildings) < rules.slots) {
        const std::optional<float> width = ChooseRowBuilding(stock, filled, *length);
        if (!width)
            break;
        SceneObject& building = Erect(*pB, line, {{0.0f, 0.0f, filled + *width / 2.0f}, rules.yaw});
        if (rules.buildingName)
            building.SetName(rules.buildingName);
        buildings.emplace_back(building);
        filled += *width;
        if (filled > *length - rules.leastRoom)
            break;
    }
    // In a row of 100 m, buildings of 30, 30 and 37 m leave 3 m, and each becomes 1 m wider. Had
    // they come to 103 m, each would become 1 m narrower.
    AdjustsWidth(buildings, static_cast<int>(buildings.size()), *length - filled, 0.0f, rules.slope);
}

std::optional<float> CityGenerator::ChooseRowBuilding(BuildingStock& stock, float filled, float length) {
    constexpr int mostFailures = 200;

    // Compares addresses, so the stock must refer to the generator's own arrays and not to copies.
    const auto is = [&stock](const Templates& array) { return &stock.templates == &array; };
    stock.RestartDraws();
    for (int failures = 0; failures < mostFailures; ++failures) {
        numB = stock.Draw();
        const Ref<SceneObject> candidate = stock.templates[numB];
        const float width = GetWith(candidate);
        if (width <= 0.0f) {
            if (is(BB) || is(BR) || is(MB)) {
                stock.ReportUnmeasured(numB);
                ++stock.counters[numB];
            }
            if (!is(BB) || !candidate)
                continue;
        }
        // With 80 of 100 m filled, a width of 24 is still accepted and 25 is not. The overshoot is
        // taken back when the row is adjusted.
        if (filled + width > length + leeway)
            continue;

        pB = candidate;
        ++stock.counters[numB];
        if (is(BR))
            ++residential;
        // One that is found at the very last attempt counts as used, but is not built.
        return failures < mostFailures - 1 ? std::optional(width) : std::nullopt;
    }
    return std::nullopt;
}

// Lays the buildings end to end again from `init`, because widening one moves all that follow. A
// building without a measured width is skipped, which also avoids dividing by zero.
void CityGenerator::AdjustsWidth(std::span<const Ref<SceneObject>> tBuildings, int quantity, float remainingMeters,
                                 float init, bool slope) {
    if (remainingMeters == 0.0f || quantity < 1)
        return;
    if (quantity > std::ssize(tBuildings))
        throw std::out_of_range("The row has fewer buildings than are to be adjusted");

    const float extra = remainingMeters / static_cast<float>(quantity);
    float start = init;
    for (const Ref<SceneObject>& building : tBuildings.first(quantity)) {
        const float width = GetWith(building);
        if (width <= 0.0f)
            continue;
        const float adjusted = width + extra;
        host::Transform& pose = building->Transform();
        pose.SetLocalPosition({pose.LocalPosition().x, pose.LocalPosition().y, start + adjusted / 2.0f});
        pose.SetLocalScale({adjusted / width, 1.0f, 1.0f});
        start += adjusted;
        // Must follow the new position and width, since the ground is sampled below the building's
        // final edges.
        if (slope)
            pose.SetPosition(pose.Position() + Vector3::up * GetY(pose, adjusted / 2.0f));
    }
}

// The smaller drop belongs to the higher ground. At a local height of 0, drops of 17 and 22 m give
// 20 - 17 = 3, so the building rises by 3 m. A ray that hits nothing within 40 m counts as ground
// level with the building.
float CityGenerator::GetY(const host::Transform& pos, float width) {
    constexpr float ahead = 2.0f;  // m in front of the building, which keeps the rays off its own roof
    constexpr float above = 20.0f; // m

    const auto drop = [](Vector3 from) {
        const RaycastHit hit = Physics::Raycast(from, Vector3::down, 2.0f * above);
        return hit ? hit.distance : above;
    };
    const Vector3 origin = pos.Position() + pos.Forward() * ahead + pos.Up() * above;
    const Vector3 side = pos.Right() * width;
    return pos.LocalPosition().y + above - Min(drop(origin + side), drop(origin - side));
}

} // namespace Carvik
