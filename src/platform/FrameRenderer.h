#pragma once

#include "platform/drawing/Framebuffer.h"
#include "platform/drawing/SceneRenderer.h"
#include "platform/interface/InterfaceRenderer.h"

namespace platform {

/// Draws all that the player sees: the scene, and the interface over it. Lives in the current GL context.
class FrameRenderer {
public:
    FrameRenderer();

    /// The current world, at the size of its screen. The picture stays until the next call.
    const Framebuffer& Draw();

private:
    Framebuffer picture;
    SceneRenderer scene;
    InterfaceRenderer interface;
};

} // namespace platform
