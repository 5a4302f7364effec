/*
 * Keeps a picture in renderbuffers that can be drawn into, read back or copied to the window. With
 * more than one sample, drawing goes to a multisampled framebuffer, and its colour is resolved
 * into a second, single-sampled one before it is read. `Bind` comes before drawing, while `Read`
 * and `BlitToWindow` do their own binding and change the current framebuffer.
 */
#include "platform/drawing/Framebuffer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace platform {
namespace {

// The new framebuffer stays bound, because `Attach` works on whichever one is current.
GlObject NewBoundFramebuffer() {
    GlObject framebuffer(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

GlObject Attach(GLenum attachment, GLenum format, int width, int height, int samples) {
    GlObject storage(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    // A count of 0 asks for ordinary single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
    return storage;
}

} // namespace

Framebuffer::Framebuffer(int width, int height, int samples) : width(width), height(height), samples(samples) {
    Allocate();
}

void Framebuffer::Resize(int newWidth, int newHeight) {
    // Keeps the storage, and what is drawn in it, when the size is unchanged. A new size discards
    // the picture.
    if (newWidth == width && newHeight == height)
        return;
    width = newWidth;
    height = newHeight;
    Allocate();
}

void Framebuffer::Allocate() {
    if (samples > 1) {
        resolved.framebuffer = NewBoundFramebuffer();
        resolved.color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, 1);
    }
    // Made last, so that it is the one bound for the status check below. The resolved one needs no
    // depth, since only colour is copied to it.
    drawn.framebuffer = NewBoundFramebuffer();
    drawn.color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    drawn.depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics device cannot hold a picture of {}x{}", width, height));
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn.framebuffer.Name());
    glViewport(0, 0, width, height);
}

void Framebuffer::BindForReading() const {
    // The scissor rectangle would cut a blit short.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer.Name());
    if (samples <= 1)
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer.Name());
    // OpenGL ES resolves samples only between equal rectangles, so any stretching has to wait for
    // a second blit. `glReadPixels` cannot read a multisampled framebuffer either.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.framebuffer.Name());
}

host::Bitmap Framebuffer::Read() const {
    host::Bitmap picture(width, height);
    BindForReading();
    // Four bytes per pixel keep each row a multiple of four, which suits the default pack
    // alignment at any width.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    picture.MakeOpaque();
    return picture;
}

void Framebuffer::BlitToWindow(int windowWidth, int windowHeight) const {
    BindForReading();
    // Must follow `BindForReading`, which may have made the resolved framebuffer the target.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool stretched = windowWidth != width || windowHeight != height;
    glBlitFramebuffer(0, 0, width, height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
}

} // namespace platform
