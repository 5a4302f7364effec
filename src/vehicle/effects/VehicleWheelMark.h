#pragma once

#include "vehicle/core/ToolkitBehaviour.h"

#include "host/math/Vector4.h"

#include <vector>

namespace host {
class MeshFilter;
class MeshRenderer;
struct MeshData;
} // namespace host

namespace Trevant::Core {
class GroundModule;
class VehicleWheel;
} // namespace Trevant::Core

namespace Trevant::VFX {

/// One skid mark: a strip of quads between the anchors that a wheel lays as it goes. Lives on an object of its own
/// under the ground that it began on, and takes that object and its mesh with it when it is destroyed.
class VehicleWheelMark final : public ToolkitBehaviour {
public:
    using Wheel = host::Ref<Core::VehicleWheel>;

    /// A cross-section of the strip, in the world.
    struct MarkAnchor {
        host::Vector4 tangent; // from the left edge to the right
        host::Vector3 position;
        host::Vector3 normal;
        host::Vector3 left;
        host::Vector3 right;
        float opacity = 0;
    };

    static constexpr int mostAnchors = 1024;

    /// A mark whose first anchor has the opacity `slip`. None when the wheel's ground has no material for it.
    static host::Ref<VehicleWheelMark> CreateNew(const Wheel& wheel, float slip);

    /// Carries the strip on to where the wheel is. False when it cannot go on: the wheel has left this ground, or the
    /// mark is full.
    bool UpdateMark(const Wheel& wheel, float opacity);
    /// Adds none within 0.1 m of the last one, unless it is the second or is invisible.
    bool AddMarkAnchor(const Wheel& wheel, float opacity);
    /// Rewrites the quads from the one that ends at this anchor.
    void UpdateMesh(const Wheel& wheel, int updateStartIndex);

    /// In repeats of the texture.
    float MarkLength() const { return markLength; }
    int GroundIndex() const { return groundIndex; }
    /// An empty entry when the catalogue has no such ground.
    Core::GroundModule Ground() const;
    int AnchorsCount() const { return static_cast<int>(markAnchors.size()); }

    void DrawGizmosSelected() const;

    host::Ref<host::MeshFilter> filter;
    host::Ref<host::MeshRenderer> renderer;

private:
    void OnDestroy() override;

    bool CanBeDrawn() const;
    void WriteQuad(host::MeshData& strip, int slot);

    std::vector<MarkAnchor> markAnchors;
    float uvTiling = 0; // repeats of the texture in a metre
    float markLength = 0;
    int groundIndex = -1; // in the settings' grounds
};

} // namespace Trevant::VFX
