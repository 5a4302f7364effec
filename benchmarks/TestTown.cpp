/*
 * Builds a fixed scene from meshes made in code: first the blocks, then the cars, the sky and the
 * camera. Each builder makes models, which pair a mesh with its materials, and Place puts them
 * into the world, often many times over. All random draws come from one sequence, seeded at the
 * start, so one draw more or less, or a change of order, alters everything that is drawn after it.
 * The hour changes materials, lights and surroundings but no draw, so day and night show the same
 * buildings and the same paint.
 */
#include "TestTown.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Environment.h"
#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/Texture.h"
#include "host/math/Random.h"
#include "host/scene/SceneObject.h"

using namespace host;
using content::AddObject;
using content::MeshBuilder;

namespace {

// Blocks to each side of the origin on both axes: 12 by 12 makes 144 blocks, and with 12 buildings
// and 24 lamps each they give 1,728 and 3,456.
constexpr int blocksEachWay = 6;
constexpr float blockPitch = 100.0f; // m

// The materials stand in the order of the numbers given to MeshBuilder::Use; what is built before
// the first Use takes number 0.
struct Model {
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;
};

Ref<SceneObject> Place(const Model& model, Vector3 position, float yaw = 0.0f, Ref<Transform> parent = {}) {
    const Ref<SceneObject> object = AddObject(model.mesh->Name(), parent, position, {0, yaw, 0});
    MeshRenderer::AddTo(*object, model.mesh, model.materials);
    return object;
}

/// Eight storeys of eight windows, some of them lit at night.
Ref<Material> Facade(Hour hour) {
    Bitmap wall(256, 256, {255, 255, 255, 0});
    Bitmap glow(256, 256, {0, 0, 0, 255});
    for (int window = 0; window < 64; ++window) {
        // The picture is cut into cells of 32 pixels. Window 10 is in column 2 and row 1, so it
        // starts at x = 2 * 32 + 7 = 71 and y = 1 * 32 + 8 = 40.
        const int x = window % 8 * 32 + 7;
        const int y = window / 8 * 32 + 8;
        wall.Fill(x, y, 18, 17, {70, 90, 115, 255});
        // Drawn by day as well, though the emission is black then: leaving the draws out would
        // give the day other buildings than the night.
        if (Random::Value() < 0.4f)
            glow.Fill(x, y, 18, 17, {255, 215, 150, 255});
    }
    return Create<Material>(Look{.colorMap = Create<Texture2D>(wall),
                                 .emission = hour == Hour::Night ? Color::white : Color::black,
                                 .emissionMap = Create<Texture2D>(glow),
                                 .smoothness = 0.9f});
}

Model Building(Ref<Material> facade, Ref<Material> plain) {
    constexpr float half = 11.0f;  // m
    constexpr float storey = 3.2f; // m
    const int storeys = Random::Range(3, 14);
    const float height = storeys * storey;

    MeshBuilder builder;
    // Elements in braces are evaluated from left to right, so each draw always lands in the same
    // channel. Function arguments would have no such order.
    builder.Paint({Random::Range(0.7f, 0.9f), Random::Range(0.62f, 0.78f), Random::Range(0.52f, 0.72f)});
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        builder.At({}, {0, yaw, 0}, [&] {
            // One height of the picture covers eight storeys, so 4 storeys use half of it and 13
            // use 1.625 heights, for which the picture must repeat. The divisor has to be a float,
            // or whole-number division would leave 0 or 1.
            builder.Quad({-half, 0, -half}, {-half, height, -half}, {half, height, -half}, {half, 0, -half},
                         {0, 0, 1, storeys / 8.0f});
        });
    builder.Use(1);
    // Counting down from the top guarantees a slab there, which closes the open walls: 5 storeys
    // get slabs at levels 5, 3 and 1, and 4 storeys at 4 and 2.
    for (int level = storeys; level > 0; level -= 2)
        builder.Box({0, level * storey, 0}, {2 * half + 0.6f, 0.3f, 2 * half + 0.6f});
    return {builder.Build("Building"), {facade, plain}};
}

Model StreetLamp(Ref<Material> plain, Hour hour) {
    MeshBuilder builder;
    builder.Paint({0.35f, 0.37f, 0.4f}).Cylinder({}, {0, 7, 0}, 0.11f, 0.07f, 6);
    // The arm reaches 2 m towards -Z. A lamp that stands 44 m from the middle of its block thus
    // hangs its light at 46 m, over the road that begins at 45 m.
    builder.Beam({0, 7, 0}, {0, 7.3f, -2}, 0.1f, 0.1f);
    builder.Use(1).Paint(Color::white).Box({0, 7.2f, -2}, {0.35f, 0.14f, 0.8f});
    const Color glow = hour == Hour::Night ? Color{4.0f, 3.4f, 2.4f} : Color::black;
    return {builder.Build("Lamp"), {plain, Create<Material>(Look{.emission = glow})}};
}

/// A block's pavement, with the road and its markings along two sides.
Model Ground(Ref<Material> plain) {
    MeshBuilder builder;
    builder.Paint({0.62f, 0.61f, 0.59f}).Box({0, 0.06f, 0}, {90, 0.12f, 90});
    // This strip takes in the crossing at the corner, and the next one starts 10 m further on, at
    // -45, so that the two don't lie in the same plane on top of each other. The roads on the
    // other two sides belong to the neighbouring blocks.
    builder.Paint({0.3f, 0.3f, 0.32f}).Floor({-55, -55, 100, 10}, 0);
    builder.Floor({-55, -45, 10, 90}, 0);
    builder.Use(1).Paint(Color::white);
    for (float along = -42; along < 42; along += 6) {
        builder.Floor({-50.08f, along, 0.16f, 3}, 0);
        builder.Floor({along, -50.08f, 3, 0.16f}, 0);
    }
    return {builder.Build("Ground"), {plain, Create<Material>(Look{.decal = true})}};
}

void BuildBlocks(Hour hour) {
    const Ref<Material> plain = Create<Material>();
    const Ref<Material> facade = Facade(hour);
    const Model ground = Ground(plain);
    const Model lamp = StreetLamp(plain, hour);
    // Only sixteen different buildings exist; the lots share their meshes and the one facade.
    std::vector<Model> buildings(16);
    for (Model& building : buildings)
        building = Building(facade, plain);

    for (int x = -blocksEachWay; x < blocksEachWay; ++x) {
        for (int z = -blocksEachWay; z < blocksEachWay; ++z) {
            // The half shifts the blocks so that the roads between them are centred on multiples
            // of 100 m. One runs along x = 0, and BuildCars relies on it.
            const Vector3 center = Vector3{x + 0.5f, 0, z + 0.5f} * blockPitch;
            Place(ground, center);
            for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
                const Quaternion side = Quaternion::Euler(0, yaw, 0);
                // Four turns of three lots give a block its twelve buildings. The index needs
                // Range to leave out its upper end, since 16 would lie past the last building.
                for (const Vector3 lot : {Vector3{-25, 0, -25}, Vector3{0, 0, -25}, Vector3{0, 0, -2}})
                    Place(buildings[Random::Range(0, 16)], center + side * lot, yaw);
                for (float along = -37.5f; along < 40; along += 15)
                    Place(lamp, center + side * Vector3{along, 0, -44}, yaw);
            }
        }
    }
}

void AddHeadlamps(Transform& car) {
    for (const float x : {-0.6f, 0.6f}) {
        const Ref<Light> lamp = AddObject("Headlamp", car, {x, 0.7f, 2.1f}, {4, 0, 0})->AddComponent<Light>();
        lamp->SetType(LightType::Spot);
        lamp->SetColor({1.0f, 0.96f, 0.85f});
        lamp->SetIntensity(3);
        lamp->SetRange(50);
        lamp->SetSpotAngle(60);
    }
}

/// Five renderers; the sixty of a player's car are made up by small parts inside it.
void BuildCars(Hour hour) {
    MeshBuilder body;
    body.Ellipsoid({0, 0.58f, 0}, {0.95f, 0.42f, 2.2f}, 28);
    body.Use(1).Ellipsoid({0, 0.92f, -0.2f}, {0.72f, 0.42f, 1.15f}, 16);
    const Ref<Mesh> bodyMesh = body.Build("Body");
    const Ref<Material> glass =
        Create<Material>(Look{.color{0.05f, 0.07f, 0.1f, 0.7f}, .smoothness = 0.95f, .blend = Blend::Alpha});

    MeshBuilder tire;
    tire.Paint({0.14f, 0.14f, 0.14f}).Cylinder({-0.12f, 0, 0}, {0.12f, 0, 0}, 0.33f, 0.33f, 20);
    const Model wheel{tire.Build("Wheel"), {Create<Material>()}};

    // The cars alternate between two lanes 5 m apart, 9 m from one to the next, from z = 20 to z =
    // 515, which is still inside the town.
    for (int index = 0; index < 56; ++index) {
        const Color paint = index == 0 ? Color{0.8f, 0.1f, 0.08f} : Color{Random::Value(), Random::Value(), 0.7f};
        const Model model{bodyMesh, {Create<Material>(Look{.color = paint, .smoothness = 0.8f}), glass}};
        Transform& car = Place(model, {index % 2 == 0 ? 2.5f : -2.5f, 0, 20 + index * 9.0f})->Transform();
        for (const Vector3 hub :
             {Vector3{-0.8f, 0.33f, -1.3f}, {0.8f, 0.33f, -1.3f}, {-0.8f, 0.33f, 1.3f}, {0.8f, 0.33f, 1.3f}})
            Place(wheel, hub, 0, car);
        // The first six cars, those nearest the camera, get 55 more renderers each, which makes 1
        // + 4 + 55 = 60, and at night two spot lights.
        if (index >= 6)
            continue;
        // Every part gets a material of its own, while the mesh is shared.
        for (int part = 0; part < 55; ++part)
            Place({wheel.mesh, {Create<Material>()}}, {0, 0.55f, part * 0.04f - 1.1f}, 0, car);
        if (hour == Hour::Night)
            AddHeadlamps(car);
    }
}

void BuildSky(Hour hour) {
    const Ref<Light> sun = AddObject("Sun", {}, {}, {48, -40, 0})->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->SetColor({1.0f, 0.96f, 0.88f});

    Environment& environment = Environment::Current();
    environment.hazeDistance = 650;
    environment.sky = Create<Material>(Look{}, shaders::sky);
    if (hour == Hour::Day)
        return;

    sun->SetColor({0.7f, 0.78f, 1.0f});
    sun->SetIntensity(0.08f);
    // This replaces the whole look: a field that is not named here goes back to its default.
    environment.sky->Look() = {.zenithColor{0.02f, 0.03f, 0.08f}, .horizonColor{0.1f, 0.12f, 0.2f}, .stars = 1};
    environment.ambientSky = {0.2f, 0.22f, 0.3f};
    environment.ambientEquator = {0.16f, 0.17f, 0.22f};
    environment.ambientGround = {0.07f, 0.07f, 0.07f};
}

} // namespace

void BuildTestTown(Hour hour) {
    // Must come before the first draw, or the town would depend on what was drawn earlier.
    Random::Seed(1);
    BuildBlocks(hour);
    BuildCars(hour);
    BuildSky(hour);
    // In the lane of the first car and 6.5 m behind its middle.
    AddObject("Camera", {}, {2.5f, 2.3f, 13.5f}, {6, 0, 0})->AddComponent<Camera>();
}
