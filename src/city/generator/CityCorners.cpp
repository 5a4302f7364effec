/*
 * Fills a corner lot with one building and closes the rest of its two sides.
 * `CreateBuildingsInCorners` picks the stock by whether the lot is downtown, and
 * `ChooseCornerBuilding` leaves its choice in `numB` and `pB`. `FillCorner` then erects it and,
 * along each side, either adds a row of buildings or stretches the corner building. With
 * `notAnyone`, the choice must also pass the slope test before anything is built.
 */
#include "city/generator/CityGenerator.h"

#include "city/generator/BuildingStock.h"
#include "city/generator/Lots.h"

namespace Carvik {

using namespace host;

bool CityGenerator::CreateBuildingsInCorners(SceneObject& child, bool notAnyone) {
    const Operation operation(*this);
    pB = {};

    const bool isDowntown = IsDowntown(child);
    BuildingStock stock = isDowntown ? BuildingStock("EC", EC, _EC, BuildingStock::usual)
                                     : BuildingStock("EB", EB, _EB, BuildingStock::usual);
    // The marks outlive this lot, so a template found unfit here is passed over at later corners
    // too.
    Counters& unfitMarks = isDowntown ? _ECS : _EBS;
    unfitMarks.resize(stock.templates.size());
    if (notAnyone)
        stock.SkipMarked(unfitMarks, isDowntown ? BuildingStock::SkipLimit::EachDraw : BuildingStock::SkipLimit::InAll);
    if (!HasTemplates(stock.templates, stock.name) || !ChooseCornerBuilding(stock))
        return false;

    // A copy has the children of its template, so one that is unfit need not be made at all.
    if (notAnyone && !TestBaseBuildindCornerOnTheSlope(pB->Transform())) {
        unfitMarks[numB] = BuildingStock::retired;
        // Takes back the use that `ChooseCornerBuilding` counted, since nothing was built.
        --stock.counters[numB];
        return false;
    }
    FillCorner(child, pB);
    return true;
}

bool CityGenerator::ChooseCornerBuilding(BuildingStock& stock) {
    constexpr int mostAttempts = 100;
    constexpr float widest = 36.3f; // m

    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        numB = stock.Draw();
        const float width = GetWith(stock.templates[numB]);
        if (width <= 0.0f) {
            stock.ReportUnmeasured(numB);
            // Puts the template beyond the first three limits of patience, so that it is accepted
            // again only from the `always` draw.
            stock.counters[numB] = BuildingStock::retired;
            return false;
        }
        // A template that is too wide is not counted as used. The draws add up over the attempts,
        // so more heavily used templates come within reach.
        if (width <= widest) {
            ++stock.counters[numB];
            pB = stock.templates[numB];
            return true;
        }
    }
    return false;
}

void CityGenerator::FillCorner(SceneObject& lot, Ref<SceneObject> original) {
    constexpr float side = lots::cornerSide;
    constexpr float stretchedFrom = 29.9f; // m; a smaller building leaves room for a row

    const float width = GetWith(original);
    const float depth = GetHeight(original);
    // Shifted by half its width, a building 20 m wide stands at x = -10.
    host::Transform& building = Erect(*original, lot, {{-width / 2.0f, 0.0f, 0.0f}}).Transform();

    Vector3 scale = building.LocalScale();
    if (depth < stretchedFrom)
        CreateBuildingsInLine(lots::AddRow(lot, side - depth, {{0.0f, 0.0f, -side}}), lots::rowYaw, false);
    else
        scale.z *= (side - depth) / depth + 1.0f;
    if (width < stretchedFrom)
        CreateBuildingsInLine(lots::AddRow(lot, side - width, {{-width, 0.0f, 0.0f}, 270.0f}), lots::rowYaw, false);
    else
        scale.x *= (side - width) / width + 1.0f;
    building.SetLocalScale(scale);
}

bool CityGenerator::TestBaseBuildindCornerOnTheSlope(const host::Transform& building) {
    // One of these direct lookups is enough to make the template fit for a slope.
    return building.Find("Base-Corner-0-Collider") || building.Find("Base-Corner-03-Collider") ||
           building.Find("Base-Corner-06-Collider");
}

} // namespace Carvik
