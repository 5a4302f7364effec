#include "platform/interface/Font.h"

#include "host/system/Application.h"
#include "host/system/Files.h"

#include <fmt/format.h>
#include <stb_truetype.h>

namespace platform {
namespace {

constexpr std::size_t fontHeaderSize = 12; // bytes
constexpr std::size_t tableEntrySize = 16; // bytes

/// The rasteriser trusts its file, and would read past the end of one that is cut short.
bool HoldsAllItsTables(std::string_view bytes) {
    const auto number = [bytes](std::size_t offset, std::size_t length) {
        std::size_t value = 0;
        for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length))
            value = value << 8 | byte;
        return value;
    };
    const std::size_t directoryEnd = fontHeaderSize + number(4, 2) * tableEntrySize;
    for (std::size_t entry = fontHeaderSize; entry < directoryEnd; entry += tableEntrySize)
        if (number(entry + 8, 4) + number(entry + 12, 4) > bytes.size())
            return false;
    return directoryEnd <= bytes.size();
}

} // namespace

Font::Font(const std::filesystem::path& file) : bytes(host::ReadFile(file)), face(std::make_unique<stbtt_fontinfo>()) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!HoldsAllItsTables(bytes) || stbtt_GetFontOffsetForIndex(data, 0) != 0 || !stbtt_InitFont(face.get(), data, 0))
        throw std::runtime_error(fmt::format("{} is not a whole TrueType font", file.string()));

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

    const host::Vector2Int extent{right - left, bottom - top};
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
