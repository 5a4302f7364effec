/*
 * Rasterises glyphs on demand into one single-channel texture and remembers where each lies.
 * `Find` looks a request up and otherwise rasterises it, reserves room and uploads the coverage.
 * Room is given out along shelves and comes back only when `Clear` empties everything, so entries
 * already handed out hold good until then. The solid patch is reserved first after each clearing,
 * which fixes its place.
 */
#include "platform/interface/GlyphAtlas.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

constexpr int side = 1024;   // pixels
constexpr int gap = 2;       // pixels between entries, so that filtering never mixes two
constexpr int solidSide = 4; // pixels

} // namespace

GlyphAtlas::GlyphAtlas(const Typeface& typeface) : typeface(typeface) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    Clear();
}

// The patch covers texels 2 to 6, so its middle is 4 / 1024; linear filtering there reads solid
// texels only.
host::Vector2 GlyphAtlas::SolidPoint() {
    return host::Vector2::one * (gap + solidSide / 2.0f) / side;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Find(const Request& request) {
    if (const auto found = entries.find(request); found != entries.end())
        return found->second;

    const float shift = static_cast<float>(request.subpixelStep) / subpixelSteps;
    const Font::Coverage coverage = typeface.Face(request.bold).Rasterise(request.glyph, request.size, shift);
    const std::optional<host::Vector2Int> corner = Reserve(coverage.size);
    if (!corner)
        return std::nullopt;
    Write(*corner, coverage.size, coverage.pixels);

    // A clear pixel on every side gives slanted and turned glyphs a soft edge. The rows run from the top.
    const host::Vector2 size = ToVector2(coverage.size) + host::Vector2{2, 2};
    const host::Vector2 topLeft = ToVector2(coverage.topLeft) + host::Vector2{-1, 1};
    // Coverage of 10 by 12 at corner (8, 2) gives texels 7 to 19 across and 1 to 15 down. The uv
    // starts at row 15 with a height of -14 / 1024, because y points up in `pixels`.
    const host::Vector2 uv = (ToVector2(*corner) - host::Vector2::one) / side;
    return entries[request] = {{topLeft.x, topLeft.y - size.y, size.x, size.y},
                               {uv.x, uv.y + size.y / side, size.x / side, -size.y / side}};
}

void GlyphAtlas::Clear() {
    entries.clear();
    cursor = {gap, gap};
    shelfHeight = 0;
    Write({}, {side, side}, std::vector<std::uint8_t>(side * side));

    constexpr host::Vector2Int solidSize{solidSide, solidSide};
    Write(*Reserve(solidSize), solidSize, std::vector<std::uint8_t>(solidSide * solidSide, 255));
}

std::optional<host::Vector2Int> GlyphAtlas::Reserve(host::Vector2Int size) {
    // An entry 20 wide still fits at x = 1002, since 1002 + 20 + 2 = 1024; from 1003 on it opens a
    // new shelf below the tallest entry of this one.
    if (cursor.x + size.x + gap > side) {
        cursor = {gap, cursor.y + shelfHeight + gap};
        shelfHeight = 0;
    }
    if (cursor.x + size.x + gap > side || cursor.y + size.y + gap > side)
        return std::nullopt;

    const host::Vector2Int corner = cursor;
    cursor.x += size.x + gap;
    shelfHeight = host::Max(shelfHeight, size.y);
    return corner;
}

void GlyphAtlas::Write(host::Vector2Int corner, host::Vector2Int size, const std::vector<std::uint8_t>& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The rows are packed without padding; GL's default alignment of 4 would skew widths such as
    // 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace platform
