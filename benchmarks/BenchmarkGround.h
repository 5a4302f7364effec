#pragma once

#include "host/graphics/Mesh.h"
#include "host/physics/MeshCollider.h"
#include "host/scene/SceneObject.h"

/// The ground on which every driving benchmark runs, so that their times compare: a level triangle mesh round the
/// origin, with a grid of places on which cars can drive in circles without meeting.
namespace BenchmarkGround {

inline constexpr int placesInARow = 16;
inline constexpr float placeSize = 60.0f; // m
inline constexpr int cellsInARow = 128;
inline constexpr float cellSize = 8.0f; // m

/// The middle of a place, for an index below 256. A circle of up to 14 m radius that starts there stays inside it.
inline host::Vector3 Place(int index) {
    const auto coordinate = [](int cell) { return (cell - (placesInARow - 1) * 0.5f) * placeSize; };
    return {coordinate(index % placesInARow), 0.0f, coordinate(index / placesInARow)};
}

inline host::MeshData Triangles() {
    host::MeshData data;
    std::vector<int>& indices = data.subMeshes.emplace_back();
    for (int z = 0; z <= cellsInARow; ++z) {
        for (int x = 0; x <= cellsInARow; ++x) {
            data.vertices.push_back({(x - cellsInARow / 2) * cellSize, 0.0f, (z - cellsInARow / 2) * cellSize});
            const int first = z * (cellsInARow + 1) + x;
            const int last = first + cellsInARow + 2;
            if (x < cellsInARow && z < cellsInARow)
                indices.insert(indices.end(), {first, last - 1, last, first, last, first + 1});
        }
    }
    return data;
}

/// Adds the ground to the current world.
inline host::Ref<host::MeshCollider> Build() {
    const auto ground = host::SceneObject::Create("Ground")->AddComponent<host::MeshCollider>();
    ground->SetMesh(host::Create<host::Mesh>(Triangles()));
    return ground;
}

} // namespace BenchmarkGround
