/*
 * Judges the current context by the strings that its driver reports, asking anew at each call.
 */
#include "platform/drawing/GlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace platform {
namespace {

std::string_view Text(const GLubyte* text) {
    // GL returns null when a query fails, and a `string_view` must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

bool DrawsInSoftware() {
    constexpr std::string_view softwareDrivers[] = {"llvmpipe", "softpipe", "SwiftShader"};
    const std::string_view renderer = Text(glGetString(GL_RENDERER));
    return std::ranges::any_of(softwareDrivers,
                               [&](std::string_view name) { return renderer.find(name) != std::string_view::npos; });
}

int AffordableSamples() {
    constexpr int samplesOnGpu = 4; // the most that every OpenGL ES 3.0 device has
    return DrawsInSoftware() ? 1 : samplesOnGpu;
}

bool HasGlExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        // Whole names are compared, so an extension whose name merely begins with the wanted one
        // does not count.
        if (Text(glGetStringi(GL_EXTENSIONS, index)) == name)
            return true;
    }
    return false;
}

} // namespace platform
