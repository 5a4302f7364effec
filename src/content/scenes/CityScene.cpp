#include "content/scenes/CityScene.h"

#include "content/Grounds.h"
#include "content/ai/AiRoutes.h"
#include "content/city/City.h"
#include "content/city/FurnitureBuilder.h"
#include "content/city/GroundBuilder.h"
#include "content/city/StreetMaterials.h"
#include "content/city/StreetMeasures.h"
#include "content/city/Traffic.h"
#include "content/city/TrafficCars.h"
#include "content/city/WayAhead.h"
#include "content/hud/CanvasSize.h"
#include "content/hud/CornerButtons.h"
#include "content/hud/DeviceHints.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/scenes/DrivingScene.h"
#include "content/scenes/Ramp.h"
#include "content/scenes/TrackColors.h"
#include "content/vehicles/Lamps.h"
#include "content/vehicles/Vehicles.h"

#include "city/FPSDisplay.h"
#include "city/daynight/DayNight.h"
#include "game/PoliceAISiren.h"
#include "game/VelmoManager.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/scene/Scene.h"
#include "host/system/Application.h"
#include "host/ui/Elements.h"

#include <fmt/format.h>

#include <span>

namespace content {

using host::Vector3;

namespace {

constexpr float east = 90; // degrees

// The runway lies in the meadow beyond the northern ring road, along it. Each crossing of that road opens onto the
// runway, by a short slope up from the crossing's arm to the runway's edge. Past its eastern end a paved overrun runs
// out onto the level grass that the city's north-eastern corner spreads there.
constexpr float ringRoad = 200; // z of the middle of the northern ring road, whose crossings are at x = ±50, ±150, ±250
constexpr host::Rect runway{-330, 215, 660, 24};
constexpr host::Rect overrun{runway.Max().x, runway.y, 60, runway.height}; // paved past the end, not to run on
constexpr float runwayHeight = street::kerbHeight + 0.02f;                 // m
constexpr float runUp = 130;                                               // m
constexpr float rampFootX = 40;                   // m; a lamp of the far side stands level with it
constexpr float rampLine = runway.Max().y - 6.5f; // z, m; along the far side, clear of the bays' lanes
constexpr float lampSpacing = 55;                 // m between the lamps along the runway's far side
constexpr float lampSetBack = 1.5f;               // m from the runway's edge to a lamp's post
constexpr float approachLength = 1.9f;            // m of slope, from the zebra's far edge to the runway

// The vehicles wait in bays at the western end of the runway, facing along it, well short of the jump. No traffic
// comes there, so a hidden one never appears inside a car, and whichever is driven off has over 500 m of open runway
// ahead, with a crossing of the ring road on its right every 100 m. They stand in two rows of three lanes, the one on
// the left kept clear behind the trailer, on the right of the jump's lane, so that the runway ahead of each is clear
// for well over 15 s at full throttle.
constexpr float bayWidth = 3.8f;             // m
constexpr float rightLane = runway.y + 2.2f; // z of the middle of the lane of bays nearest the town, m
constexpr float frontRow = -210;             // x of the middle of a bay, m
constexpr float backRow = -255;              // m
constexpr float trailerGap = 1.2f;           // m between the truck's hitch and the trailer's coupling, to back across

/// The lanes count from the right.
constexpr Vector3 Bay(float x, int lane) {
    return {x, runwayHeight, rightLane + bayWidth * static_cast<float>(lane)};
}

// The car on the right of the front row, whose lane is the one that traffic would keep to.
constexpr Vector3 start = Bay(frontRow, 0);

struct Parked {
    const char* name;
    Vector3 place;
};
constexpr Parked parked[] = {
    {"Hatchback", Bay(backRow, 0)},
    {"RallyCar", Bay(frontRow, 1)},
    {"ElectricSaloon", Bay(backRow, 1)},
    {"TowTruck", Bay(frontRow, 2)},
};
constexpr float truckHitch = 3.25f;     // m behind the truck's middle
constexpr float trailerCoupling = 2.4f; // m ahead of the trailer's middle
constexpr Vector3 trailerPlace = Bay(frontRow, 2) + Vector3::left * (truckHitch + trailerGap + trailerCoupling);

/// Tells the vehicles' lamps when the city's day has turned to night.
class Nightfall final : public host::Script {
public:
    host::Ref<host::Label> buttonCaption; // says what a click turns it into

private:
    void OnFirstFrame() override { dayNight = host::Scene::FindComponent<Carvik::DayNight>(); }

    void OnFrame() override {
        if (const auto registry = Trevant::VehicleManager::Instance())
            registry->nightMode = dayNight->isNight;
        if (buttonCaption)
            buttonCaption->SetText(dayNight->isNight ? "Day" : "Night");
    }

    host::Ref<Carvik::DayNight> dayNight;
};

/// The ring road's lamps light the near side; these light the far side, one of them the ramp, so that the jump is
/// found at night. A row of red ones across the end shows at night where the runway ends.
void AddRunwayLamps(host::SceneObject& runwayObject, float rampFoot) {
    constexpr float facingSouth = 270;  // degrees, which turns a lamp's head towards the runway
    constexpr float endLampSpacing = 2; // m
    const float first = rampFoot - lampSpacing * std::floor((rampFoot - runway.x) / lampSpacing);
    FurnitureBuilder lamps;
    for (float x = first; x < runway.Max().x; x += lampSpacing)
        lamps.Lamp({x, runwayHeight, runway.Max().y + lampSetBack}, facingSouth);
    for (float z = runway.y + endLampSpacing / 2; z < runway.Max().y; z += endLampSpacing)
        lamps.GroundLamp({runway.Max().x - 0.5f, runwayHeight, z}, Rgb(0xff2a1a));
    lamps.AddTo(runwayObject, StreetMaterials::OfWorld());
}

/// Lines a bay, open at its front, about the middle of what stands in it.
void PaintBay(MeshBuilder& paint, Vector3 middle, float length) {
    constexpr float lineWidth = 0.15f; // m
    const float back = middle.x - length / 2, right = middle.z - bayWidth / 2;
    for (const float side : {right, right + bayWidth})
        paint.Floor({back, side - lineWidth / 2, length, lineWidth}, runwayHeight);
    paint.Floor({back, right, lineWidth, bayWidth}, runwayHeight);
}

void PaintBays(host::SceneObject& runwayObject) {
    constexpr float carBay = 6.0f; // m
    constexpr float truckFront = frontRow + 3.5f, trailerBack = trailerPlace.x - 2.0f;
    MeshBuilder paint;
    paint.Paint(roadPaintColor);
    PaintBay(paint, start, carBay);
    for (const auto& [name, place] : parked)
        if (place.z != trailerPlace.z)
            PaintBay(paint, place, carBay);
    PaintBay(paint, {(truckFront + trailerBack) / 2, 0, trailerPlace.z}, truckFront - trailerBack);
    AddPaint("Bays", runwayObject, paint, StreetMaterials::OfWorld());
}

/// From the arm of each crossing of the northern ring road up to the runway's edge, across the grass between.
void AddApproaches(host::SceneObject& runwayObject) {
    constexpr float from = ringRoad + 13.4f; // z of the far edge of a crossing's zebra
    constexpr float halfWidth = street::kerbOffset;
    MeshBuilder shape;
    shape.Paint(Rgb(0x55575C));
    for (const float x : {-250, -150, -50, 50, 150, 250})
        shape.Quad({x - halfWidth, 0, from}, {x - halfWidth, runwayHeight, from + approachLength},
                   {x + halfWidth, runwayHeight, from + approachLength}, {x + halfWidth, 0, from});
    MakeSolid(*AddShape("Approaches", runwayObject.Transform(), shape));
}

/// Shows from the start of the run-up where the jump is: yellow lines and arrows along the run-up to its foot, and a
/// striped gate over its lip. The gate is only drawn, and nothing hits it.
void AddRampMarks(host::SceneObject& runwayObject, Vector3 rampFoot) {
    constexpr float lineWidth = 0.3f;  // m
    constexpr float arrowSpacing = 12; // m
    constexpr float halfWidth = 3.2f;  // m from the ramp's middle to each line, just outside its deck
    constexpr float rampLength = 14;   // m from the foot to the lip
    constexpr float poleHeight = 9;    // m
    constexpr float poleSetOut = 1.2f; // m beyond the deck's side
    constexpr float stripe = 0.7f;     // m
    MeshBuilder paint;
    paint.Paint(trackColors::yellow);
    const float from = rampFoot.x - runUp;
    for (const float side : {-halfWidth, halfWidth})
        paint.Floor({from, rampFoot.z + side - lineWidth / 2, runUp, lineWidth}, runwayHeight);
    for (float x = from + arrowSpacing; x < rampFoot.x - arrowSpacing / 2; x += arrowSpacing) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 tip{x + 1.5f, runwayHeight, rampFoot.z};
            const Vector3 wing{x, runwayHeight, rampFoot.z + side * 2.2f};
            paint.Quad(wing, wing + Vector3::right * 1.2f, tip + Vector3::right * 1.2f, tip);
        }
    }
    AddPaint("RampLane", runwayObject, paint, StreetMaterials::OfWorld());

    constexpr host::Color orange = Rgb(0xE8541E);
    constexpr float span = 2 * (halfWidth + poleSetOut);
    const Vector3 lip{rampFoot.x + rampLength, 0, rampFoot.z};
    MeshBuilder gate;
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 foot = lip + Vector3::forward * (side * span / 2);
        for (int band = 0; band * stripe < poleHeight; ++band)
            gate.Paint(band % 2 == 0 ? orange : trackColors::white)
                .Box(foot + Vector3::up * ((band + 0.5f) * stripe), {0.45f, stripe, 0.45f});
    }
    for (int band = 0; band < 8; ++band) {
        const float middle = (band + 0.5f) * span / 8 - span / 2;
        gate.Paint(band % 2 == 0 ? orange : trackColors::white)
            .Box(lip + Vector3{0, poleHeight - 0.6f, middle}, {0.3f, 1.2f, span / 8});
    }
    AddShape("RampGate", runwayObject.Transform(), gate);
}

/// Yellow chevrons over the overrun that point back at the runway's end, as a driver who runs past it looks for.
void PaintOverrun(host::SceneObject& runwayObject) {
    constexpr float spacing = 15;                  // m
    constexpr float armWidth = 1.8f;               // m along the runway
    constexpr float reach = runway.height / 2 - 1; // m from the middle of the overrun to the end of an arm
    const float middle = overrun.Center().y;
    MeshBuilder paint;
    paint.Paint(trackColors::yellow);
    for (float tip = overrun.x + spacing / 3; tip + reach + armWidth < overrun.Max().x; tip += spacing) {
        const auto at = [&](float x, float side) { return Vector3{tip + x, runwayHeight, middle + side}; };
        paint.Quad(at(0, 0), at(reach, reach), at(reach + armWidth, reach), at(armWidth, 0));
        paint.Quad(at(reach, -reach), at(0, 0), at(armWidth, 0), at(reach + armWidth, -reach));
    }
    AddPaint("Overrun", runwayObject, paint, StreetMaterials::OfWorld());
}

/// Returns the start of the run-up.
host::Transform& AddRunway() {
    MeshBuilder shape;
    shape.Paint(Rgb(0x55575C)).Floor(runway, runwayHeight);
    shape.Floor(overrun, runwayHeight);
    const auto runwayObject = AddShape("Runway", {}, shape);
    AddSlab(*runwayObject, runway, runwayHeight);
    AddSlab(*runwayObject, overrun, runwayHeight);
    PaintOverrun(*runwayObject);
    PaintBays(*runwayObject);
    AddApproaches(*runwayObject);

    const Vector3 rampFoot{rampFootX, runwayHeight, rampLine};
    const Vector3 from = rampFoot + Vector3::left * runUp;
    AddRamp(rampFoot, east);
    AddRampMarks(*runwayObject, rampFoot);
    AddRunwayLamps(*runwayObject, rampFoot.x);
    return AddObject("RampStart", {}, from + Vector3::up * 0.1f, {0, east, 0})->Transform();
}

/// All but the player's car wait hidden in their bays; the trailer stands behind the truck's, to be backed onto.
std::vector<host::Ref<host::SceneObject>> AddParkedVehicles() {
    std::vector<host::Ref<host::SceneObject>> vehicles;
    for (const auto& [name, place] : parked) {
        if (const auto vehicle = SpawnVehicle(name, place, east)) {
            vehicle->Owner().SetActive(false);
            vehicles.emplace_back(vehicle->Owner());
        }
    }
    SpawnVehicle("Trailer", trailerPlace, east);
    return vehicles;
}

/// Holds the patrol at red signals, unless its siren is on.
class PatrolManners final : public host::Script {
    void OnFirstFrame() override {
        driver = GetComponent<RouteDriver>();
        siren = GetComponent<Trevant::Demo::PoliceAISiren>();
    }

    void OnFrame() override {
        if (driver)
            driver->stopsAtSignals = !siren || !siren->IsSirenOn();
    }

    host::Ref<RouteDriver> driver;
    host::Ref<Trevant::Demo::PoliceAISiren> siren;
};

/// The police drive round a few blocks in their own lane of a city that keeps right, turning left at each corner, so
/// that they queue behind the traffic that waits at the signals.
void AddPatrol() {
    constexpr float lane = street::laneOffset;
    const auto police = SpawnVehicle("PoliceCar", {20, 0, 100 + lane}, -east);
    if (!police)
        return;
    const std::vector<Vector3> corners = {
        {-50 - lane, 0, 100 + lane}, {-50 - lane, 0, -lane}, {150 + lane, 0, -lane}, {150 + lane, 0, 100 + lane}};
    // It waits behind traffic, or goes round a car that stands for long, rather than swerve out of its lane. Its
    // rays do not feel for the traffic: a car that they saw ahead in a turn would take the wheel from the path, and
    // run the patrol wide onto the footway after it.
    const auto driver = FollowPath(*police, MakeLoopedPath("Patrol", corners, 9, 2), 40);
    driver->diagonalSensorsDynamicSteerIntensity = 0;
    driver->obstaclesLayerMask = Utility::ExclusiveMask(trafficLayer);
    AddSiren(*police);
    police->Owner().AddComponent<PatrolManners>();
    AddWayAhead(police->Owner());
}

/// Keys and gamepad buttons that the vehicles' input map leaves free. V is "other vehicle" on the proving ground too.
/// Each stick's click serves two buttons, by a tap and by a hold. The day and the siren listen to their own keys, N and
/// H, so their buttons take none.
constexpr Shortcut swapShortcut{host::Key::V, host::GamepadControl::LeftStickButton, PadPress::Tap};
constexpr Shortcut rampShortcut{host::Key::P, host::GamepadControl::RightStickButton, PadPress::Tap};
constexpr Shortcut nightShortcut{host::Key::None, host::GamepadControl::LeftStickButton, PadPress::Hold};
constexpr Shortcut sirenShortcut{host::Key::None, host::GamepadControl::RightStickButton, PadPress::Hold};

using Hint = std::pair<std::string_view, std::string_view>;

std::string HintLine(std::span<const Hint> hints) {
    std::string text;
    for (const auto& [control, action] : hints)
        text += fmt::format("{}<b>{}</b> {}", text.empty() ? "" : "   ", control, action);
    return text;
}

std::string HintRows(std::initializer_list<std::span<const Hint>> rows) {
    std::string text;
    for (const auto& row : rows)
        text += (text.empty() ? "" : "\n") + HintLine(row);
    return text;
}

void AddKeyHelp(const host::Canvas& canvas) {
    const Hint keys[] = {{"W A S D", "drive"}, {"Space", "handbrake"}, {"Shift", "nitrous"},
                         {"Ctrl", "clutch"},   {"C", "camera"},        {"R", "reset"}};
    // At night the lamps are lit whatever L says, and the high beam shows only while its key is held or after two
    // presses, so a new player is told what each press does.
    const Hint keyLamps[] = {{"L", "lights by day"},
                             {"K", "high beam, held or twice"},
                             {"I", "cabin light"},
                             {"Z X", "indicators"},
                             {"J", "hazards"}};
    const Hint keyScene[] = {{"G", "launch control"},
                             {"T", "unhitch"},
                             {host::KeyName(swapShortcut.key), "next car"},
                             {host::KeyName(rampShortcut.key), "ramp"},
                             {"N", "night"},
                             {"H", "siren"}};
    // Every button of the pad that drives is named, as a pad player has no other list of them, and the clicks of the
    // sticks, the least easy to guess, with both of their uses. The shoulders, last, change gear only in a manual
    // gearbox, and are named only then.
    const bool manual = Trevant::Toolkit::Settings() && Trevant::Toolkit::Settings()->ManualTransmission();
    const Hint padPedals[] = {{"Triggers", "drive"}, {"Left stick", "steer"},       {"East", "handbrake"},
                              {"West", "clutch"},    {"South", "nitrous, unhitch"}, {"Shoulders", "gears"}};
    const Hint padButtons[] = {
        {"North", "camera"},
        {"Select", "reset"},
        {"Start", "launch control, held cabin light"},
        {"L3", "next car, held night"},
        {"R3", "ramp, held siren"},
    };
    const Hint padLamps[] = {
        {"D-pad up", "lights by day, high beam held or twice"}, {"left, right", "indicators"}, {"down", "hazards"}};

    const auto band =
        host::NewImage("KeyHelp", canvas, {host::Anchor::top, {0, -12}, {{920, 70}}}, {0, 0, 0, 0.45f}, 8);
    const auto hints = band->Owner().AddComponent<DeviceHints>();
    hints->label = host::NewLabel("Text", *band, {}, "", 15);
    hints->keyboardText = HintRows({keys, keyLamps, keyScene});
    hints->gamepadText =
        HintRows({std::span(padPedals).first(std::size(padPedals) - (manual ? 0 : 1)), padButtons, padLamps});
}

void AddInterface(host::Ref<VelmoManager> manager, Nightfall& nightfall) {
    const auto canvas = host::NewCanvas("CityInterface", canvasSize);
    AddCornerButton(*canvas, 0, "SwapButton", "Next car", swapShortcut, [manager] { manager->carSwap(); });
    AddCornerButton(*canvas, 1, "RampButton", "To the ramp", rampShortcut, [manager] { manager->RampayaGit(); });
    const auto night = AddCornerButton(*canvas, 2, "NightButton", "Night", nightShortcut, [] {
        if (const auto dayNight = host::Scene::FindComponent<Carvik::DayNight>())
            dayNight->degis();
    });
    nightfall.buttonCaption = night->GetComponentInChildren<host::Label>();
    AddCornerButton(*canvas, 3, "SirenButton", "Siren", sirenShortcut, [] {
        if (const auto siren = host::Scene::FindComponent<Trevant::Demo::PoliceAISiren>())
            siren->Switch();
    });
    if (!host::Application::IsMobile())
        AddKeyHelp(*canvas);
    canvas->Owner().AddComponent<Carvik::FPSDisplay>()->startRect = {8, 8, 80, 40};
}

} // namespace

void BuildCityScene() {
    AddCity({.opensNorth = true});
    const auto coupe = SpawnVehicle("Coupe", start, east);
    AddTraffic(AddDrivingScene(coupe));
    AddPatrol();

    const auto manager = host::SceneObject::Create("VelmoManager")->AddComponent<VelmoManager>();
    manager->vehicle = Trevant::VehicleManager::GetOrCreateInstance();
    manager->hedef = AddRunway();
    manager->cars = AddParkedVehicles();
    manager->cars.insert(manager->cars.begin(), coupe->Owner());
    for (const auto& car : manager->cars)
        AddWayAhead(*car);
    AddInterface(manager, *manager->Owner().AddComponent<Nightfall>());
}

} // namespace content
