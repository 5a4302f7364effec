/*
 * Adds the small parts of a building to its site: things on the roof, awnings on the shop fronts,
 * and plants and paving on the ground. Roof parts and awnings are placed from the site's current
 * level, so they must be called while it is at the right tier. Ground parts open a place of their
 * own with `At`, which starts at level zero and afterwards restores the level. Just the hedge and
 * the tree add something solid.
 */
#include "content/city/buildings/Fittings.h"

#include "content/Chance.h"
#include "content/meshes/Models.h"

namespace content {

using namespace host;

namespace {

constexpr float lawnHeight = 0.2f;    // m; clear of the pavement
constexpr float pavingHeight = 0.24f; // m; clear of a lawn

void Stand(BuildingSite& site, unsigned color, Vector2 position, Vector3 size) {
    // The box is placed by its centre, hence the half height: one 2.6 m high is centred 1.3 m
    // above the level.
    site.Plain(Rgb(color)).Box(site.Above(position, size.y / 2), size);
}

void AddWaterTank(BuildingSite& site, Vector2 position) {
    MeshBuilder& mesh = site.Plain(Rgb(0x7A5A42));
    mesh.At(site.Above(position), {}, [&] {
        // The profile gives radius and height from the bottom up: a narrow base, a wider tank from
        // 1.3 m, and a roof that closes at a radius of zero.
        mesh.Lathe({{0.7f, 0}, {0.7f, 1.2f}, {1.3f, 1.3f}, {1.3f, 3.6f}, {0, 4.4f}}, 6, Shading::Flat);
    });
}

void Cover(BuildingSite& site, const Rect& plan, unsigned color, float height) {
    // `Slab` raises the level, but inside `At` that does not reach the tiers.
    site.At({}, 0, [&] { site.Slab(plan, Rgb(color), height); });
}

} // namespace

void AddRoofClutter(BuildingSite& site, const Rect& roof) {
    // Keeps centres 2.5 m from the edge, which leaves a 3 m box at least 1 m clear. The roof must
    // be more than 5 m each way.
    const Rect room = Inset(roof, 2.5f);
    const auto spot = [&room](float from, float to) {
        // Each object draws its depth from a separate band, so that they keep apart: in a room 10
        // m deep the centres lie at 0 to 1.5, 4.5 to 5.5 and 8.5 to 10 m.
        return room.Min() + Vector2{room.width * Random::Value(), room.height * Random::Range(from, to)};
    };
    Stand(site, 0xB4B0A8, spot(0.0f, 0.15f), {3.0f, 2.6f, 3.0f});
    if (Chance(0.7f))
        Stand(site, 0x9AA2A8, spot(0.45f, 0.55f), {2.4f, 1.2f, 1.4f});
    if (Chance(0.3f))
        AddWaterTank(site, spot(0.85f, 1.0f));
}

void AddChimney(BuildingSite& site, Vector2 position, float height) {
    Stand(site, 0x8E5844, position, {0.8f, height, 1.2f});
}

void AddDormers(BuildingSite& site, const Rect& plan, const Color& tiles) {
    constexpr float spacing = 4.5f; // m
    // A plan 20 m wide gets 18 / 4.5 = 4 dormers, at 6.75 and 2.25 m either side of the middle;
    // one under 6.5 m gets none.
    const int count = ToInt((plan.width - 2.0f) / spacing);
    for (int index = 0; index < count; ++index) {
        const float x = plan.Center().x + (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
        MeshBuilder& mesh = site.Plain(Rgb(0xEEEAE0));
        mesh.At(site.Above({x, plan.Max().y - 0.4f}, 0.3f), {}, [&] {
            mesh.Face({{0.8f, 0, 0}, {0.8f, 1.5f, 0}, {0, 2.1f, 0}, {-0.8f, 1.5f, 0}, {-0.8f, 0, 0}});
            mesh.Paint(Rgb(0x3C5068));
            // The glass stands 5 cm in front of the wall, as two faces in one plane would flicker.
            mesh.Face({{0.5f, 0.3f, 0.05f}, {0.5f, 1.4f, 0.05f}, {-0.5f, 1.4f, 0.05f}, {-0.5f, 0.3f, 0.05f}});
            mesh.Paint(tiles).OnBothSides([&] {
                // The cheek tapers to a point 3 m back and 1.5 m up, so it suits a roof that
                // climbs about one in two or more.
                mesh.Face({{0.8f, 0, 0}, {0.8f, 1.5f, -3}, {0.8f, 1.5f, 0}});
                mesh.Face({{0.8f, 1.5f, -3}, {0, 2.1f, -4}, {0, 2.1f, 0}, {0.8f, 1.5f, 0}});
            });
        });
    }
}

void AddAwnings(BuildingSite& site, const Rect& plan, int shops) {
    // Measured down from the top of the shops, so the level must be there. On a storey of 4.2 m
    // and 128 pixels this is about 35 pixels, just under the sign board that starts at 95.
    constexpr float belowSigns = -1.15f; // m
    const float shopWidth = plan.width / static_cast<float>(shops);
    // Makes the awning 88% of the shop's width, with a gap to its neighbour.
    const float half = shopWidth * 0.44f;
    for (int shop = 0; shop < shops; ++shop) {
        if (Chance(0.45f))
            continue;
        const Vector2 middle{plan.x + (static_cast<float>(shop) + 0.5f) * shopWidth, plan.Max().y};
        MeshBuilder& mesh = site.Plain(Rgb(AnyOf({0xB5413Au, 0x2F6B55u, 0xD9A441u, 0x35588Au, 0xE6DFCEu})));
        mesh.At(site.Above(middle, belowSigns), {}, [&] {
            mesh.Extrusion({{half, -0.6f, 0}, {half, 0, 0}, {half, -0.4f, 1.3f}, {half, -0.6f, 1.3f}},
                           {-2 * half, 0, 0});
        });
    }
}

void AddMast(BuildingSite& site, Vector2 position, float height) {
    site.Plain(Rgb(0xC8CCD0)).TaperedBox(site.Above(position), {0.9f, height, 0.9f}, {0.15f, 0.15f});
}

void AddLawn(BuildingSite& site, const Rect& plan) {
    Cover(site, plan, 0x62884A, lawnHeight);
}

void AddPaving(BuildingSite& site, const Rect& plan) {
    // Lies 4 cm higher than a lawn, so a path can be laid across one.
    Cover(site, plan, 0xC2B69E, pavingHeight);
}

void AddHedge(BuildingSite& site, const Rect& plan) {
    site.At({}, 0, [&] {
        site.Slab(plan, Rgb(0x4A7A3E), 1.1f);
        // Follows the slab, whose top at 1.1 m is then the height of the solid.
        site.Obstruct(plan);
    });
}

void AddTree(BuildingSite& site, Vector2 position, float height) {
    site.At(position, 0, [&] {
        site.Plain(Rgb(0x5E4634)).TaperedBox({}, {0.5f, height * 0.45f, 0.5f}, {0.3f, 0.3f});
        site.Plain(Rgb(AnyOf({0x4C7A3Au, 0x5C8A3Eu, 0x3F6B3Cu, 0x7A9440u})))
            .Ellipsoid({0, height * 0.66f, 0}, Vector3{0.36f, 0.36f, 0.36f} * height, 6, Shading::Flat);
        // Obstructs up to the top of the trunk, 4.5 m for a tree of 10 m, and no wider than its
        // foot, so the crown's spread does not block the way.
        site.SetLevel(height * 0.45f);
        site.Obstruct(Around({}, 0.5f, 0.5f));
    });
}

} // namespace content
