/*
 * Collects surfaces, sorts them, and draws equal neighbours together as instances. A picture goes
 * through `Clear`, `Add` for each surface, `Prepare` once, and then `Draw` for each batch.
 */
#include "platform/drawing/DrawList.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace platform {

void DrawList::Clear() {
    surfaces.clear();
    batches.clear();
    instances.clear();
    indexCount = 0;
}

void DrawList::Add(const DrawOrder& order, const DrawState& state, const host::Matrix4& placement) {
    surfaces.push_back({order, state, &placement});
    indexCount += state.range.count;
}

std::span<const DrawList::Batch> DrawList::Prepare() {
    std::sort(surfaces.begin(), surfaces.end(), [](const Surface& a, const Surface& b) { return a.order < b.order; });
    for (const Surface& surface : surfaces) {
        // Only neighbours are joined, so states A, A, B, A give three batches, starting at
        // instances 0, 2 and 3. A batch points into `surfaces`, so adding more afterwards could
        // leave it dangling.
        if (batches.empty() || *batches.back().state != surface.state)
            batches.push_back({&surface.state, static_cast<int>(instances.size()), 0});
        ++batches.back().instanceCount;
        instances.emplace_back(*surface.placement);
    }
    if (!instances.empty())
        instanceBuffer.Upload(instances);
    return batches;
}

void DrawList::Draw(const Batch& batch) const {
    const DrawState& state = *batch.state;
    (state.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // Mirroring reverses the winding of a triangle on screen, so the front side has to be swapped
    // with it.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    state.mesh->Draw(state.range, instanceBuffer, batch.firstInstance, batch.instanceCount);
}

} // namespace platform
