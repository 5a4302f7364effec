#pragma once

#include "host/scene/Script.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Carvik {

class BuildingStock;

namespace lots {
struct Place;
}

/// Assembles a city from templates: street tiles in one of four layouts, and then buildings on the lots that the tiles
/// carry. It does nothing unprompted. What it builds lives under "City-Maker", until the next city replaces it.
///
/// It knows nothing of traffic: after new streets, the traffic system must link their lanes again.
class CityGenerator final : public host::Script {
public:
    using Objects = std::vector<host::Ref<host::SceneObject>>;
    using Templates = Objects;
    using Counters = std::vector<int>;

    // Streets

    /// Replaces the city by one of size 1 to 4, and gives it the look of the hour. Any other size builds nothing.
    void GenerateCity(int size, bool withSatteliteCity, bool borderFlat);

    // One layout each. `withSatteliteCity` asks for a ring with an exit, and the result tells whether there is one.
    // `satteliteCity` adds the layout to the city that is there, instead of replacing it.
    bool GenerateStreetsVerySmall(bool borderFlat, bool withSatteliteCity, bool satteliteCity,
                                  float satteliteCityPositionX, float satteliteCityPositionZ);
    bool GenerateStreetsSmall(bool borderFlat, bool withSatteliteCity, bool satteliteCity);
    bool GenerateStreets(bool borderFlat, bool withSatteliteCity, bool satteliteCity);
    bool GenerateStreetsBig(bool borderFlat, bool withSatteliteCity, bool satteliteCity);

    /// Destroys the city at once.
    void ClearCity();

    /// Where the road leaves the ring; none without an exit.
    host::Ref<host::Transform> CityExitPosition() const;

    // Buildings

    /// Replaces the buildings on every lot. The size of downtown is in percent of `distCenter`.
    void GenerateAllBuildings(bool _withDowntownArea, float _downTownSize);
    void DestroyBuildings();
    /// Clears the lots of every marker of that name.
    void DestryObjetcs(std::string_view tag);

    void CreateBuildingsInSuperBlocks();
    void CreateBuildingsInBlocks();
    void CreateBuildingsInLines();
    void CreateBuildingsInDouble();

    /// Whether a building was placed. With `notAnyone`, only one that is made for a slope will do.
    bool CreateBuildingsInCorners(host::SceneObject& child, bool notAnyone);
    /// Fills a row, whose name is its length, with buildings at a local yaw of `angulo`.
    void CreateBuildingsInLine(host::SceneObject& line, float angulo, bool slope);
    /// Fills the row between the two end buildings of a double slot.
    void CreateBuildingsInDoubleLine(host::SceneObject& line);
    /// Spreads what is left of a row's length over its first `quantity` buildings, which start at `init`.
    void AdjustsWidth(std::span<const host::Ref<host::SceneObject>> tBuildings, int quantity, float remainingMeters,
                      float init, bool slope);

    /// The width of a building; 0 when it cannot be measured.
    static float GetWith(host::Ref<host::SceneObject> building);
    /// The depth of a building; 0 when it cannot be measured.
    static float GetHeight(host::Ref<host::SceneObject> building);
    /// The change of height that sets a building on the higher of the ground points `width` to either side.
    static float GetY(const host::Transform& pos, float width);
    static bool TestBaseBuildindCornerOnTheSlope(const host::Transform& building);
    /// One of the four quarter turns, in degrees.
    static int RandRotation();

    void Describe(host::Fields& fields) override;

    int nB = 0;                             // buildings that the last pass created
    host::Vector3 center;                   // of downtown
    int residential = 0;                    // houses placed in this pass
    bool _residential = false;              // the marker that is being filled takes houses
    host::Ref<host::SceneObject> cityMaker; // the root of the city

    // The rings that close the four sizes. One with an exit carries an "ExitCity" where its road leaves.
    Templates miniBorder, smallBorder, mediumBorder, largeBorder;
    Templates miniBorderFlat, smallBorderFlat, mediumBorderFlat, largeBorderFlat;
    Templates miniBorderWithExitOfCity, smallBorderWithExitOfCity, mediumBorderWithExitOfCity,
        largeBorderWithExitOfCity;

    Templates largeBlocks;          // tiles of 600 by 300 m about their origin
    std::vector<bool> _largeBlocks; // those that the current layout has used
    Templates bigLargeBlocks;       // tiles of 1200 by 300 m

    // Road tiles, by their length in metres. Only those of 400 m and the turns of 300 m lead to a satellite.
    Templates forward50, forward100, forward300, forward400;
    Templates forwardLeft400, forwardRight400;
    Templates left200, right200, left300, right300;

    std::vector<bool> _bigLargeBlocks; // those that the current layout has used

    Templates BB;  // rows outside downtown
    Templates BC;  // rows downtown
    Templates BR;  // rows of houses
    Templates DC;  // the ends of a double slot
    Templates EB;  // corners outside downtown
    Templates EC;  // corners downtown
    Templates MB;  // the middle of a double slot
    Templates BK;  // a whole block
    Templates SB;  // a whole super block
    Templates BBS; // rows on a slope outside downtown
    Templates BCS; // rows on a slope downtown

    // How often this pass has used each template. `_EBS` and `_ECS` mark the corners that are unfit for a slope.
    Counters _BB, _BC, _BR, _EB, _EC, _EBS, _ECS, _MB, _BK, _SB, _BBS, _BCS;

    Objects tempArray;               // the markers of the current step
    int numB = 0;                    // the index of the building drawn last
    float distCenter = 300.0f;       // m; the radius of downtown at 100%, which each layout sets
    bool withDowntownArea = true;    // whether downtown has buildings of its own
    float downTownSize = 100.0f;     // percent of `distCenter`, taken within 50 to 200
    host::Ref<host::SceneObject> pB; // the building chosen last

private:
    /// Lasts for one public operation, together with those that it calls; see `HasTemplates`.
    class Operation {
    public:
        explicit Operation(CityGenerator& generator);
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        ~Operation();

    private:
        CityGenerator& generator;
    };

    /// False for an empty array, which is reported once in each `Operation`. The name is a literal.
    bool HasTemplates(const Templates& templates, std::string_view name);

    /// Gives the city the look of the scene's `DayNight`, if it has one.
    static void ApplyDayNight();

    class StreetLayout;

    /// What tells the kinds of row apart.
    struct RowRules {
        float yaw = 0.0f; // degrees, of each building
        bool slope = false;
        int slots = 0;                      // the most buildings that it holds
        float leastRoom = 0.0f;             // m that must be left after a building for another to follow
        const char* buildingName = nullptr; // instead of the template's
    };

    void ChooseCenter();
    void ResetCounters();
    bool IsDowntown(const host::SceneObject& lot) const;
    /// Places a copy on a lot, and counts it.
    host::SceneObject& Erect(const host::SceneObject& original, host::SceneObject& lot, const lots::Place& place);
    void FillWholeLot(host::SceneObject& lot, BuildingStock stock);

    /// Sets `pB` and `numB`; false when no template will do.
    bool ChooseCornerBuilding(BuildingStock& stock);
    void FillCorner(host::SceneObject& lot, host::Ref<host::SceneObject> original);

    void FillLineLot(host::SceneObject& lot);
    BuildingStock RowStock(const host::SceneObject& line, bool slope);
    void FillRow(host::SceneObject& line, BuildingStock stock, const RowRules& rules);
    /// Sets `pB` to the row's next building and returns its width; none when the row must end.
    std::optional<float> ChooseRowBuilding(BuildingStock& stock, float filled, float length);

    void FillWithCornersAndRows(host::SceneObject& slot, float length);
    void FillWithEndsAndMiddle(host::SceneObject& slot, float length);
    host::Ref<host::SceneObject> ChooseEndBuilding(const host::SceneObject& slot, float deepest);

    int operationDepth = 0;
    std::vector<std::string_view> reportedArrays;
};

} // namespace Carvik
