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

int contexts = 0; // made in the display and not yet destroyed

/// Opened with the first context and closed with the last. Closing it costs the next context the driver's start, some
/// 10 to 20 ms, but an open one keeps the driver's threads running, and a process forked from this one has none of
/// them: its drawing would wait on them for ever.
EGLDisplay OpenDisplay() {
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || (contexts == 0 && !eglInitialize(display, nullptr, nullptr)))
        throw Failure("there is no surfaceless driver");
    return display;
}

void CloseDisplay(EGLDisplay display) {
    if (contexts > 0)
        return;
    eglTerminate(display);
    eglReleaseThread();
}

} // namespace

OffscreenContext::OffscreenContext() : display(OpenDisplay()) {
    constexpr EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        const std::runtime_error failure = Failure("there is no OpenGL ES 3.0 context");
        CloseDisplay(display);
        throw failure;
    }

    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        const std::runtime_error failure = Failure("the context cannot be made current");
        eglDestroyContext(display, context);
        CloseDisplay(display);
        throw failure;
    }
    ++contexts;
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    --contexts;
    CloseDisplay(display);
}

} // namespace platform
