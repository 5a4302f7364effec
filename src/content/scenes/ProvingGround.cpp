#include "content/scenes/ProvingGround.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/scenes/Circuit.h"
#include "content/scenes/DrivingScene.h"
#include "content/scenes/ZoneYard.h"
#include "content/vehicles/Vehicles.h"

#include "vehicle/physics/Vehicle.h"

#include "host/graphics/Environment.h"
#include "host/graphics/Light.h"
#include "host/physics/BoxCollider.h"

namespace content {

namespace {

void AddDaylight() {
    const auto sun = AddObject("Sun", {}, {}, {48, -40, 0})->AddComponent<host::Light>();
    sun->SetType(host::LightType::Directional);
    sun->SetColor({1.0f, 0.96f, 0.88f});
    host::Environment::Current().hazeDistance = 650;
    host::Environment::Current().sky = NewMaterial("Sky", {}, host::shaders::sky);
}

void AddAsphalt() {
    MeshBuilder shape;
    shape.Paint(Rgb(0x55575C)).Floor({-3000, -3000, 6000, 6000}, 0);
    const auto slab = AddModel("Asphalt", {}, shape.Build("Asphalt"), {NewMaterial("Asphalt", {})})
                          ->AddComponent<host::BoxCollider>();
    slab->SetCenter({0, -0.5f, 0});
    slab->SetSize({6000, 1, 6000});
}

} // namespace

void BuildProvingGround() {
    AddDaylight();
    AddAsphalt();
    BuildZoneYard();
    BuildCircuit();
    AddDrivingScene(SpawnVehicle("Coupe"));
}

} // namespace content
