/*
 * Collects the ground of a street piece in three mesh builders, then turns them into scene
 * objects. Callers take a builder with its colour already set, draw into it, often through
 * `Ribbon`, and finish with `AddTo`. Pavement and grass get colliders of their own there, while
 * the carriageway relies on the box from `AddRoadBed`. Road paint comes in a builder of the
 * caller's and goes through `AddPaint`.
 */
#include "content/city/GroundBuilder.h"

#include "content/Grounds.h"
#include "content/city/StreetMaterials.h"
#include "content/city/StreetMeasures.h"
#include "content/meshes/Models.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"

namespace content {

using namespace host;
using namespace street;

namespace {

constexpr float paintDistance = 200.0f; // m from which road paint is drawn

/// None when nothing was drawn. The textures are laid on from above.
Ref<SceneObject> AddSurface(const std::string& name, SceneObject& parent, MeshBuilder& builder,
                            std::vector<Ref<Material>> materials) {
    if (builder.IsEmpty())
        return {};

    const Ref<Mesh> mesh = builder.Build(name);
    std::vector<Vector2> uv;
    // Position on the ground is the texture coordinate, one unit per metre, so ribbons that meet
    // continue the same pattern. Height is ignored.
    for (const Vector3& vertex : mesh->Vertices())
        uv.push_back({vertex.x, vertex.z});
    mesh->SetUv(std::move(uv));

    // One material for each submesh: surplus ones are dropped from the end of the list.
    materials.resize(mesh->SubMeshCount());
    const Ref<SceneObject> object = AddModel(name, parent.Transform(), mesh, std::move(materials));
    object->GetComponent<MeshRenderer>()->SetCastsShadows(false);
    return object;
}

} // namespace

MeshBuilder& GroundBuilder::Asphalt() {
    return carriageway.Paint(Rgb(0x55565a));
}

MeshBuilder& GroundBuilder::Paving() {
    return footway.Use(0).Paint(Rgb(0xaaa69e));
}

// Submesh 1 takes the second material that `AddTo` lists for the footway, and `Paving` the first,
// so numbers and order must change together. Both share one builder: finish drawing with one
// before asking for the other.
MeshBuilder& GroundBuilder::Stone(const Color& color) {
    return footway.Use(1).Paint(color);
}

MeshBuilder& GroundBuilder::Grass() {
    return lawn.Paint(Rgb(0x6d9448));
}

void GroundBuilder::Pavement(const Course& street) {
    // Each ribbon starts at the edge where the last one ended, which leaves no gaps. The first
    // climbs the kerb's full height over 6 cm.
    constexpr Vector2 kerbFoot{kerbOffset, 0.0f};
    constexpr Vector2 kerbEdge{kerbOffset + 0.06f, kerbHeight};
    constexpr Vector2 kerbBack{kerbOffset + 0.3f, kerbHeight};
    constexpr Vector2 brickEdge{kerbOffset + 1.2f, kerbHeight};

    Ribbon(Stone(Rgb(0x8f8d88)), street, kerbFoot, kerbEdge);
    Ribbon(Stone(Rgb(0xb9b7b0)), street, kerbEdge, kerbBack);
    // Brick stays in the paving submesh and only overrides its colour; the next `Paving()` sets
    // the usual one again.
    Ribbon(Paving().Paint(Rgb(0x93796b)), street, kerbBack, brickEdge);
    Ribbon(Paving(), street, brickEdge, {buildingLine, kerbHeight});
}

void GroundBuilder::AddTo(SceneObject& parent, const StreetMaterials& materials) {
    AddSurface("Carriageway", parent, carriageway, {materials.asphalt});
    if (const Ref<SceneObject> pavement = AddSurface("Pavement", parent, footway, {materials.paving, materials.plain}))
        MakeSolid(*pavement);
    if (const Ref<SceneObject> grass = AddSurface("Grass", parent, lawn, {materials.grass})) {
        MakeSolid(*grass);
        MapGround(*grass, {Ground::Grass});
    }
}

void Ribbon(MeshBuilder& builder, const Course& course, Vector2 left, Vector2 right) {
    std::vector<MeshBuilder::Points> edges(2);
    for (const Course::Station& station : course.Stations()) {
        edges[0].push_back(station.Beside(left.x, left.y));
        edges[1].push_back(station.Beside(right.x, right.y));
    }
    builder.Surface(edges, Shading::Smooth);
}

void AddRoadBed(SceneObject& tile, const Rect& area) {
    constexpr float thickness = 4.0f; // m
    // Sunk by half its thickness, the box spans heights -4 to 0, so its top is level with the foot
    // of the kerbs.
    const Vector3 center{area.Center().x, -thickness / 2, area.Center().y};
    AddObject("Road Bed", tile.Transform(), center)
        ->AddComponent<BoxCollider>()
        ->SetSize({area.width, thickness, area.height});
}

Ref<SceneObject> AddPaint(std::string name, SceneObject& parent, MeshBuilder& paint, const StreetMaterials& materials) {
    const Ref<SceneObject> object = AddModel(name, parent.Transform(), paint.Build(name), {materials.paint});
    const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
    renderer->SetCastsShadows(false);
    renderer->SetDrawDistance(paintDistance);
    return object;
}

} // namespace content
