/*
 * Gathers street furniture as shapes in four mesh builders and boxes in a list of obstacles, and
 * turns them into scene objects in `AddTo`. Solid shapes and small details are kept apart because
 * they are drawn to different distances; glow and light pools become separate models that start
 * disabled. Colliders come from the obstacle list alone, so a thing that adds none can be driven
 * through. Plants draw from the shared random sequence, so adding, removing or reordering a draw
 * changes whatever is drawn after it.
 */
#include "content/city/FurnitureBuilder.h"

#include "content/Chance.h"
#include "content/city/StreetMaterials.h"
#include "content/meshes/Models.h"
#include "host/graphics/MeshRenderer.h"
#include "host/math/Random.h"
#include "host/physics/BoxCollider.h"

namespace content {

using namespace host;

namespace {

constexpr Color iron = Rgb(0x3c4348);
constexpr Color timber = Rgb(0x96693f);
constexpr Color bark = Rgb(0x5b4634);

Color LeafColor() {
    constexpr float autumnShare = 0.06f;
    if (Chance(autumnShare))
        return Lerp(Rgb(0xa8923a), Rgb(0xa86a35), Random::Value());
    return Lerp(Rgb(0x40702f), Rgb(0x739a3c), Random::Value());
}

// Each draw has a line of its own: the order of a call's arguments is the compiler's, and the city must not be.

Matrix4 TurnedAtRandom(Vector3 foot, float size) {
    const float yaw = Random::Range(0.0f, 360.0f);
    // The scale varies around `size`: a size of 1.4 gives 1.19 to 1.61.
    const float scale = size * Random::Range(0.85f, 1.15f);
    return Matrix4::Trs(foot, Quaternion::Euler(0.0f, yaw, 0.0f), Vector3::one * scale);
}

// The outline is a unit shape that `radii` stretches, with one radius for both level directions. A
// bush centred at 0.35 m with a height radius of 0.6 reaches from about 0.19 m below its foot to
// 0.95 m above it, before the lean. Each call takes two random draws.
void Foliage(MeshBuilder& builder, Vector3 center, Vector2 radii, int sides) {
    const float pitch = Random::Range(-18.0f, 18.0f);
    const float roll = Random::Range(-18.0f, 18.0f);
    const Quaternion lean = Quaternion::Euler(pitch, 0.0f, roll);
    builder.At(Matrix4::Trs(center, lean, {radii.x, radii.y, radii.x}), [&] {
        builder.Lathe({{0.0f, -0.9f}, {1.0f, -0.4f}, {0.85f, 0.55f}, {0.0f, 1.0f}}, sides, Shading::Flat);
    });
}

/// Lamps are dark until a night is applied.
void AddNightModel(SceneObject& parent, Ref<Mesh> mesh, Ref<Material> material) {
    const Ref<MeshRenderer> renderer = MeshRenderer::AddTo(*AddObject("_LightV", parent.Transform()), mesh, {material});
    renderer->SetCastsShadows(false);
    renderer->SetReceivesShadows(false);
    renderer->SetEnabled(false);
}

} // namespace

// The arm reaches towards local -x, so `yaw` decides which side is lit. The three builders share
// one foot and facing, which keeps the lamp, its glow and its pool together.
void FurnitureBuilder::Lamp(Vector3 foot, float yaw) {
    constexpr Vector3 top{0.0f, 7.4f, 0.0f};
    constexpr Vector3 head{-2.3f, 8.0f, 0.0f};
    constexpr float poolRadius = 14.0f; // m
    const Vector3 facing{0.0f, yaw, 0.0f};

    solids.Paint(iron).At(foot, facing, [&] {
        solids.Lathe({{0.15f, 0.0f}, {0.07f, top.y}}, 4);
        solids.Beam(top, head, 0.09f, 0.09f);
        solids.TaperedBox(head + Vector3{-0.2f, -0.08f, 0.0f}, {1.0f, 0.16f, 0.42f}, {0.7f, 0.2f});
    });
    glow.Paint(Rgb(0xfff1cf)).At(foot, facing, [&] { glow.Box(head + Vector3{-0.2f, -0.18f, 0}, {0.9f, 0.2f, 0.4f}); });
    pools.Paint(Rgb(0x66522f)).At(foot, facing, [&] {
        // The pool is centred below the head, not the post: across the road it runs from -16.3 to
        // 11.7 m. It lies 1 cm above the foot so that it does not coincide with the ground.
        pools.Floor({head.x - poolRadius, -poolRadius, 2 * poolRadius, 2 * poolRadius}, 0.01f, {0, 0, 1, 1});
    });
    AddPost(foot, 0.26f);
}

void FurnitureBuilder::GroundLamp(Vector3 foot, Color light) {
    constexpr Vector3 size{0.5f, 0.14f, 0.9f};
    constexpr float poolRadius = 3.0f; // m
    solids.Paint(iron).At(foot, {}, [&] { solids.Box({0.0f, size.y / 2, 0.0f}, size); });
    // The glow encloses the sides and top of the iron box, which would hide it otherwise: it spans
    // 0.0105 to 0.1575 m in height, while the iron ends at 0.14 m.
    glow.Paint(light).At(foot, {}, [&] { glow.Box({0.0f, size.y * 0.6f, 0.0f}, size * 1.05f); });
    pools.Paint((light * 0.35f).WithAlpha(1.0f)).At(foot, {}, [&] {
        pools.Floor({-poolRadius, -poolRadius, 2 * poolRadius, 2 * poolRadius}, 0.01f, {0, 0, 1, 1});
    });
}

void FurnitureBuilder::Bench(Vector3 foot, float yaw) {
    details.At(foot, {0.0f, yaw, 0.0f}, [&] {
        details.Paint(timber).Box({0.0f, 0.45f, 0.0f}, {0.5f, 0.06f, 1.8f});
        // The back is at +x, so whoever sits here looks towards -x. It keeps the timber colour,
        // since a paint holds until the next one.
        details.Box({0.27f, 0.74f, 0.0f}, {0.05f, 0.3f, 1.8f});
        for (const float z : {-0.75f, 0.75f})
            details.Paint(iron).TaperedBox({0.05f, 0.0f, z}, {0.5f, 0.8f, 0.06f}, {0.06f, 0.06f}, {0.27f, 0.0f});
    });
    // Obstacles lie along the axes of the street piece, so the size is turned instead of the box:
    // at a yaw of 90 the sides 0.6 and 1.8 change places. `Abs` removes the minus signs that
    // turning brings.
    AddObstacle(foot, Abs(Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3{0.6f, 0.9f, 1.8f}));
}

void FurnitureBuilder::Bin(Vector3 foot) {
    details.Paint(Rgb(0x2f5a45)).At(foot, {}, [&] { details.Lathe({{0.22f, 0.0f}, {0.28f, 0.9f}, {0.0f, 1.0f}}, 6); });
    AddObstacle(foot, {0.45f, 1.0f, 0.45f});
}

void FurnitureBuilder::BusShelter(Vector3 foot, float yaw) {
    constexpr Vector3 size{1.5f, 2.5f, 4.2f};
    constexpr Vector3 poster{0.0f, 1.35f, size.z / 2};
    const Vector3 facing{0.0f, yaw, 0.0f};

    solids.At(foot, facing, [&] {
        solids.Paint(Rgb(0xb5392f)).Box({-0.1f, size.y, 0.0f}, {size.x + 0.4f, 0.14f, size.z + 0.3f});
        solids.Paint(Rgb(0x8fb0b8)).Box({size.x / 2, 1.35f, 0.0f}, {0.05f, 2.1f, size.z});
        solids.Paint(iron).Box({size.x / 2, size.y / 2, -size.z / 2}, {0.1f, size.y, 0.1f});
        solids.Box({0.0f, size.y / 2, size.z / 2}, {size.x, size.y, 0.12f});
        solids.Paint(Rgb(0xe6c45c)).Box(poster, {1.2f, 1.8f, 0.16f});
        solids.Paint(timber).Box({0.45f, 0.5f, 0.0f}, {0.45f, 0.06f, 3.0f});
    });
    // Slightly larger than the poster on every side, so that the glow covers it instead of sharing
    // its faces.
    glow.Paint(Rgb(0xf5dc8c)).At(foot, facing, [&] { glow.Box(poster, {1.22f, 1.82f, 0.2f}); });
    AddObstacle(foot, Abs(Quaternion::Euler(facing) * size));
}

void FurnitureBuilder::MarkerPost(Vector3 foot, float yaw) {
    details.At(foot, {0.0f, yaw + 45.0f, 0.0f}, [&] {
        details.Paint(Color::white).Lathe({{0.09f, 0.0f}, {0.09f, 0.8f}}, 4, Shading::Flat);
        details.Paint(Rgb(0xc4452c)).Lathe({{0.09f, 0.8f}, {0.07f, 1.05f}}, 4, Shading::Flat);
    });
}

// The basin's outline climbs the outer wall, crosses the rim and drops inside to 0.5 m, exactly
// where the disc of water begins. The square obstacle stands in for the round basin of radius 5 m:
// its sides are 4.2 m from the middle and its corners 5.9 m.
void FurnitureBuilder::Fountain(Vector3 foot) {
    constexpr int sides = 12;
    solids.At(foot, {}, [&] {
        solids.Paint(Rgb(0xc2bba9))
            .Lathe({{5.0f, 0.0f}, {5.0f, 0.7f}, {4.5f, 0.7f}, {4.5f, 0.5f}}, sides, Shading::Flat);
        solids.Lathe({{0.8f, 0.5f}, {0.4f, 1.8f}, {2.0f, 2.4f}, {0.3f, 2.4f}, {0.2f, 3.6f}, {0.9f, 3.9f}, {0.0f, 4.1f}},
                     sides, Shading::Flat);
        solids.Paint(Rgb(0x4f93b5)).Lathe({{4.5f, 0.5f}, {0.0f, 0.5f}}, sides, Shading::Flat);
    });
    AddObstacle(foot, {8.4f, 0.7f, 8.4f});
}

void FurnitureBuilder::Tree(Vector3 foot, float size) {
    // Drawn before the turn and the lean of the leaves; moving this line would give other trees
    // from the same seed.
    const Color leaves = LeafColor();
    solids.At(TurnedAtRandom(foot, size), [&] {
        // The trunk starts below the foot, so that no gap shows under it on sloping ground.
        solids.Paint(bark).Lathe({{0.24f, -0.5f}, {0.13f, 3.8f}}, 4);
        Foliage(solids.Paint(leaves), {-0.3f, 5.1f, 0.0f}, {2.1f, 2.1f}, 6);
        Foliage(solids.Paint((leaves * 0.9f).WithAlpha(1.0f)), {1.1f, 4.2f, 0.4f}, {1.6f, 1.3f}, 4);
    });
    // The collider follows the `size` asked for, not the random scale: size 1.4 gives a post 0.49
    // m wide.
    AddPost(foot, 0.35f * size);
}

void FurnitureBuilder::Conifer(Vector3 foot, float size) {
    solids.At(TurnedAtRandom(foot, size), [&] {
        solids.Paint(bark).Lathe({{0.22f, -0.5f}, {0.16f, 1.6f}}, 3);
        solids.Paint(Lerp(Rgb(0x2a5232), Rgb(0x44703c), Random::Value()));
        // The outline steps out again at 3.9 m, which makes two tiers of branches from a single
        // shape.
        solids.Lathe({{0.0f, 1.5f}, {2.0f, 1.2f}, {0.8f, 4.0f}, {1.4f, 3.9f}, {0.0f, 7.6f}}, 5, Shading::Flat);
    });
    AddPost(foot, 0.35f * size);
}

void FurnitureBuilder::Bush(Vector3 foot) {
    // A chain of calls runs from left to right, so the colour is drawn before the turn with any
    // compiler that follows C++17 or later.
    details.Paint(LeafColor()).At(TurnedAtRandom(foot, 1.0f), [&] {
        Foliage(details, {0.0f, 0.35f, 0.0f}, {0.8f, 0.6f}, 5);
    });
}

// `from` and `to` lie on the ground, and the beam is raised by half its height to stand on them. A
// hedge of 2.6 m is 1.3 m thick. It adds no obstacle: a caller that wants to stop cars has to add
// a collider.
void FurnitureBuilder::Hedge(Vector3 from, Vector3 to, float height) {
    const Vector3 up = Vector3::up * (height / 2);
    solids.Paint(Rgb(0x3f6b35)).Beam(from + up, to + up, height / 2, height);
}

void FurnitureBuilder::AddTo(SceneObject& parent, const StreetMaterials& materials, float drawDistance) {
    const Ref<SceneObject> object =
        AddModel("Furniture", parent.Transform(), solids.Build("Furniture"), {materials.plain});
    object->GetComponent<MeshRenderer>()->SetDrawDistance(drawDistance);
    // All obstacles go on this one object, those of benches and bins too, so they still block when
    // the details are too far away to be drawn.
    for (const Bounds& obstacle : obstacles) {
        const Ref<BoxCollider> collider = object->AddComponent<BoxCollider>();
        collider->SetCenter(obstacle.center);
        collider->SetSize(obstacle.Size());
    }

    if (!details.IsEmpty()) {
        constexpr float detailDistance = 70.0f; // m
        const Ref<MeshRenderer> renderer =
            MeshRenderer::AddTo(*AddObject("Details", parent.Transform()), details.Build("Details"), {materials.plain});
        renderer->SetDrawDistance(detailDistance);
        renderer->SetCastsShadows(false);
    }
    if (!pools.IsEmpty()) {
        AddNightModel(parent, glow.Build("Lamp Glow"), materials.lamp);
        AddNightModel(parent, pools.Build("Light Pools"), materials.lightPool);
    }
}

void FurnitureBuilder::AddObstacle(Vector3 foot, Vector3 size) {
    // Bounds hold half sizes: a post 0.26 m wide and 3 m high gets its centre 1.5 m above the foot
    // and extents of 0.13, 1.5 and 0.13.
    obstacles.push_back({.center = foot + Vector3::up * (size.y / 2), .extents = size / 2});
}

void FurnitureBuilder::AddPost(Vector3 foot, float width) {
    // Lower than the traffic's upper line of sight, so that no car is added in full view behind a pole.
    constexpr float height = 3.0f; // m
    AddObstacle(foot, {width, height, width});
}

} // namespace content
