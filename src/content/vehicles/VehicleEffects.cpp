#include "content/vehicles/VehicleEffects.h"

#include "content/effects/EffectTextures.h"
#include "content/vehicles/VehicleModels.h"

#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/effects/VehicleWheelSpin.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"

namespace content {

using Trevant::Core::Vehicle;

namespace {

// About eight copies of the spokes cover any one point. At the blur's own opacity they would add up to a solid disc,
// and hide the brake.
constexpr float spokeVeil = 0.25f;

void AddExhausts(const BodyModel& body, Vehicle& vehicle) {
    vehicle.Chassis()->SetExhaustModel(body.exhaust);
    for (const host::Vector3& outlet : body.outlets)
        vehicle.Exhausts()->emplace_back(vehicle).localPosition = outlet;
}

/// Tires and discs look the same at any angle, and need none.
void AddSpokeBlur(Vehicle& vehicle) {
    const host::Ref<host::Texture> veil = NewVeilTexture(spokeVeil);
    for (const auto& wheel : vehicle.Wheels()) {
        const auto blur = wheel->Rim()->Owner().AddComponent<Trevant::VFX::VehicleWheelSpin>();
        const host::Ref<host::Material> material = blur->MeshRenderer()->SharedMaterial()->Copy();
        material->Look().blend = host::Blend::Alpha;
        material->Look().colorMap = veil;
        material->Look().smoothness = 0;
        blur->AddSpinMaterial(0, material);
    }
}

} // namespace

void AddVehicleEffects(const BodyModel& body, Vehicle& vehicle) {
    if (body.exhaust && !vehicle.IsTrailer())
        AddExhausts(body, vehicle);
    AddSpokeBlur(vehicle);
}

} // namespace content
