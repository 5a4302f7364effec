/*
 * Puts the proving ground together: light, landscape, straight and trials first, then the player's
 * coupe with what a driver needs, and last the other vehicles, the yard, the circuit and the
 * switcher. The coupe is spawned as the argument of AddDrivingScene, which throws if it did not
 * load.
 */
#include "content/scenes/ProvingGround.h"

#include "content/meshes/Models.h"
#include "content/scenes/Circuit.h"
#include "content/scenes/DrivingScene.h"
#include "content/scenes/ProvingGroundParts.h"
#include "content/scenes/VehicleSwitcher.h"
#include "content/scenes/ZoneYard.h"
#include "content/vehicles/VehicleTuning.h"
#include "content/vehicles/Vehicles.h"

#include "vehicle/physics/Vehicle.h"

#include "host/graphics/Environment.h"
#include "host/graphics/Light.h"

namespace content {

namespace {

void AddDaylight() {
    const auto sun = AddObject("Sun", {}, {}, {48, -40, 0})->AddComponent<host::Light>();
    sun->SetType(host::LightType::Directional);
    sun->SetColor({1.0f, 0.96f, 0.88f});
    host::Environment::Current().hazeDistance = 650;
    host::Environment::Current().sky = NewMaterial("Sky", {}, host::shaders::sky);
}

/// The other vehicles, in a row to the left of the start. The trailer stands at the truck's hitch, ready to be linked.
void AddPaddock() {
    constexpr host::Vector3 bayPitch{-4.5f, 0, 0};
    host::Vector3 bay{-6, 0, -3};
    // The bay moves before each spawn, so the first vehicle stands at x = -10.5 and the last, the
    // truck, at -28.5, where bay stays for the trailer below.
    for (const std::string_view name : {"Hatchback", "RallyCar", "ElectricSaloon", "PoliceCar", "TowTruck"})
        SpawnVehicle(name, bay += bayPitch);

    const auto truck = VehicleTuning::Load("TowTruck"), trailer = VehicleTuning::Load("Trailer");
    if (truck && truck->hitch && trailer && trailer->trailer) {
        // Brings the trailer's joint to the z of the truck's link point: a link at -2.5 and a
        // joint at 3 would give -5.5.
        const float offset = truck->hitch->linkPoint.z - trailer->trailer->joint.Position().z;
        SpawnVehicle(*trailer, bay + host::Vector3::forward * offset);
    }
}

} // namespace

void BuildProvingGround() {
    AddDaylight();
    provingGround::AddLandscape();
    provingGround::AddStraight();
    provingGround::AddTrials();
    AddDrivingScene(SpawnVehicle("Coupe"));
    AddPaddock();
    BuildZoneYard();
    BuildCircuit();
    AddVehicleSwitcher();
}

} // namespace content
