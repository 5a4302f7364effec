#include "content/scenes/CityScene.h"

#include "content/Grounds.h"
#include "content/ai/AiRoutes.h"
#include "content/city/City.h"
#include "content/city/FurnitureBuilder.h"
#include "content/city/StreetMaterials.h"
#include "content/city/StreetMeasures.h"
#include "content/city/Traffic.h"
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

#include "host/scene/Scene.h"
#include "host/system/Application.h"
#include "host/ui/Elements.h"

#include <fmt/format.h>

#include <span>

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

/// The police keep to the middle of the road, where they pass between the queues.
void AddPatrol() {
    const auto police = SpawnVehicle("PoliceCar", {20, 0, 100}, -east);
    if (!police)
        return;
    FollowPath(*police, MakeLoopedPath("Patrol", {{-50, 0, 100}, {-50, 0, 0}, {150, 0, 0}, {150, 0, 100}}, 9, 2), 40);
    AddSiren(*police);
}

/// Keys and gamepad buttons that the vehicles' input map leaves free. V is "other vehicle" on the proving ground too.
/// Each stick's click serves two buttons, by a tap and by a hold. The day and the siren listen to their own keys, N and
/// H, so their buttons take none.
constexpr Shortcut swapShortcut{host::Key::V, host::GamepadControl::LeftStickButton, PadPress::Tap};
constexpr Shortcut rampShortcut{host::Key::P, host::GamepadControl::RightStickButton, PadPress::Tap};
constexpr Shortcut nightShortcut{host::Key::None, host::GamepadControl::LeftStickButton, PadPress::Hold};
constexpr Shortcut sirenShortcut{host::Key::None, host::GamepadControl::RightStickButton, PadPress::Hold};

std::string HintLine(std::span<const std::pair<std::string_view, std::string_view>> hints) {
    std::string text;
    for (const auto& [control, action] : hints)
        text += fmt::format("{}<b>{}</b> {}", text.empty() ? "" : "   ", control, action);
    return text;
}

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
        {host::KeyName(swapShortcut.key), "next car"},
        {host::KeyName(rampShortcut.key), "ramp"},
    };
    // As long as the keys' line, so it names fewer: the clicks of the sticks are the least easy to guess.
    const std::pair<std::string_view, std::string_view> padButtons[] = {
        {"Triggers", "drive"}, {"East", "handbrake"},          {"North", "camera"},
        {"Select", "reset"},   {"L3", "next car, held night"}, {"R3", "ramp, held siren"},
    };

    const auto band =
        host::NewImage("KeyHelp", canvas, {host::Anchor::top, {0, -12}, {{920, 30}}}, {0, 0, 0, 0.45f}, 8);
    const auto hints = band->Owner().AddComponent<DeviceHints>();
    hints->label = host::NewLabel("Text", *band, {}, "", 15);
    hints->keyboardText = HintLine(keys);
    hints->gamepadText = HintLine(padButtons);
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
    manager->Owner().AddComponent<Nightfall>();
    AddInterface(manager);
}

} // namespace content
