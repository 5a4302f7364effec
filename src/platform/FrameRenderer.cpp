/*
 * Draws the scene and then the interface into one picture, which is fitted to the screen's size
 * before each drawing.
 */
#include "platform/FrameRenderer.h"

#include "platform/drawing/GlDevice.h"

#include "host/graphics/Screen.h"

namespace platform {

FrameRenderer::FrameRenderer() : picture(host::Screen::Width(), host::Screen::Height(), AffordableSamples()) {}

const Framebuffer& FrameRenderer::Draw() {
    picture.Resize(host::Screen::Width(), host::Screen::Height());
    scene.Draw(picture);
    interface.Draw(picture);
    return picture;
}

} // namespace platform
