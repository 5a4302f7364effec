/*
 * Keeps the picture's size separately for each world and raises any side below 1 to 1, so an
 * aspect ratio never divides by zero.
 */
#include "host/graphics/Screen.h"

#include "host/math/IntVectors.h"
#include "host/scene/WorldLocal.h"

namespace host {
namespace {

struct ScreenState {
    Vector2Int size{1280, 720}; // pixels
};

WorldLocal<ScreenState> screen;

} // namespace

int Screen::Width() {
    return screen->size.x;
}

int Screen::Height() {
    return screen->size.y;
}

void Screen::SetSize(int width, int height) {
    screen->size = {Max(width, 1), Max(height, 1)};
}

} // namespace host
