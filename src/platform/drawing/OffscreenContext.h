#pragma once

namespace platform {

/// An OpenGL ES 3.0 context that needs no display, for drawing into framebuffers. It is current on its thread from
/// its making on, and must outlive everything that was made in it.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when the system offers none.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display;
    void* context;
};

} // namespace platform
