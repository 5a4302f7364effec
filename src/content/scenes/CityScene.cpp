#include "content/scenes/CityScene.h"

#include "content/Grounds.h"
#include "content/ai/AiRoutes.h"
#include "content/city/City.h"
#include "content/city/FurnitureBuilder.h"
#include "content/city/StreetMaterials.h"
#include "content/city/StreetMeasures.h"
#include "content/city/Traffic.h"
#include "content/city/WayAhead.h"
#include "content/hud/ButtonShortcut.h"
#include "content/hud/CanvasSize.h"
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

#include "host/scene/Scene.h"
#include "host/system/Application.h"
#include "host/ui/Elements.h"

#include <fmt/format.h>

namespace content {

using host::Vector3;

namespace {

constexpr float east = 90; // degrees

// Between two crossings in the middle of town, clear of where traffic appears.
constexpr Vector3 start{-20, 0, -street::laneOffset};

// The runway lies in the meadow beyond the northern ring road.
constexpr host::Rect runway{-330, 215, 660, 12};
constexpr float runwayHeight = street::kerbHeight + 0.02f; // m
constexpr float runUp = 130;                               // m
constexpr float lampSpacing = 55;                          // m between the lamps along the runway's far side
constexpr float lampSetBack = 1.5f;                        // m from the runway's edge to a lamp's post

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

/// Returns the start of the run-up.
host::Transform& AddRunway() {
    MeshBuilder shape;
    shape.Paint(Rgb(0x55575C)).Floor(runway, runwayHeight);
    const auto runwayObject = AddShape("Runway", {}, shape);
    AddSlab(*runwayObject, runway, runwayHeight);

    const Vector3 from{runway.x + 20, runwayHeight, runway.Center().y};
    const Vector3 rampFoot = from + Vector3::right * runUp;
    AddRamp(rampFoot, east);
    AddRunwayLamps(*runwayObject, rampFoot.x);
    return AddObject("RampStart", {}, from + Vector3::up * 0.1f, {0, east, 0})->Transform();
}

/// All but the first wait, hidden, on the pavement by the start, where no traffic can be standing when they appear.
std::vector<host::Ref<host::SceneObject>> AddParkedVehicles() {
    constexpr Vector3 parking{-28, street::kerbHeight, -10.5f};
    constexpr float trailerDistance = 5.65f; // m behind the truck, which puts its joint on the hitch
    std::vector<host::Ref<host::SceneObject>> parked;
    for (const auto& [name, place] :
         {std::pair("Hatchback", 0), {"RallyCar", 8}, {"ElectricSaloon", 16}, {"TowTruck", 32}}) {
        if (const auto vehicle = SpawnVehicle(name, parking + Vector3::right * place, east)) {
            vehicle->Owner().SetActive(false);
            parked.emplace_back(vehicle->Owner());
        }
    }
    SpawnVehicle("Trailer", parking + Vector3::right * (32 - trailerDistance), east);
    return parked;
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
    // It waits behind traffic, or goes round a car that stands for long, rather than swerve out of its lane.
    FollowPath(*police, MakeLoopedPath("Patrol", corners, 9, 2), 40)->diagonalSensorsDynamicSteerIntensity = 0;
    AddSiren(*police);
    police->Owner().AddComponent<PatrolManners>();
    AddWayAhead(police->Owner());
}

/// Keys and gamepad buttons that the vehicles' input map leaves free. V is "other vehicle" on the proving ground too.
constexpr host::Key swapKey = host::Key::V;
constexpr host::Key rampKey = host::Key::P;
constexpr host::GamepadControl swapPadButton = host::GamepadControl::LeftStickButton;
constexpr host::GamepadControl rampPadButton = host::GamepadControl::RightStickButton;

void AddKeyHelp(const host::Canvas& canvas) {
    const std::pair<std::string_view, std::string_view> keys[] = {
        {"W A S D", "drive"},
        {"Space", "handbrake"},
        {"Shift", "nitrous"},
        {"C", "camera"},
        {"R", "reset"},
        {"L", "lights"},
        {"N", "night"},
        {"H", "siren"},
        {host::KeyName(swapKey), "next car"},
        {host::KeyName(rampKey), "ramp"},
    };
    std::string text;
    for (const auto& [key, action] : keys)
        text += fmt::format("{}<b>{}</b> {}", text.empty() ? "" : "   ", key, action);

    const auto band =
        host::NewImage("KeyHelp", canvas, {host::Anchor::top, {0, -12}, {{940, 30}}}, {0, 0, 0, 0.45f}, 8);
    host::NewLabel("Text", *band, {}, text, 15);
}

void AddInterface(host::Ref<VelmoManager> manager) {
    const auto canvas = host::NewCanvas("CityInterface", canvasSize);
    const host::Vector2 buttonSize{132, 44};
    const auto swap = host::NewButton("SwapButton", *canvas, {host::Anchor::topRight, {-12, -12}, buttonSize},
                                      "Next car", [manager] { manager->carSwap(); });
    AddShortcut(*swap, swapKey, swapPadButton);
    const auto ramp = host::NewButton("RampButton", *canvas, {host::Anchor::topRight, {-12, -64}, buttonSize},
                                      "To the ramp", [manager] { manager->RampayaGit(); });
    AddShortcut(*ramp, rampKey, rampPadButton);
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
