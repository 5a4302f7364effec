/*
 * Models a jump from 14 sections and makes it solid. Deck gives the points of the curved top,
 * HalfSection lays the right half of one section with its side, and AddRamp mirrors that, closes
 * the back under the lip and sets the ramp on its foot.
 */
#include "content/scenes/Ramp.h"

#include "content/Grounds.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/scenes/TrackColors.h"

namespace content {

using host::Vector3;

namespace {

constexpr float halfWidth = 3;      // m
constexpr float borderWidth = 0.5f; // m
constexpr float length = 14;        // m
constexpr float height = 2;         // m
constexpr int sections = 14;

/// The deck starts level and steepens, so that a low nose does not dig in.
Vector3 Deck(float x, int section) {
    const float share = static_cast<float>(section) / sections;
    // Halfway along, the deck is only 2 * 0.5^1.6 = 0.66 m high; the full 2 m come at the end of
    // the last section.
    return {x, height * std::pow(share, 1.6f), length * share};
}

Vector3 Below(Vector3 point) {
    return {point.x, 0, point.z};
}

void HalfSection(MeshBuilder& mesh, int section) {
    const auto strip = [&](float left, float right) {
        mesh.Quad(Deck(left, section), Deck(left, section + 1), Deck(right, section + 1), Deck(right, section));
    };
    // The last section is yellow across the deck, border included, which marks the lip.
    mesh.Paint(section == sections - 1 ? trackColors::yellow : Rgb(0x7C828B));
    strip(0, halfWidth - borderWidth);
    mesh.Paint(section % 2 == 1 ? trackColors::yellow : trackColors::black);
    strip(halfWidth - borderWidth, halfWidth);

    const Vector3 near = Deck(halfWidth, section), far = Deck(halfWidth, section + 1);
    mesh.Paint(Rgb(0xC8482B)).Face({near, far, Below(far)});
    // The first section starts at height 0, so one triangle closes its side and this second one
    // would have no area.
    if (section > 0)
        mesh.Face({Below(near), near, Below(far)});
}

} // namespace

host::Ref<host::SceneObject> AddRamp(Vector3 foot, float heading) {
    MeshBuilder mesh;
    for (int section = 0; section < sections; ++section)
        mesh.OnBothSides([&] { HalfSection(mesh, section); });
    const Vector3 left = Deck(-halfWidth, sections), right = Deck(halfWidth, sections);
    mesh.Quad(Below(right), right, left, Below(left));

    const auto ramp = AddShape("Ramp", nullptr, mesh, {}, foot);
    ramp->Transform().SetEulerAngles({0, heading, 0});
    MakeSolid(*ramp);
    return ramp;
}

} // namespace content
