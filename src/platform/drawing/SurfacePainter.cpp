#include "platform/drawing/SurfacePainter.h"

#include "platform/drawing/Daylight.h"
#include "platform/drawing/GlDevice.h"
#include "platform/drawing/LinearLight.h"
#include "platform/drawing/ShadowMap.h"

#include <GLES3/gl3.h>

#include <bit>

namespace platform {
namespace {

constexpr float leastGloss = 0.2f; // of smoothness or metal; less would not show

host::Bitmap SoftDot() {
    constexpr int size = 32; // pixels
    host::Bitmap dot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const host::Vector2 offset = host::Vector2{x + 0.5f, y + 0.5f} * (2.0f / size) - host::Vector2::one;
            const float density = host::Clamp01(1.0f - offset.SqrMagnitude());
            dot.At(x, y) = host::ToColor32(host::Color::white.WithAlpha(density * density));
        }
    }
    return dot;
}

bool IsGlossy(const host::Look& look) {
    return host::Max(look.smoothness, look.metallic) > leastGloss;
}

/// A cloud that hides what is behind it, as smoke and dust do; flames and sparks add light of their own.
bool IsSmoke(const host::Material& material) {
    return material.Shader().shading == host::Shading::Particle && material.Look().blend == host::Blend::Alpha;
}

SurfaceVariant VariantFor(const DrawState& state) {
    const host::Look& look = state.material->Look();
    const host::Shading shading = state.material->Shader().shading;

    SurfaceVariant variant;
    variant.colorMap = look.colorMap || state.softDots;
    variant.blended = look.blend != host::Blend::Opaque;
    variant.water = shading == host::Shading::Water;
    variant.lit = variant.water || shading == host::Shading::Lit;
    variant.smoke = IsSmoke(*state.material);
    variant.shadowed = variant.smoke && state.shadowed;
    if (variant.lit) {
        // With its gloss set to zero, an opaque surface comes out of the glossy variant as it would out of its own. A
        // blended one needs its own, since there gloss also decides how much of what is behind it shows.
        variant.glossy = IsGlossy(look) || !variant.blended;
        variant.shadowed = state.shadowed;
        variant.emissionMap = look.emissionMap && look.emission.MaxComponent() > 0.0f;
    }
    return variant;
}

void SetUniform(int location, const host::Vector4& value) {
    glUniform4fv(location, 1, &value.x);
}

void SetUniforms(const SurfaceProgram& program, const host::Material& material) {
    const host::Look& look = material.Look();
    const float hides = look.blend == host::Blend::Additive ? 0.0f : 1.0f;
    const float gloss = IsGlossy(look) ? 1.0f : 0.0f;

    SetUniform(program.tint, host::ToVector4(look.color));
    SetUniform(program.tiling, {look.tiling.x, look.tiling.y, look.offset.x, look.offset.y});
    SetUniform(program.emission, Extend(ToLinear(look.emission)));
    SetUniform(program.finish,
               {host::Clamp01(look.smoothness) * gloss, host::Clamp01(look.metallic) * gloss, hides, look.waveScale});
    SetUniform(program.waves, look.waveOffset);
}

void SetDepthRules(const host::Look& look) {
    glDepthMask(look.blend == host::Blend::Opaque || look.depthWrite != 0.0f);
    (look.decal ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
}

} // namespace

SurfacePainter::SurfacePainter(const ShadowMap& shadows)
    : shadows(shadows), programs(shadows.ShaderDefinitions()), inSoftware(DrawsInSoftware()) {
    softDot.Upload(SoftDot(), host::TextureWrap::Clamp, host::TextureFilter::Smooth, false);
}

void SurfacePainter::Paint(DrawList& list, const LocalLights& lights) {
    shadows.Bind(SurfaceProgram::shadowUnit);
    // Textures are uploaded through the active unit, which must not be the shadow map's.
    glActiveTexture(GL_TEXTURE0 + SurfaceProgram::colorUnit);
    glPolygonOffset(-1.0f, -2.0f);
    unflushedTriangles = 0;

    for (const DrawList::Batch& batch : list.Prepare()) {
        const DrawState& state = *batch.state;
        const SurfaceVariant variant = VariantFor(state);
        const SurfaceProgram& program = programs.Use(variant);
        SetUniforms(program, *state.material);
        if (variant.lit || variant.smoke) {
            glUniform4fv(program.lights, 3 * LocalLights::mostPerDraw,
                         &lights.UniformsOf(state.lights).front().place.x);
            glUniform1i(program.lightCount, std::popcount(state.lights));
        }
        BindMaps(state.material->Look(), variant);
        SetDepthRules(state.material->Look());
        list.Draw(batch);
        KeepRasteriserBusy(state.range.count / 3 * batch.instanceCount);
    }
}

/// A software driver sets triangles up on this thread, and fills pixels on its own only once it is flushed. Flushing
/// along the way lets the two overlap. A GPU would only lose by it.
void SurfacePainter::KeepRasteriserBusy(int newTriangles) {
    constexpr int trianglesPerFlush = 20'000;

    unflushedTriangles += newTriangles;
    if (unflushedTriangles < trianglesPerFlush)
        return;
    unflushedTriangles = 0;
    if (inSoftware)
        glFlush();
}

void SurfacePainter::BindMaps(const host::Look& look, const SurfaceVariant& variant) {
    const GlTexture& colorMap = look.colorMap ? textures.CopyOf(*look.colorMap) : softDot;
    if (variant.emissionMap)
        textures.CopyOf(*look.emissionMap).Bind(SurfaceProgram::emissionUnit);
    if (variant.colorMap)
        colorMap.Bind(SurfaceProgram::colorUnit);
}

} // namespace platform
