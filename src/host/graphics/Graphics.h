#pragma once

#include "host/graphics/Bitmap.h"
#include "host/math/Matrix4.h"
#include "host/scene/Ref.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace host {

class Camera;
class Material;
class Mesh;

/// What to draw without a renderer.
struct MeshDraw {
    Ref<Mesh> mesh;
    int subMesh = 0;
    Ref<Material> material;
    int layer = 0;
    bool castsShadows = true;
    bool receivesShadows = true;
};

/// A draw that was asked for in this frame, and where its copies lie in `Graphics::QueuedPlacements`.
struct QueuedDraw {
    MeshDraw draw;
    std::size_t firstPlacement = 0;
    std::size_t placementCount = 0;
};

/// The world's side of the graphics device: draws that last one frame, and what the device can do.
class Graphics {
public:
    /// Shows a copy at each placement until the next frame begins. Throws for a missing mesh, sub-mesh or material.
    static void DrawMeshInstanced(const MeshDraw& draw, std::span<const Matrix4> placements);
    static void DrawMesh(const MeshDraw& draw, const Matrix4& placement) { DrawMeshInstanced(draw, {&placement, 1}); }

    static std::span<const QueuedDraw> QueuedDraws();
    static std::span<const Matrix4> QueuedPlacements();

    /// True unless a test says otherwise.
    static bool SupportsInstancing();
    static void SetSupportsInstancing(bool value);

    /// The type name of the active render pipeline's asset. The game has none, and draws with the built-in pipeline.
    static const std::optional<std::string>& PipelineAssetType();
    static void SetPipelineAssetType(std::optional<std::string> typeName);

    /// Gives the picture of a camera, at its `PixelSize`. The platform sets one while it can draw.
    using CameraDrawer = std::function<Bitmap(const Camera&)>;
    static void SetCameraDrawer(CameraDrawer drawer);

    /// Only the camera's background colour when there is no drawer.
    static Bitmap DrawCamera(const Camera& camera);
};

} // namespace host
