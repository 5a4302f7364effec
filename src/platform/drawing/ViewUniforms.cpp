/*
 * Packs the camera, the cascades, the light and the sky colours of one picture into a uniform
 * buffer at a fixed binding point. Set must follow ShadowMap::Aim, whose matrices it copies, but
 * need not wait for the map to be drawn.
 */
#include "platform/drawing/ViewUniforms.h"

#include "platform/drawing/Daylight.h"
#include "platform/drawing/LinearLight.h"
#include "platform/drawing/ShadowMap.h"
#include "platform/drawing/View.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

constexpr GLuint bindingPoint = 0; // where every program looks for its block, unless it is told otherwise

// Uploaded as it lies in memory, so the order of the members must match that of the shaders'
// block.
struct Block {
    host::Matrix4 worldToClip;
    host::Matrix4 worldToShadow;
    host::Vector4 nearCascade;
    host::Vector4 eye;
    host::Vector4 towardsSun;
    host::Vector4 sunLight;
    host::Vector4 ambientSky;
    host::Vector4 ambientEquator;
    host::Vector4 ambientGround;
    host::Color zenith;
    host::Color horizon;
};

} // namespace

void ViewUniforms::Set(const View& view, const Daylight& daylight, const ShadowMap& shadows) {
    // Two fourth components carry scalars: the shadow strength beside the sun's direction, and the
    // squared haze density in the horizon's alpha, 0.0001 for a density of 0.01.
    const Block block{.worldToClip = view.worldToClip,
                      .worldToShadow = shadows.WorldToShadow(),
                      .nearCascade = shadows.NearCascade(),
                      .eye = Extend(view.eye),
                      .towardsSun = Extend(daylight.towardsSun, daylight.shadowStrength),
                      .sunLight = Extend(daylight.sunLight),
                      .ambientSky = Extend(daylight.ambientSky),
                      .ambientEquator = Extend(daylight.ambientEquator),
                      .ambientGround = Extend(daylight.ambientGround),
                      .zenith = daylight.zenith,
                      .horizon = daylight.horizon.WithAlpha(daylight.hazeDensity * daylight.hazeDensity)};
    buffer.Upload(std::span(&block, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, bindingPoint, buffer.Name());
}

} // namespace platform
