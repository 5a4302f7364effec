#pragma once

#include "platform/drawing/GlObject.h"
#include "platform/interface/Font.h"

#include "host/math/Rect.h"

#include <map>
#include <optional>

namespace platform {

/// A white texture in the current GL context whose opacity holds the glyphs in use, each drawn for the very size at
/// which it is shown. It also has a solid patch, so that text and plain shapes share their draws.
class GlyphAtlas {
public:
    static constexpr int subpixelSteps = 4; // the places of the pen within a pixel, across
    static constexpr float largestEm = 256; // pixels

    struct Request {
        bool bold;
        int glyph;
        float size; // pixels to the em
        int subpixelStep;

        auto operator<=>(const Request&) const = default;
    };

    struct Entry {
        host::Rect pixels; // from the pen, y up
        host::Rect uv;
    };

    explicit GlyphAtlas(const Typeface& typeface);

    unsigned Texture() const { return texture.Name(); }
    static host::Vector2 SolidPoint();

    /// None when there is no room: draw what refers to the atlas, `Clear` it and ask again.
    std::optional<Entry> Find(const Request& request);
    void Clear();

private:
    std::optional<host::Vector2Int> Reserve(host::Vector2Int size);
    void Write(host::Vector2Int corner, host::Vector2Int size, const std::vector<std::uint8_t>& pixels);

    const Typeface& typeface;
    GlObject texture{GlKind::Texture};
    std::map<Request, Entry> entries;
    host::Vector2Int cursor; // the free end of the last shelf
    int shelfHeight = 0;
};

} // namespace platform
