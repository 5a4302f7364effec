/*
 * Creates and deletes every kind of GL object through one table of function pairs, so that a
 * single owner class serves them all.
 */
#include "platform/drawing/GlObject.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

struct Lifetime {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

const Lifetime& LifetimeOf(GlKind kind) {
    // In the order of `GlKind`, whose value is the index.
    static const Lifetime lifetimes[] = {{glGenBuffers, glDeleteBuffers},
                                         {glGenVertexArrays, glDeleteVertexArrays},
                                         {glGenTextures, glDeleteTextures},
                                         {glGenFramebuffers, glDeleteFramebuffers},
                                         {glGenRenderbuffers, glDeleteRenderbuffers}};
    return lifetimes[static_cast<int>(kind)];
}

} // namespace

GlObject::GlObject(GlKind kind) : kind(kind) {
    LifetimeOf(kind).create(1, &name);
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // The old object passes to `other`, whose destructor deletes it.
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    return *this;
}

GlObject::~GlObject() {
    // Name 0 marks an empty or moved-from object, which has nothing to delete.
    if (name != 0)
        LifetimeOf(kind).destroy(1, &name);
}

} // namespace platform
