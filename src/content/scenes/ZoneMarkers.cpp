/*
 * Places a box zone on a patch of ground and sets up the marker that shows it. Both functions work
 * from the same site and zoneHeight, so the gantry is given the height at which the zone ends.
 */
#include "content/scenes/ZoneMarkers.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/scenes/Signs.h"

#include "host/graphics/MeshRenderer.h"

#include <fmt/format.h>

namespace content {

using host::Color;
using host::Quaternion;
using host::Vector3;

namespace {

constexpr float sunkDepth = 0.5f;    // m, so that the tires' contact points are inside
constexpr float paintHeight = 0.01f; // m

} // namespace

void PlaceZone(host::Transform& zone, const ZoneSite& site) {
    // With 5 m of height and 0.5 m sunk, the centre lies 2.25 m up and the scale is 5.5 m, so a
    // box of unit size reaches from -0.5 to 5 m.
    zone.SetPositionAndRotation(site.center + Vector3::up * (zoneHeight - sunkDepth) / 2,
                                Quaternion::LookRotation(site.forward));
    zone.SetLocalScale({site.width, zoneHeight + sunkDepth, site.length});
}

host::Ref<host::Transform> MarkZone(const ZoneSite& site, std::string_view name, const Color& color) {
    const auto marker = AddObject(fmt::format("{} marker", name), nullptr, site.center,
                                  Quaternion::LookRotation(site.forward).EulerAngles());

    MeshBuilder gantry;
    Gantry(gantry, site.width, zoneHeight, name, color);
    // The marker faces along the site's forward, so the edge one enters by is at minus half the
    // length.
    AddShape("Gantry", marker->Transform(), gantry, {}, {0, 0, -site.length / 2});

    MeshBuilder floor;
    floor.Floor({-site.width / 2, -site.length / 2, site.width, site.length}, paintHeight);
    const auto paint =
        NewMaterial("Zone paint", {.color = color.WithAlpha(0.3f), .blend = host::Blend::Alpha, .decal = true});
    AddModel("Paint", marker->Transform(), floor.Build("Zone paint"), {paint})
        ->GetComponent<host::MeshRenderer>()
        ->SetCastsShadows(false);
    return marker->Transform();
}

} // namespace content
