/*
 * Fills the double slots of the lots with buildings, each in one of two ways drawn at random.
 * Either four corners and two rows surround the slot, or two end buildings face each other with a
 * row between them. Each plan works out positions in the slot's own space, from z = 0 to z =
 * -length, and leaves the rows to the general row code.
 */
#include "city/generator/CityGenerator.h"

#include "city/generator/Lots.h"
#include "host/math/Random.h"
#include "host/scene/Scene.h"
#include "host/system/Console.h"

#include <fmt/format.h>

namespace Carvik {

using namespace host;

void CityGenerator::CreateBuildingsInDouble() {
    const Operation operation(*this);
    tempArray = Scene::FindAll(lots::doubleMarker);
    for (const Ref<SceneObject>& slot : lots::Under(tempArray)) {
        const std::optional<float> length = lots::Length(*slot);
        if (!length)
            continue;
        if (Random::Range(0, 10) > 4)
            FillWithCornersAndRows(*slot, *length);
        else
            FillWithEndsAndMiddle(*slot, *length);
    }
}

void CityGenerator::FillWithCornersAndRows(SceneObject& slot, float length) {
    constexpr float side = lots::cornerSide;
    constexpr float lift = 0.001f; // m
    const lots::Place corners[] = {
        {{side, 0, -length}, 90}, {{side, 0, 0}, 0}, {{-side, 0, 0}, 270}, {{-side, 0, -length}, 180}};
    // The first row is turned by 180 degrees and so runs from -side down to side - length, while
    // the second runs back between the same two points. Each is two corner sides shorter than the
    // slot.
    const lots::Place rows[] = {{{-side, lift, -side}, 180}, {{side, lift, side - length}, 0}};

    SceneObject& marker = lots::Add(slot, lots::lineMarker, {});
    for (const lots::Place& corner : corners)
        CreateBuildingsInCorners(lots::Add(marker, lots::corner, corner), false);
    for (const lots::Place& row : rows)
        CreateBuildingsInLine(lots::AddRow(marker, length - 2.0f * side, row), lots::rowYaw, false);
}

// The first end may take half the slot, and the second must leave 26 m for the middle. With a
// length of 100, a first end of 40 limits the second to 34; if that is 30 deep, the middle is 30
// long and starts at z = -70.
void CityGenerator::FillWithEndsAndMiddle(SceneObject& slot, float length) {
    constexpr float shortestMiddle = 26.0f; // m

    const Ref<SceneObject> first = ChooseEndBuilding(slot, length / 2.0f);
    if (!first)
        return;
    Erect(*first, slot, {});
    const float firstDepth = GetHeight(first);

    const Ref<SceneObject> second = ChooseEndBuilding(slot, length - (firstDepth + shortestMiddle));
    if (!second)
        return;
    Erect(*second, slot, {{0.0f, 0.0f, -length}, 180.0f});
    const float secondDepth = GetHeight(second);

    CreateBuildingsInDoubleLine(
        lots::AddRow(slot, length - firstDepth - secondDepth, {{0.0f, 0.0f, -(length - secondDepth)}}));
}

Ref<SceneObject> CityGenerator::ChooseEndBuilding(const SceneObject& slot, float deepest) {
    if (!HasTemplates(DC, "DC"))
        return {};

    std::vector<int> fitting;
    for (int index = 0; index < std::ssize(DC); ++index) {
        if (DC[index] && GetHeight(DC[index]) <= deepest)
            fitting.push_back(index);
    }
    if (fitting.empty()) {
        Console::Warning(
            fmt::format("No template in DC is at most {} m deep: the rest of the slot stays empty", deepest),
            slot.Name());
        return {};
    }
    // `numB` must index DC itself, not the shorter list of those that fit.
    numB = fitting[Random::Range(0, static_cast<int>(fitting.size()))];
    return DC[numB];
}

} // namespace Carvik
