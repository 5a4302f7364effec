/*
 * Collects the draws asked for during a frame and hands them out as two lists, one of draws and
 * one of the placements they point into. What the device can do is kept for each world, while the
 * camera drawer is shared by all worlds.
 */
#include "host/graphics/Graphics.h"

#include "host/graphics/Camera.h"
#include "host/graphics/Mesh.h"
#include "host/scene/System.h"
#include "host/scene/WorldLocal.h"
#include "host/system/Errors.h"

namespace host {
namespace {

class DrawQueue final : public System {
public:
    DrawQueue() : System(Rank::Effects) {}

    void BeginFrame() override {
        // Both lists must go together, since a draw finds its copies by their position in the
        // other list.
        draws.clear();
        placements.clear();
    }

    std::vector<QueuedDraw> draws;
    std::vector<Matrix4> placements;
};

struct Abilities {
    bool supportsInstancing = true;
    std::optional<std::string> pipelineAssetType;
};

WorldLocal<DrawQueue> queue;
WorldLocal<Abilities> abilities;

// The graphics device may outlive a world, so this does not end with one.
Graphics::CameraDrawer cameraDrawer;

} // namespace

void Graphics::DrawMeshInstanced(const MeshDraw& draw, std::span<const Matrix4> placements) {
    // The checks come before the queue is touched, so a refused draw leaves nothing behind.
    if (!draw.mesh || !draw.material)
        throw MissingObjectError("A draw needs a mesh and a material");
    if (draw.subMesh < 0 || draw.subMesh >= draw.mesh->SubMeshCount())
        ThrowIndexError(draw.subMesh, draw.mesh->SubMeshCount());

    // The size is read before the placements are added, as it is the index of the first new one.
    // With 3 queued, a draw of 2 records 3 and 2.
    queue->draws.push_back({draw, queue->placements.size(), placements.size()});
    queue->placements.insert(queue->placements.end(), placements.begin(), placements.end());
}

// The view lasts only until the next draw is queued or the next frame begins, as either changes
// the list.
std::span<const QueuedDraw> Graphics::QueuedDraws() {
    return queue->draws;
}

std::span<const Matrix4> Graphics::QueuedPlacements() {
    return queue->placements;
}

bool Graphics::SupportsInstancing() {
    return abilities->supportsInstancing;
}

void Graphics::SetSupportsInstancing(bool value) {
    abilities->supportsInstancing = value;
}

const std::optional<std::string>& Graphics::PipelineAssetType() {
    return abilities->pipelineAssetType;
}

void Graphics::SetPipelineAssetType(std::optional<std::string> typeName) {
    abilities->pipelineAssetType = std::move(typeName);
}

void Graphics::SetCameraDrawer(CameraDrawer drawer) {
    cameraDrawer = std::move(drawer);
}

Bitmap Graphics::DrawCamera(const Camera& camera) {
    if (cameraDrawer)
        return cameraDrawer(camera);
    const Vector2Int size = camera.PixelSize();
    return {size.x, size.y, ToColor32(camera.BackgroundColor())};
}

} // namespace host
