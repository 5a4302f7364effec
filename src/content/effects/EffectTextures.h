#pragma once

// White pictures whose opacity gives an effect its shape. The effect's own colour tints them.

#include "host/scene/Ref.h"

namespace host {
class Texture;
}

namespace content {

/// A ragged, soft-edged cloud.
host::Ref<host::Texture> NewPuffTexture();

/// The streaks that a tire's ribs leave, running along v. `lugs` from 0 to 1 breaks them into the blocks of a tread.
host::Ref<host::Texture> NewTreadTexture(float lugs);

/// The two lines that the edges of a bare rim scratch, running along v.
host::Ref<host::Texture> NewScratchTexture();

/// The same all over.
host::Ref<host::Texture> NewVeilTexture(float opacity);

} // namespace content
