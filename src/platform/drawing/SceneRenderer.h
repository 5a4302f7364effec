#pragma once

#include <memory>

namespace platform {

class Framebuffer;

/// What the last picture took.
struct DrawStatistics {
    int draws = 0;     // calls to the device, shadows included
    int triangles = 0; // in the camera's view
    int shadowTriangles = 0;
};

/// Draws the current world. It is made and destroyed with a GL context current, and may outlive any number of worlds.
/// While it lives, `host::Camera::Render` draws through it.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Draws the cameras that have a target texture, then the main camera over the whole of `target`; black without
    /// one. It assumes nothing of the GL state, and leaves `target` bound, with depth test, culling and blending off.
    void Draw(const Framebuffer& target);

    const DrawStatistics& Statistics() const;

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

} // namespace platform
