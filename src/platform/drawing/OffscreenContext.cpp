#include "platform/drawing/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace platform {
namespace {

std::runtime_error Failure(std::string_view step) {
    return std::runtime_error(fmt::format("Cannot draw without a window: {} (EGL error {:#x})", step, eglGetError()));
}

/// Opened once and never closed: closing unloads the driver, along with its compiler and the shaders it has made.
EGLDisplay SurfacelessDisplay() {
    static const EGLDisplay display = [] {
        const EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (opened == EGL_NO_DISPLAY || !eglInitialize(opened, nullptr, nullptr))
            throw Failure("there is no surfaceless driver");
        return opened;
    }();
    return display;
}

} // namespace

OffscreenContext::OffscreenContext() : display(SurfacelessDisplay()) {
    constexpr EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT)
        throw Failure("there is no OpenGL ES 3.0 context");

    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        const std::runtime_error failure = Failure("the context cannot be made current");
        eglDestroyContext(display, context);
        throw failure;
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

} // namespace platform
