#include "content/scenes/ZoneMarkers.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"

#include "host/graphics/MeshRenderer.h"

#include <fmt/format.h>

#include <map>

namespace content {

using host::Color;
using host::Quaternion;
using host::Vector3;

namespace {

constexpr float sunkDepth = 0.5f;    // m, so that the tires' contact points are inside
constexpr float paintHeight = 0.01f; // m
constexpr float boardHeight = 1.7f;  // m
constexpr float letterPitch = 1.1f;  // m

/// The letters that the signs need, each as lines between the keys of a number pad.
std::string_view StrokesOf(char letter) {
    static const std::map<char, std::string_view> strokes = {
        {'A', "1793 46"}, {'B', "1785 4631"}, {'C', "9713"},     {'D', "178621"}, {'E', "9713 45"}, {'F', "971 45"},
        {'G', "971365"},    {'H', "71 93 46"},  {'I', "82 79 13"}, {'K', "71 943"}, {'N', "1739"},    {'O', "17931"},
        {'P', "17964"},     {'R', "17964 53"},  {'S', "974631"},   {'T', "79 82"}};
    return strokes.at(letter);
}

/// Centred on the origin, to be read from -z.
void Write(MeshBuilder& mesh, std::string_view text) {
    float x = -letterPitch * static_cast<float>(text.size() - 1) / 2;
    for (const char letter : text) {
        const auto at = [x](char key) {
            const int column = (key - '1') % 3 - 1, row = (key - '1') / 3 - 1;
            return Vector3{x + 0.33f * static_cast<float>(column), 0.5f * static_cast<float>(row), 0};
        };
        const std::string_view keys = StrokesOf(letter);
        for (std::size_t key = 1; key < keys.size(); ++key) {
            if (keys[key - 1] != ' ' && keys[key] != ' ')
                mesh.Cylinder(at(keys[key - 1]), at(keys[key]), 0.09f, 0.09f, 4, Shading::Flat);
        }
        x += letterPitch;
    }
}

void Gantry(MeshBuilder& mesh, float width, std::string_view name, const Color& color) {
    constexpr float boardCenter = zoneHeight + boardHeight / 2;
    mesh.Paint(Rgb(0x9AA0A8));
    mesh.OnBothSides([&] { mesh.Box({width / 2 + 0.5f, boardCenter / 2, 0}, {0.3f, boardCenter, 0.3f}); });
    mesh.Box({0, boardCenter, 0}, {width + 1.3f, 0.3f, 0.2f});
    mesh.Paint(color).Box({0, boardCenter, 0}, {letterPitch * static_cast<float>(name.size() + 1), boardHeight, 0.3f});
    mesh.Paint(Color::white);
    for (const float heading : {0.0f, 180.0f})
        mesh.At({0, boardCenter, 0}, {0, heading, 0}, [&] { mesh.At({0, 0, -0.15f}, {}, [&] { Write(mesh, name); }); });
}

} // namespace

void PlaceZone(host::Transform& zone, const ZoneSite& site) {
    zone.SetPositionAndRotation(site.center + Vector3::up * (zoneHeight - sunkDepth) / 2,
                                Quaternion::LookRotation(site.forward));
    zone.SetLocalScale({site.width, zoneHeight + sunkDepth, site.length});
}

host::Ref<host::Transform> MarkZone(const ZoneSite& site, std::string_view name, const Color& color) {
    const auto marker = AddObject(fmt::format("{} marker", name), nullptr, site.center,
                                  Quaternion::LookRotation(site.forward).EulerAngles());

    MeshBuilder gantry;
    Gantry(gantry, site.width, name, color);
    AddModel("Gantry", marker->Transform(), gantry.Build("Gantry"), {NewMaterial("Gantry", {})},
             {0, 0, -site.length / 2});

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
