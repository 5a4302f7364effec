/*
 * Builds a row of five zones with their markers, and dresses four of them with fog, a tunnel or
 * spikes. One container component adds the zones. The site is shared by the calls and moves on
 * after each bay, so the order of the calls is the order of the row.
 */
#include "content/scenes/ZoneYard.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/scenes/TrackColors.h"
#include "content/scenes/ZoneMarkers.h"

#include "vehicle/zones/VehicleZonesContainer.h"

#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"

namespace content {

using host::Ref;
using host::Vector3;
using namespace Trevant::Base;

namespace {

constexpr Vector3 firstBay{65, 0, -30};
constexpr float bayPitch = 20;  // m
constexpr float bayWidth = 12;  // m
constexpr float bayLength = 28; // m

/// Two walls and a roof.
void AddTunnel(Ref<host::Transform> bay, const host::Color& color) {
    const auto material = NewMaterial("Tunnel", {.color = color});
    const auto addSlab = [&](Vector3 center, Vector3 size) {
        MeshBuilder mesh;
        mesh.Box({}, size);
        AddModel("Slab", bay, mesh.Build("Slab"), {material}, center)->AddComponent<host::BoxCollider>()->SetSize(size);
    };
    // The inner faces stand 6 m from the middle, flush with the zone's sides. Shifted by 0.5 m,
    // the slabs run from -13.5 to 14.5 m and so begin behind the gantry at -14 m.
    for (const float side : {-1.0f, 1.0f})
        addSlab({side * (bayWidth / 2 + 0.25f), zoneHeight / 2, 0.5f}, {0.5f, zoneHeight, bayLength});
    addSlab({0, zoneHeight + 0.2f, 0.5f}, {bayWidth + 1, 0.4f, bayLength});
}

/// Veils that thicken towards the middle.
void AddFog(Ref<host::Transform> bay) {
    MeshBuilder mesh;
    // The shells share one centre on the ground, so a view out from there crosses all six and
    // keeps 0.84^6, about 0.35, of what lies behind. Seen from inside, they need the two-sided
    // material.
    for (const float share : {0.45f, 0.6f, 0.75f, 0.9f, 1.05f, 1.2f})
        mesh.Ellipsoid({}, Vector3{bayWidth / 2, zoneHeight, bayLength / 2} * share, 20);
    const auto veil = NewMaterial("Fog", {.color = Rgb(0xE4E8EC, 0.16f), .blend = host::Blend::Alpha, .twoSided = true},
                                  host::shaders::unlit);
    AddModel("Fog", bay, mesh.Build("Fog"), {veil})->GetComponent<host::MeshRenderer>()->SetCastsShadows(false);
}

void AddSpikes(Ref<host::Transform> bay) {
    constexpr float pitch = 0.5f; // m
    MeshBuilder mesh;
    // Rows stand 4.5 m apart from -13.5 to 13.5 m, seven in all, each with 23 spikes from -5.5 to
    // 5.5 m.
    for (float z = 0.5f - bayLength / 2; z < bayLength / 2; z += 9 * pitch)
        for (float x = pitch - bayWidth / 2; x < bayWidth / 2; x += pitch)
            mesh.TaperedBox({x, 0, z}, {0.16f, 0.18f, 0.16f}, {0.01f, 0.01f});
    AddShape("Spikes", bay, mesh, {.color = Rgb(0xC8CCD2)});
}

} // namespace

void BuildZoneYard() {
    const auto yard = host::SceneObject::Create("Zones")->AddComponent<VehicleZonesContainer>();
    ZoneSite site{firstBay, Vector3::right, bayWidth, bayLength};
    const auto addBay = [&](Ref<VehicleZone> zone, std::string_view name, unsigned color) {
        PlaceZone(zone->Transform(), site);
        const auto bay = MarkZone(site, name, Rgb(color));
        // Comes after both the zone and its marker have used the site. Bays are 12 m wide along z,
        // so a step of 20 m leaves 8 m between them.
        site.center.z -= bayPitch;
        return bay;
    };

    AddFog(addBay(yard->AddWeatherZone({}, WeatherZoneType::Fog), "FOG", 0x6C7A89));
    AddTunnel(addBay(yard->AddWeatherZone({}, WeatherZoneType::Darkness), "DARK", 0x3B2470), Rgb(0x2A2A30));
    AddTunnel(addBay(yard->AddAudioZone({}, AudioZoneType::Reverb), "ECHO", 0xD9771A), trackColors::concrete);
    AddSpikes(addBay(yard->AddDamageZone({}, DamageZoneType::Wheel), "SPIKES", 0xC02A72));
    addBay(yard->AddDamageZone({}, DamageZoneType::RepairVehicle), "REPAIR", 0x1E9E57);
}

} // namespace content
