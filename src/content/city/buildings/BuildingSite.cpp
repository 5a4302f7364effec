/*
 * Gathers a building's shapes in one mesh and its solid parts in a list of boxes, until `Finish`
 * makes a template of both. A tier is drawn from the current level and then raises it, so tiers
 * are called from the bottom up. The solids do not pass through the mesh builder, which is why
 * `place` keeps the same transform for them.
 */
#include "content/city/buildings/BuildingSite.h"

#include "content/meshes/Models.h"
#include "host/graphics/MeshRenderer.h"
#include "host/math/Random.h"
#include "host/physics/BoxCollider.h"

#include <algorithm>

namespace content {

using namespace host;

namespace {

constexpr Color roofing = Rgb(0x76777A);

/// Clockwise from above.
std::array<Vector2, 4> Corners(const Rect& plan) {
    return {plan.Min(), Vector2{plan.x, plan.Max().y}, plan.Max(), Vector2{plan.Max().x, plan.y}};
}

} // namespace

void BuildingSite::At(Vector2 position, float yaw, const std::function<void()>& parts) {
    const Matrix4 relative = Matrix4::Trs({position.x, 0, position.y}, Quaternion::Euler(0, yaw, 0), Vector3::one);
    // Places multiply, so calls can nest. The parts may change the level as they like, since the
    // outer one comes back afterwards.
    const Matrix4 outerPlace = std::exchange(place, place * relative);
    const float outerLevel = std::exchange(level, 0.0f);
    mesh.At(relative, parts);
    place = outerPlace;
    level = outerLevel;
}

int BuildingSite::Storeys(const Rect& plan, Facade facade, const Color& tint, int count) {
    const FacadeStyle& style = facades[facade];
    const auto [backLeft, frontLeft, frontRight, backRight] = Corners(plan);

    Wear(style.day, tint);
    // The corners are passed as left and right for someone outside who faces the wall; at the
    // front, which has the largest z, the larger x is on the left. The level must not rise until
    // all four walls are up, as each starts from it.
    const int frontBays = Wall(frontRight, frontLeft, style, count);
    Wall(frontLeft, backLeft, style, count);
    Wall(backLeft, backRight, style, count);
    Wall(backRight, frontRight, style, count);
    level += static_cast<float>(count) * style.storeyHeight;
    return frontBays;
}

int BuildingSite::Wall(Vector2 left, Vector2 right, const FacadeStyle& style, int storeys) {
    // Rounds to the nearest whole number: 10 m at 2.9 m a bay is 3.45, so three bays of 3.33 m. A
    // wall too short for half a bay still gets one.
    const int bays = std::max(1, ToInt((right - left).Magnitude() / style.bayWidth + 0.5f));
    const float height = static_cast<float>(storeys) * style.storeyHeight;

    // Each wall starts somewhere else in the texture, so that no two have the same rooms lit.
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
    // Offsets and sizes are whole bays and storeys, so that no window is cut at a corner. Twelve
    // bays span 12 / 8 = 1.5 textures, which relies on the texture repeating.
    const Rect uv{share(Random::Range(0, FacadeStyle::bays), FacadeStyle::bays),
                  share(Random::Range(0, style.storeys), style.storeys), share(bays, FacadeStyle::bays),
                  share(storeys, style.storeys)};
    mesh.Quad(Above(left), Above(left, height), Above(right, height), Above(right), uv);
    return bays;
}

void BuildingSite::Slab(const Rect& plan, const Color& color, float height) {
    Taper(plan, color, height, 0.0f);
}

void BuildingSite::Parapet(const Rect& plan, const Color& color, float height) {
    constexpr float thickness = 0.6f; // m
    const float deck = height * 0.4f;
    const Rect roof = Inset(plan, thickness);
    const auto outer = Corners(plan);
    const auto inner = Corners(roof);

    // The corners in reverse order face down, which closes the underside where the parapet juts
    // out.
    Plain(color).Face({Above(outer[3]), Above(outer[2]), Above(outer[1]), Above(outer[0])});
    for (int from = 0; from < 4; ++from) {
        const int to = (from + 1) % 4;
        const auto section = [&](int corner) {
            return MeshBuilder::Points{Above(outer[corner]), Above(outer[corner], height), Above(inner[corner], height),
                                       Above(inner[corner], deck)};
        };
        // Joins two corners by the outer side, the rim and the inner side down to the deck. With a
        // height of 1 m the roof lies at 0.4 m and the rim stands 0.6 m above it.
        mesh.Surface({section(to), section(from)}, Shading::Flat);
    }
    // Comes after the sides, whose points are measured from the old level.
    level += deck;
    Plain((roofing * Random::Range(0.8f, 1.2f)).WithAlpha(1.0f)).Floor(roof, level);
}

void BuildingSite::Taper(const Rect& plan, const Color& color, float height, float inset) {
    // The inset counts on both sides: 2 m on a plan 10 m wide leaves a top of 6 m.
    Plain(color).TaperedBox(Above(plan.Center()), {plan.width, height, plan.height}, Inset(plan, inset).Size());
    level += height;
}

void BuildingSite::GableRoof(const Rect& plan, const Color& tiles, const Color& gables, float height, Ridge ridge) {
    const bool isTurned = ridge == Ridge::AlongZ;
    const float x = (isTurned ? plan.height : plan.width) / 2;
    const float z = (isTurned ? plan.width : plan.height) / 2;
    // Each pass draws one slope and the gable at one end; the half turn supplies the others. For a
    // ridge along z the sides swap before the quarter turn: a plan of 12 by 8 m gives x = 4 and z
    // = 6.
    for (const float yaw : {0.0f, 180.0f}) {
        mesh.At(Above(plan.Center()), {0, yaw + (isTurned ? 90.0f : 0.0f), 0}, [&] {
            Plain(tiles).Face({{-x, 0, -z}, {-x, height, 0}, {x, height, 0}, {x, 0, -z}});
            Plain(gables).Face({{x, 0, -z}, {x, height, 0}, {x, 0, z}});
        });
    }
}

void BuildingSite::Obstruct(const Rect& plan) {
    // Call this after the tiers that it should cover, as it takes the level of the moment. The
    // result is a box along the axes, which fits the plan only if the place is turned by quarter
    // turns.
    solids.push_back(Bounds::FromMinMax({plan.x, 0, plan.y}, Above(plan.Max())).Transformed(place));
}

MeshBuilder& BuildingSite::Plain(const Color& color) {
    return Wear(facades.plain, color);
}

MeshBuilder& BuildingSite::Wear(Ref<Material> material, const Color& color) {
    // A material's position in the list is also its sub-mesh index, so entries may be added at the
    // end but not moved or removed.
    const auto slot = std::ranges::find(materials, material) - materials.begin();
    if (slot == std::ssize(materials))
        materials.push_back(material);
    return mesh.Use(static_cast<int>(slot)).Paint(color);
}

Ref<SceneObject> BuildingSite::Finish(const std::string& name) {
    const auto building = SceneObject::CreateTemplate(name);
    MeshRenderer::AddTo(*building, mesh.Build(name), materials);
    for (const Bounds& solid : solids) {
        const auto collider = building->AddComponent<BoxCollider>();
        // The solids were brought into the building's own space by `Obstruct`, so they need no
        // further transform.
        collider->SetCenter(solid.center);
        collider->SetSize(solid.Size());
    }
    return building;
}

} // namespace content
