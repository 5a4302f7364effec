#pragma once

#include "platform/drawing/GlMesh.h"
#include "platform/drawing/LocalLights.h"

#include "host/graphics/Material.h"

namespace platform {

/// What neighbours in a list must have in common to go to the device as one draw.
struct DrawState {
    const host::Material* material = nullptr; // none for a shadow
    const GlMesh* mesh = nullptr;
    IndexRange range;
    LightSet lights = 0;
    bool shadowed = false;
    bool twoSided = false;
    bool mirrored = false;
    bool softDots = false; // a particle's shape, for a material without a colour map

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// A place in a list: by stage, then by kind, then by depth, each from low to high.
struct DrawOrder {
    int stage = 0;
    std::uint64_t kind = 0; // the same for surfaces that should come together
    float depth = 0.0f;

    friend auto operator<=>(const DrawOrder&, const DrawOrder&) = default;
};

/// The surfaces of one pass of one picture. It points at materials, meshes and matrices, so it must be drawn before
/// the world changes. Its memory is reused from picture to picture.
class DrawList {
public:
    struct Batch {
        const DrawState* state;
        int firstInstance;
        int instanceCount;
    };

    void Clear();
    void Add(const DrawOrder& order, const DrawState& state, const host::Matrix4& placement);

    /// Puts the surfaces in order, joins those that are alike, and sends their placements to the device.
    std::span<const Batch> Prepare();

    /// Sets which faces are culled, and draws with the program that is in use.
    void Draw(const Batch& batch) const;

    int BatchCount() const { return static_cast<int>(batches.size()); }
    int TriangleCount() const { return indexCount / 3; }

private:
    struct Surface {
        DrawOrder order;
        DrawState state;
        const host::Matrix4* placement;
    };

    std::vector<Surface> surfaces;
    std::vector<Batch> batches;
    std::vector<Instance> instances;
    GlBuffer instanceBuffer{GlBuffer::Contents::Vertices, GlBuffer::Usage::Rewritten};
    int indexCount = 0;
};

} // namespace platform
