/*
 * Draws a whole picture for one camera: it gathers lights, casters and surfaces first, then draws
 * the shadow map, the opaque surfaces, the sky and the blended surfaces, in that order.
 * `SceneRenderer` does so for the main camera and, through the drawer it gives to
 * `host::Graphics`, for cameras that render to a bitmap. Both ways share one `Passes`, whose lists
 * and statistics each picture overwrites, so pictures have to follow one another and never nest.
 */
#include "platform/drawing/SceneRenderer.h"

#include "platform/drawing/Daylight.h"
#include "platform/drawing/Framebuffer.h"
#include "platform/drawing/GlDevice.h"
#include "platform/drawing/SceneGatherer.h"
#include "platform/drawing/ShadowMap.h"
#include "platform/drawing/SkyPainter.h"
#include "platform/drawing/SurfacePainter.h"
#include "platform/drawing/View.h"
#include "platform/drawing/ViewUniforms.h"

#include "host/graphics/Camera.h"
#include "host/graphics/Graphics.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

void EnterSceneState() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    // Equal depths have to pass: the sky lies at depth 1, just what the clear leaves in the
    // buffer.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

void LeaveSceneState() {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

// Clearing obeys the scissor test and the depth mask, so `EnterSceneState` has to come first.
void Clear(const Framebuffer& target, const host::Color& color) {
    target.Bind();
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

/// The passes of a picture, and all that they keep on the device.
class SceneRenderer::Passes {
public:
    void Draw(const host::Camera& camera, const Framebuffer& target);
    host::Bitmap DrawApart(const host::Camera& camera);
    void DropDestroyedAssets();

    DrawStatistics statistics;

private:
    void Count();

    LocalLights lights;
    ShadowMap shadows;
    SceneGatherer gatherer;
    ViewUniforms uniforms;
    // Made from `shadows`, which therefore has to be declared above it.
    SurfacePainter surfaces{shadows};
    SkyPainter sky;
    std::optional<Framebuffer> textureTarget;
};

void SceneRenderer::Passes::Draw(const host::Camera& camera, const Framebuffer& target) {
    const View view(camera, target.Width(), target.Height());
    const Daylight daylight(camera);
    lights.Gather(view);
    // Before the gathering, which asks each cascade what it catches.
    shadows.Aim(view, daylight.towardsSun);
    gatherer.Gather(view, lights, daylight.CastsShadows() ? &shadows : nullptr);

    EnterSceneState();
    if (daylight.CastsShadows())
        shadows.Draw();

    Clear(target, daylight.horizon);
    uniforms.Set(view, daylight, shadows);
    surfaces.Paint(gatherer.Opaque(), lights);
    if (daylight.hasSky)
        sky.Paint(view, daylight);

    // The shader multiplies by alpha itself, so one rule serves blended and additive surfaces alike.
    glEnable(GL_BLEND);
    // At an opacity of 0.5, a blended surface has alpha 0.5 and keeps half of what is behind it;
    // an additive one has alpha 0 and keeps it all.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    surfaces.Paint(gatherer.Blended(), lights);
    LeaveSceneState();
    Count();
}

host::Bitmap SceneRenderer::Passes::DrawApart(const host::Camera& camera) {
    const host::Vector2Int size = camera.PixelSize();
    if (!textureTarget)
        textureTarget.emplace(size.x, size.y, AffordableSamples());
    // One target serves all these cameras, so each picture is read back before the next replaces
    // it.
    textureTarget->Resize(size.x, size.y);
    Draw(camera, *textureTarget);
    return textureTarget->Read();
}

void SceneRenderer::Passes::DropDestroyedAssets() {
    gatherer.DropDestroyedMeshes();
    surfaces.DropDestroyedTextures();
}

void SceneRenderer::Passes::Count() {
    // Replaces the counts of the picture before, so after `SceneRenderer::Draw` they are those of
    // the main camera alone.
    statistics = {.draws = gatherer.Opaque().BatchCount() + gatherer.Blended().BatchCount(),
                  .triangles = gatherer.Opaque().TriangleCount() + gatherer.Blended().TriangleCount()};
    for (const ShadowMap::Cascade& cascade : shadows.Cascades()) {
        statistics.draws += cascade.casters.BatchCount();
        statistics.shadowTriangles += cascade.casters.TriangleCount();
    }
}

SceneRenderer::SceneRenderer() : passes(std::make_unique<Passes>()) {
    host::Graphics::SetCameraDrawer([this](const host::Camera& camera) { return passes->DrawApart(camera); });
}

SceneRenderer::~SceneRenderer() {
    // The drawer holds `this`, and has to go before `passes` does, which is destroyed after this
    // body.
    host::Graphics::SetCameraDrawer({});
}

void SceneRenderer::Draw(const Framebuffer& target) {
    // Done before any picture, as gathered lists point into the caches.
    passes->DropDestroyedAssets();
    for (const host::Camera* camera : host::Camera::AllEnabled())
        camera->Render();

    if (const host::Ref<host::Camera> camera = host::Camera::Main()) {
        passes->Draw(*camera, target);
        return;
    }
    EnterSceneState();
    Clear(target, host::Color::black);
    LeaveSceneState();
    passes->statistics = {};
}

const DrawStatistics& SceneRenderer::Statistics() const {
    return passes->statistics;
}

} // namespace platform
