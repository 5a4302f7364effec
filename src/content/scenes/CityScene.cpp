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
#include "content/vehicles/Lamps.h"
#include "content/vehicles/Vehicles.h"

#include "city/FPSDisplay.h"
#include "city/daynight/DayNight.h"
#include "game/PoliceAISiren.h"
#include "game/VelmoManager.h"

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

// The runway lies in the meadow beyond the northern ring road.
constexpr host::Rect runway{-330, 215, 660, 12};
constexpr float runwayHeight = street::kerbHeight + 0.02f; // m
constexpr float runUp = 130;                               // m
constexpr float lampSpacing = 55;                          // m between the lamps along the runway's far side
constexpr float lampSetBack = 1.5f;                        // m from the runway's edge to a lamp's post

// The vehicles wait in bays on the runway, well east of where a jump comes down, facing along it. No traffic comes
// there, so a hidden one never appears inside a car, and whichever is driven off has over 300 m of open runway ahead.
// They stand in two rows of three lanes, the one on the left kept clear behind the trailer.
constexpr float bayWidth = 3.8f;   // m
constexpr float frontRow = 10;     // x of the middle of a bay, m
constexpr float backRow = -35;     // m
constexpr float trailerGap = 1.2f; // m between the truck's hitch and the trailer's coupling, to back across

constexpr Vector3 Bay(float x, int lanesToTheRight) {
    return {x, runwayHeight, runway.Center().y - bayWidth * static_cast<float>(lanesToTheRight)};
}

// The car on the right of the front row, whose lane is the one that traffic would keep to.
constexpr Vector3 start = Bay(frontRow, 1);

struct Parked {
    const char* name;
    Vector3 place;
};
constexpr Parked parked[] = {
    {"Hatchback", Bay(backRow, 1)},
    {"RallyCar", Bay(frontRow, 0)},
    {"ElectricSaloon", Bay(backRow, 0)},
    {"TowTruck", Bay(frontRow, -1)},
};
constexpr float truckHitch = 3.25f;     // m behind the truck's middle
constexpr float trailerCoupling = 2.4f; // m ahead of the trailer's middle
constexpr Vector3 trailerPlace = Bay(frontRow, -1) + Vector3::left * (truckHitch + trailerGap + trailerCoupling);

/// Tells the vehicles' lamps when the city's day has turned to night.
class Nightfall final : public host::Script {
    void OnFirstFrame() override { dayNight = host::Scene::FindComponent<Carvik::DayNight>(); }

    void OnFrame() override {
        if (const auto registry = Trevant::VehicleManager::Instance())
            registry->nightMode = dayNight->isNight;
    }

    host::Ref<Carvik::DayNight> dayNight;
};

/// The ring road's lamps light the near side; these light the far side, one of them the ramp, so that the jump is
/// found at night.
void AddRunwayLamps(host::SceneObject& runwayObject, float rampFoot) {
    constexpr float facingSouth = 270; // degrees, which turns a lamp's head towards the runway
    const float first = rampFoot - lampSpacing * std::floor((rampFoot - runway.x) / lampSpacing);
    FurnitureBuilder lamps;
    for (float x = first; x < runway.Max().x; x += lampSpacing)
        lamps.Lamp({x, runwayHeight, runway.Max().y + lampSetBack}, facingSouth);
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

/// Returns the start of the run-up.
host::Transform& AddRunway() {
    MeshBuilder shape;
    shape.Paint(Rgb(0x55575C)).Floor(runway, runwayHeight);
    const auto runwayObject = AddShape("Runway", {}, shape);
    AddSlab(*runwayObject, runway, runwayHeight);
    PaintBays(*runwayObject);

    const Vector3 from{runway.x + 20, runwayHeight, runway.Center().y};
    const Vector3 rampFoot = from + Vector3::right * runUp;
    AddRamp(rampFoot, east);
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

std::string HintRows(std::span<const Hint> driving, std::span<const Hint> lampsAndCity) {
    return HintLine(driving) + "\n" + HintLine(lampsAndCity);
}

void AddKeyHelp(const host::Canvas& canvas) {
    const Hint keys[] = {
        {"W A S D", "drive"},
        {"Space", "handbrake"},
        {"Shift", "nitrous"},
        {"C", "camera"},
        {"R", "reset"},
        {host::KeyName(swapShortcut.key), "next car"},
        {host::KeyName(rampShortcut.key), "ramp"},
    };
    // At night the lamps are lit whatever L says, and the high beam shows only while its key is held or after two
    // presses, so a new player is told what each press does.
    const Hint keyLamps[] = {{"L", "lights by day"}, {"K", "high beam, held or twice"}, {"N", "night"}, {"H", "siren"}};
    // The clicks of the sticks are the least easy to guess.
    const Hint padButtons[] = {
        {"Triggers", "drive"}, {"East", "handbrake"},          {"North", "camera"},
        {"Select", "reset"},   {"L3", "next car, held night"}, {"R3", "ramp, held siren"},
    };
    const Hint padLamps[] = {{"D-pad up", "lights by day"}, {"Left stick up", "high beam, held or twice"}};

    const auto band =
        host::NewImage("KeyHelp", canvas, {host::Anchor::top, {0, -12}, {{920, 50}}}, {0, 0, 0, 0.45f}, 8);
    const auto hints = band->Owner().AddComponent<DeviceHints>();
    hints->label = host::NewLabel("Text", *band, {}, "", 15);
    hints->keyboardText = HintRows(keys, keyLamps);
    hints->gamepadText = HintRows(padButtons, padLamps);
}

void AddInterface(host::Ref<VelmoManager> manager) {
    const auto canvas = host::NewCanvas("CityInterface", canvasSize);
    AddCornerButton(*canvas, 0, "SwapButton", "Next car", swapShortcut, [manager] { manager->carSwap(); });
    AddCornerButton(*canvas, 1, "RampButton", "To the ramp", rampShortcut, [manager] { manager->RampayaGit(); });
    AddCornerButton(*canvas, 2, "NightButton", "Night", nightShortcut, [] {
        if (const auto dayNight = host::Scene::FindComponent<Carvik::DayNight>())
            dayNight->degis();
    });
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
    AddCity();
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
    manager->Owner().AddComponent<Nightfall>();
    AddInterface(manager);
}

} // namespace content
