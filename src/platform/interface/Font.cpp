#include "platform/interface/Font.h"

#include "host/system/Application.h"
#include "host/system/Files.h"

#include <fmt/format.h>
#include <stb_truetype.h>

#include <optional>

namespace platform {
namespace {

constexpr std::size_t fontHeaderSize = 12; // bytes
constexpr std::size_t tableEntrySize = 16; // bytes

/// A big-endian number of the file; 0 past its end.
std::size_t Number(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::size_t value = 0;
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length))
        value = value << 8 | byte;
    return value;
}

/// The rasteriser trusts its file, and would read past the end of one that is cut short.
bool HoldsAllItsTables(std::string_view bytes) {
    const std::size_t directoryEnd = fontHeaderSize + Number(bytes, 4, 2) * tableEntrySize;
    for (std::size_t entry = fontHeaderSize; entry < directoryEnd; entry += tableEntrySize)
        if (Number(bytes, entry + 8, 4) + Number(bytes, entry + 12, 4) > bytes.size())
            return false;
    return directoryEnd <= bytes.size();
}

std::size_t TableLength(std::string_view bytes, std::string_view tag) {
    const std::size_t directoryEnd = fontHeaderSize + Number(bytes, 4, 2) * tableEntrySize;
    for (std::size_t entry = fontHeaderSize; entry < directoryEnd; entry += tableEntrySize)
        if (bytes.substr(entry, 4) == tag)
            return Number(bytes, entry + 12, 4);
    return 0;
}

/// The reason that no glyph can be drawn from a face, or none. Each glyph's outline must lie in its table, and its box,
/// which sizes its picture, must not be turned inside out.
std::optional<std::string> FindFault(std::string_view bytes, const stbtt_fontinfo& face) {
    const std::size_t unitsPerEm = Number(bytes, static_cast<std::size_t>(face.head) + 18, 2);
    if (unitsPerEm < 16 || unitsPerEm > 16384)
        return fmt::format("its em of {} units is out of its range", unitsPerEm);
    const std::size_t glyphTable = TableLength(bytes, "glyf");
    const auto offset = [&](int glyph) {
        const std::size_t loca = static_cast<std::size_t>(face.loca);
        return face.indexToLocFormat == 0 ? Number(bytes, loca + 2 * static_cast<std::size_t>(glyph), 2) * 2
                                          : Number(bytes, loca + 4 * static_cast<std::size_t>(glyph), 4);
    };
    constexpr std::size_t glyphHeaderSize = 10; // bytes
    // Only TrueType outlines are found through a table of locations; a face of compact outlines has none.
    const bool locatesOutlines = face.glyf != 0;
    for (int glyph = 0; glyph < face.numGlyphs; ++glyph) {
        const std::size_t start = locatesOutlines ? offset(glyph) : 0;
        const std::size_t end = locatesOutlines ? offset(glyph + 1) : 0;
        if (start > end || end > glyphTable || (end > start && end - start < glyphHeaderSize))
            return fmt::format("the outline of glyph {} lies outside its table", glyph);
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
        if (stbtt_GetGlyphBox(&face, glyph, &left, &bottom, &right, &top) && (left > right || bottom > top))
            return fmt::format("the box of glyph {} is damaged", glyph);
    }
    return std::nullopt;
}

} // namespace

Font::Font(const std::filesystem::path& file)
    : name(file.filename().string()), bytes(host::ReadFile(file)), face(std::make_unique<stbtt_fontinfo>()) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!HoldsAllItsTables(bytes) || stbtt_GetFontOffsetForIndex(data, 0) != 0 || !stbtt_InitFont(face.get(), data, 0))
        throw std::runtime_error(fmt::format("{} is not a whole TrueType font", file.string()));
    if (const auto fault = FindFault(bytes, *face))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), *fault));

    int above = 0;
    int below = 0;
    stbtt_GetFontVMetrics(face.get(), &above, &below, nullptr);
    emsPerUnit = stbtt_ScaleForMappingEmToPixels(face.get(), 1);
    ascent = static_cast<float>(above) * emsPerUnit;
    descent = static_cast<float>(-below) * emsPerUnit;
}

Font::~Font() = default;

int Font::GlyphOf(char32_t character) const {
    return stbtt_FindGlyphIndex(face.get(), static_cast<int>(character));
}

float Font::Advance(int glyph) const {
    int advance = 0;
    stbtt_GetGlyphHMetrics(face.get(), glyph, &advance, nullptr);
    return static_cast<float>(advance) * emsPerUnit;
}

float Font::Kerning(int leftGlyph, int rightGlyph) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(face.get(), leftGlyph, rightGlyph)) * emsPerUnit;
}

Font::Coverage Font::Rasterise(int glyph, float size, float shift) const {
    const float scale = size * emsPerUnit;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(face.get(), glyph, scale, scale, shift, 0, &left, &top, &right, &bottom);

    // The boxes were checked with the face, but a size may still ask for more than any picture of the interface.
    constexpr int largestExtent = 4096; // pixels
    const host::Vector2Int extent{right - left, bottom - top};
    if (extent.x < 0 || extent.y < 0 || extent.x > largestExtent || extent.y > largestExtent)
        throw std::invalid_argument(
            fmt::format("{}: glyph {} at {} pixels would be {} by {} pixels", name, glyph, size, extent.x, extent.y));
    Coverage coverage{extent, {left, -top}, std::vector<std::uint8_t>(extent.x * extent.y)};
    if (!coverage.pixels.empty())
        stbtt_MakeGlyphBitmapSubpixel(face.get(), coverage.pixels.data(), extent.x, extent.y, extent.x, scale, scale,
                                      shift, 0, glyph);
    return coverage;
}

Typeface::Typeface()
    : regular(host::Application::ResourceFolder() / "Fonts/DejaVuSans.ttf"),
      bold(host::Application::ResourceFolder() / "Fonts/DejaVuSans-Bold.ttf") {}

} // namespace platform
