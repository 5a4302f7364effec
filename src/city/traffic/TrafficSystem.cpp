/*
 * Fills the streets with cars and, while playing with a player set, keeps refilling them around
 * that player. `LoadCars` prepares lanes and spawn points, then runs `LoadCars2` once or on a
 * timer. Each pass counts the cars and walks the spawn points until the limit is reached.
 * `firstTime` separates the first fill, where cars may appear in sight, from later refills, where
 * they may not.
 */
#include "city/traffic/TrafficSystem.h"

#include "city/traffic/CarvikWaypointsContainer.h"
#include "city/traffic/TrafficCar.h"

#include "host/assets/Fields.h"
#include "host/math/Random.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
#include "host/scene/Templates.h"
#include "host/system/Application.h"
#include "host/system/Console.h"

namespace Carvik {

using host::Console;
using host::Ref;
using host::Scene;
using host::Vector3;

namespace {

constexpr const char* containerName = "CarContainer";
constexpr float passPeriod = 5.0f;     // s
constexpr float nearestRefill = 80.0f; // m from the player
constexpr float dropHeight = 0.1f;     // m above the lane at which a car appears

// Counts only what hangs below the container, and does not create it as `CarContainer` would.
int CountCars() {
    const Ref<host::SceneObject> container = Scene::Find(containerName);
    return container ? container->Transform().ChildCount() : 0;
}

host::Transform& CarContainer() {
    const Ref<host::SceneObject> container = Scene::Find(containerName);
    return (container ? container : host::SceneObject::Create(containerName))->Transform();
}

void DestroyEmptyLaneSets() {
    for (const auto& way : Scene::FindComponents<CarvikWaypointsContainer>())
        if (way->Transform().ChildCount() == 0)
            host::DestroyNow(*way);
}

bool IsClear(Vector3 from, Vector3 to, float height) {
    return !host::Physics::Linecast(from + Vector3::up * height, to + Vector3::up * height);
}

} // namespace

// The order matters: lane sets without nodes go before the network is built, and the hand of
// traffic is set before the spawn points are placed, because it can turn the lanes around.
void TrafficSystem::LoadCars(int right_Hand) {
    if (maxVehiclesWithPlayer == 0) {
        Console::Error("You need to set the maximum number of vehicles in the Traffic System");
        return;
    }
    DestroyEmptyLaneSets();
    UpdateAllWayPoints();

    if (!player) {
        Console::Warning("You have not set the player in the Traffic System on Inspector. "
                         "This drastically decreases performance in big cities");
        // Nothing refills without a player, so a city that has lost its cars needs another first fill.
        if (!Scene::Find(containerName))
            firstTime = true;
    }
    nVehicles = CarContainer().ChildCount();

    DeffineDirection(right_Hand);
    PlaceSpawnPoints();

    const bool isPlaying = host::Application::IsPlaying();
    if (!isPlaying)
        firstTime = true;
    // A repeated call must not leave the earlier timer running next to the new one.
    StopTimer(passTimer);
    if (player && isPlaying)
        passTimer = StartTimer(0.0f, passPeriod, [this] { LoadCars2(); });
    else
        LoadCars2();
}

// Without a player only the first fill does anything. If that fill places no car, `firstTime`
// stays set and the next pass counts as a first fill again.
void TrafficSystem::LoadCars2() {
    if (!player && !firstTime)
        return;
    if (player && firstTime && nVehicles >= 1)
        AdoptExistingCars();

    // Counting afresh picks up cars that have gone since the last pass.
    nVehicles = CountCars();
    // Cars that are already there count as the first fill, so this pass adds none and the next
    // follows the stricter rules for refills.
    if (firstTime && nVehicles >= 1) {
        firstTime = false;
        return;
    }
    if (IsFull())
        return;

    FillSpawnPoints();
    if (nVehicles >= 1)
        firstTime = false;
    else if (!Scene::FindComponent<CarvikWaypointsContainer>())
        Console::Info("Need to generate the city again to use the updated traffic system");
}

// Takes in each car found in the scene, including those outside the container. Its distance,
// player and system are set before the self-destruct is started.
void TrafficSystem::AdoptExistingCars() {
    for (const Ref<TrafficCar>& car : Scene::FindComponents<TrafficCar>()) {
        Adopt(*car);
        car->SelfDestructWhenAwayFromThePlayerInit();
    }
}

void TrafficSystem::Adopt(TrafficCar& car) {
    car.distanceToSelfDestroy = around;
    car.player = player;
    car.tSystem = this;
}

void TrafficSystem::FillSpawnPoints() {
    // Walking the list from either end keeps one part of the city from always being served first.
    const bool backwards = host::Random::Range(1, 20) < 10;
    // With five points the walk goes 0 to 4, or 4 to 0 when backwards. An empty list never enters
    // the loop, so `count - 1` cannot wrap around.
    const std::size_t count = wpDataSpawn.size();
    for (std::size_t walked = 0; walked < count && !IsFull(); ++walked) {
        const WpDataSpawn& point = wpDataSpawn[backwards ? count - 1 - walked : walked];
        if (!MaySpawnAt(point))
            continue;
        if (IaCars.empty()) {
            Console::Error("IaCars is empty: there is no car to place", Name());
            return;
        }
        SpawnCar(point);
    }
}

// With `around` at 150, the first fill accepts points up to 150 m from the player. A refill needs
// 80 to 150 m, no view from the player, and nothing between the two nodes at a height of 1 m.
// Without a player the distance does not matter.
bool TrafficSystem::MaySpawnAt(const WpDataSpawn& point) const {
    // The points outlive their lanes when the city is generated anew.
    if (!point.wayScript)
        return false;

    if (player) {
        const float distance = Distance(player->Position(), point.position);
        if (distance > around)
            return false;
        // The distance is compared first, which spares near points the line casts.
        if (!firstTime && (distance < nearestRefill || InTheFieldOfVision(player->Position(), point.position)))
            return false;
    }
    const CarvikWaypointsContainer& way = *point.wayScript;
    return firstTime || IsClear(way.Node(point.side, point.node + 1), way.Node(point.side, point.node), 1.0f);
}

void TrafficSystem::SpawnCar(const WpDataSpawn& point) {
    const Ref<host::SceneObject> model = IaCars[host::Random::Range(0, static_cast<int>(IaCars.size()))];
    const Ref<TrafficCar> car =
        host::Spawn(*model, point.position + Vector3::up * dropHeight, point.rotation, CarContainer())
            ->GetComponent<TrafficCar>();

    // The point came from `AvanceNode` and the car will follow `Node`, which number these lines differently.
    const CarvikWaypointsContainer& way = *point.wayScript;
    const bool swapsLines = way.oneway && way.doubleLine && way.rightHand != 0;
    car->sideAtual = swapsLines ? 1 - point.side : point.side;
    car->atualWay = way.Transform();
    car->atualWayScript = point.wayScript;
    // The place lies between `node` and the next one, so the car heads for the next. It is
    // therefore never sent to node 0, which belongs to a crossing.
    car->currentNode = point.node + 1;

    if (player) {
        Adopt(*car);
        car->ActivateSelfDestructWhenAwayFromThePlayer();
    }
    // Counted at once, so that `IsFull` can end the walk within the same pass.
    ++nVehicles;
}

// Only the positions count, not where the player looks: a point behind the player is in view if
// either line is clear.
bool TrafficSystem::InTheFieldOfVision(Vector3 source, Vector3 target) {
    // Over the roofs of the cars, or else under what hangs above the street.
    return IsClear(source, target, 4.0f) || IsClear(source, target, 1.0f);
}

// The spawn points and the lane network are not listed; `LoadCars` builds them anew.
void TrafficSystem::Describe(host::Fields& fields) {
    fields("player", player);
    fields("trafficLightHand", trafficLightHand);
    fields("IaCars", IaCars);
    fields("nVehicles", nVehicles);
    fields("maxVehiclesWithPlayer", maxVehiclesWithPlayer);
    fields("around", around);
    fields("firstTime", firstTime);
}

} // namespace Carvik
