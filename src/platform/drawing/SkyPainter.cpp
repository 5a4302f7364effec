/*
 * Draws the sky as a single triangle without vertex data, using a shader variant without stars
 * when the daylight has none.
 */
#include "platform/drawing/SkyPainter.h"

#include "platform/drawing/Daylight.h"
#include "platform/drawing/LinearLight.h"
#include "platform/drawing/ShaderSources.h"
#include "platform/drawing/View.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace platform {
namespace {

GlProgram SkyProgram(bool stars) {
    return {glsl::skyVertex, glsl::skyFragment, fmt::format("#define STARS {:d}\n{}", stars, glsl::common)};
}

} // namespace

SkyPainter::SkyPainter() : plain(SkyProgram(false)), starry(SkyProgram(true)) {}

void SkyPainter::Paint(const View& view, const Daylight& daylight) const {
    // The columns of a matrix: times (x, y, 1) they give the ray through a point of the screen, so
    // (1, 0, 1) meets the middle of its right edge.
    const host::Vector3 screenToRay[] = {view.right * view.halfWidth, view.up * view.halfHeight, view.forward};
    const host::Color disc = daylight.sunColor.WithAlpha(host::Min(Brightest(daylight.sunLight), 1.0f));

    const GlProgram& program = daylight.stars > 0.0f ? starry : plain;
    program.Use();
    glUniformMatrix3fv(program.Uniform("screenToRay"), 1, GL_FALSE, &screenToRay[0].x);
    glUniform4fv(program.Uniform("disc"), 1, &disc.r);
    glUniform1f(program.Uniform("stars"), daylight.stars);

    glDisable(GL_CULL_FACE);
    // SurfacePainter can leave this on after a decal, and it would shift the triangle's depth.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace platform
