#pragma once

#include "content/meshes/MeshBuilder.h"
#include "host/math/Bounds.h"
#include "host/scene/SceneObject.h"

namespace content {

struct StreetMaterials;

/// Collects what stands on one street piece into a few meshes, with their colliders and the light of the lamps.
/// Lives until `AddTo`.
///
/// Things stand on `foot`. Those with a yaw face local -x, which is where the road is from its right-hand pavement.
class FurnitureBuilder {
public:
    void Lamp(host::Vector3 foot, float yaw);
    /// A low lamp of one colour, which stands so low that a car runs over it: it is only drawn.
    void GroundLamp(host::Vector3 foot, host::Color light);
    void Bench(host::Vector3 foot, float yaw);
    void Bin(host::Vector3 foot);
    void BusShelter(host::Vector3 foot, float yaw);
    /// Marks the edge of a country road, and gives way to a car.
    void MarkerPost(host::Vector3 foot, float yaw);
    void Fountain(host::Vector3 foot);

    // No two are quite alike. At size 1 a tree is about 7 m tall.
    void Tree(host::Vector3 foot, float size = 1.0f);
    void Conifer(host::Vector3 foot, float size = 1.0f);
    void Bush(host::Vector3 foot);
    void Hedge(host::Vector3 from, host::Vector3 to, float height);

    /// It is not drawn from further away than `drawDistance`.
    void AddTo(host::SceneObject& parent, const StreetMaterials& materials, float drawDistance = 280.0f);

private:
    void AddObstacle(host::Vector3 foot, host::Vector3 size);
    void AddPost(host::Vector3 foot, float width);

    MeshBuilder solids;
    MeshBuilder details; // what is only drawn from close by
    MeshBuilder glow;
    MeshBuilder pools;
    std::vector<host::Bounds> obstacles;
};

} // namespace content
