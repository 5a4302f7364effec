#pragma once

#include "content/city/Course.h"
#include "content/meshes/MeshBuilder.h"
#include "host/scene/SceneObject.h"

namespace content {

struct StreetMaterials;

/// Lays the ground of one street piece, and gives it its colliders. Lives until `AddTo`.
///
/// The carriageway gets none: wheels and wrecks slide better on the one seamless `AddRoadBed` of a whole tile.
class GroundBuilder {
public:
    // The builder to draw with, set up for that surface.
    MeshBuilder& Asphalt();
    MeshBuilder& Paving();
    MeshBuilder& Stone(const host::Color& color);
    MeshBuilder& Grass();

    /// The kerb and the pavement to the right of a street.
    void Pavement(const Course& street);

    void AddTo(host::SceneObject& parent, const StreetMaterials& materials);

private:
    MeshBuilder carriageway;
    MeshBuilder footway;
    MeshBuilder lawn;
};

/// A strip along a course, between two edges of (offset to the right, height).
void Ribbon(MeshBuilder& builder, const Course& course, host::Vector2 left, host::Vector2 right);

/// The collider of all carriageways within an area, whose y is z.
void AddRoadBed(host::SceneObject& tile, const host::Rect& area);

/// An object with a mesh of road paint.
host::Ref<host::SceneObject> AddPaint(std::string name, host::SceneObject& parent, MeshBuilder& paint,
                                      const StreetMaterials& materials);

inline constexpr host::Color roadPaintColor{0.88f, 0.88f, 0.85f};

} // namespace content
