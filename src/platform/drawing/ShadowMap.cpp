/*
 * Renders depth as the sun sees it into one texture, whose left half holds the near cascade and
 * whose right half the far one. Aim comes first, since it sets the matrices and culling volumes
 * and empties the lists; Draw then renders what the lists have gathered. Shaders get the far
 * cascade's matrix, and NearCascade to derive the near one from it.
 */
#include "platform/drawing/ShadowMap.h"

#include "platform/drawing/GlDevice.h"
#include "platform/drawing/ShaderSources.h"
#include "platform/drawing/View.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr std::array reaches{18.0f, 110.0f}; // m from the centre of each cascade to its sides
// Below 1, so that the eye stays inside both boxes: the near one is centred up to 12.6 m ahead and
// still reaches about 5.4 m behind.
constexpr float lead = 0.7f;                 // of its reach, that a cascade's centre lies ahead of the eye
constexpr float depthReach = 300.0f;         // m towards the sun, and away from it
constexpr float smallestCasterTexels = 4.0f; // of radius
constexpr float liftTexels = 1.5f;           // above a surface, where the map is looked up

float TexelSize(float reach, int size) {
    return 2.0f * reach / size;
}

} // namespace

ShadowMap::ShadowMap()
    : size(DrawsInSoftware() ? 1024 : 2048), taps(DrawsInSoftware() ? 2 : 4),
      program(glsl::casterVertex, glsl::casterFragment), worldToCascade(program.Uniform("worldToCascade")) {
    glBindTexture(GL_TEXTURE_2D, depths.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, 2 * size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    constexpr GLenum noColor = GL_NONE;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Name(), 0);
    glDrawBuffers(1, &noColor);
}

std::string ShadowMap::ShaderDefinitions() const {
    // GLSL ES does not turn integers into floats, hence the `.0`; at 2048 texels the lifts come to
    // 0.026367 and 0.161133 m.
    return fmt::format("#define SHADOW_SIZE {}.0\n#define SHADOW_TAPS {}\n"
                       "#define NEAR_LIFT {:f}\n#define FAR_LIFT {:f}\n",
                       size, taps, liftTexels * TexelSize(reaches.front(), size),
                       liftTexels * TexelSize(reaches.back(), size));
}

void ShadowMap::Aim(const View& view, const host::Vector3& towardsSun) {
    const host::Quaternion sunAxes = host::Quaternion::LookRotation(-towardsSun);
    const host::Quaternion toSunAxes = Inverse(sunAxes);

    // One range of depths serves both cascades.
    const float middleDepth = host::Round((toSunAxes * view.eye).z);

    for (std::size_t index = 0; index < cascades.size(); ++index) {
        const float reach = reaches[index];
        const float texel = TexelSize(reach, size);
        const host::Vector3 wanted = toSunAxes * (view.eye + view.forward * (reach * lead));
        // Rounded along the sun's own axes, where the texels lie: at 2048 texels a far one is
        // 0.107 m, so 10 m becomes 93 texels, or 9.99 m.
        const host::Vector3 center{host::Round(wanted.x / texel) * texel, host::Round(wanted.y / texel) * texel,
                                   middleDepth};

        Cascade& cascade = cascades[index];
        cascade.worldToClip = host::Matrix4::Trs(sunAxes * center, sunAxes, {reach, reach, depthReach}).Inverse();
        cascade.volume = Frustum(cascade.worldToClip);
        cascade.smallestCaster = smallestCasterTexels * texel;
        cascade.casters.Clear();
    }
}

void ShadowMap::Draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    // Clears both halves at once, since the viewport does not limit a clear; depth writes must be
    // on.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, which helps to keep lit surfaces from shadowing
    // themselves.
    glPolygonOffset(1.0f, 2.0f);
    program.Use();

    int left = 0;
    for (Cascade& cascade : cascades) {
        glViewport(left, 0, size, size);
        glUniformMatrix4fv(worldToCascade, 1, GL_FALSE, cascade.worldToClip.Data());
        for (const DrawList::Batch& batch : cascade.casters.Prepare())
            cascade.casters.Draw(batch);
        left += size;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depths.Name());
}

host::Matrix4 ShadowMap::WorldToShadow() const {
    // Takes depth from -1..1 to the 0..1 that the texture stores; x and y stay in -1..1.
    const host::Matrix4 toDepth = host::Matrix4::Trs({0.0f, 0.0f, 0.5f}, {}, {1.0f, 1.0f, 0.5f});
    return toDepth * cascades.back().worldToClip;
}

host::Vector4 ShadowMap::NearCascade() const {
    const float scale = reaches.back() / reaches.front();
    const host::Vector3 offset =
        cascades.front().worldToClip.Position() - cascades.back().worldToClip.Position() * scale;
    // Leads from far to near clip space: x and y grow by 110 / 18, about 6.11, and shift by the
    // offset. Depth needs neither, as Aim gives both cascades the same range.
    return {offset.x, offset.y, scale, 0.0f};
}

} // namespace platform
