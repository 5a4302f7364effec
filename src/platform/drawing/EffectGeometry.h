#pragma once

#include "platform/drawing/GlMesh.h"

namespace host {
class ParticleRenderer;
class TrailRenderer;
} // namespace host

namespace platform {

struct View;

/// The triangles of one picture's particles and trails, turned to its camera and gathered in one mesh in the world.
class EffectGeometry {
public:
    void Clear();

    IndexRange Add(const host::ParticleRenderer& renderer, const View& view);
    IndexRange Add(const host::TrailRenderer& trail, const View& view);

    /// Holds what was added once `Upload` has run.
    const GlMesh& Mesh() const { return mesh; }
    void Upload();

private:
    /// Two vertices, `across` to the left and to the right of a point.
    void AddRung(const host::Vector3& point, const host::Vector3& across, float v, const host::Color& color,
                 const View& view);
    void JoinLastRungs();
    IndexRange AddedSince(std::size_t firstIndex) const;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    GlMesh mesh;
};

} // namespace platform
