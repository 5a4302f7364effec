#include "platform/interface/Font.h"

#include "host/system/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

/// A face's file, with a table found by its tag.
struct FontFile {
    std::string bytes = host::ReadFile(BuildFolder() / "resources/Fonts/DejaVuSans.ttf");

    std::size_t Read(std::size_t offset, int length) const {
        std::size_t value = 0;
        for (int i = 0; i < length; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
        return value;
    }
    void Write(std::size_t offset, int length, std::size_t value) {
        for (int i = length - 1; i >= 0; --i, value >>= 8)
            bytes[offset + i] = static_cast<char>(value & 0xff);
    }
    std::size_t Table(std::string_view tag) const {
        for (std::size_t entry = 12;; entry += 16)
            if (bytes.substr(entry, 4) == tag)
                return Read(entry + 8, 4);
    }
    /// Where the offset of a glyph's outline is kept, and in how many bytes.
    std::pair<std::size_t, int> OffsetOf(int glyph) const {
        const int length = Read(Table("head") + 50, 2) != 0 ? 4 : 2;
        return {Table("loca") + length * glyph, length};
    }
    /// Where the outline of a glyph begins, from the start of the file.
    std::size_t Outline(int glyph) const {
        const auto [at, length] = OffsetOf(glyph);
        return Table("glyf") + Read(at, length) * (length == 2 ? 2 : 1);
    }
};

/// Big-endian numbers, as a face's file holds them; one longer than eight bytes is led by zeros.
std::string Bytes(std::initializer_list<std::pair<std::size_t, int>> numbers) {
    std::string bytes;
    for (const auto& [value, length] : numbers)
        for (int shift = 8 * (length - 1); shift >= 0; shift -= 8)
            bytes.push_back(shift < 64 ? static_cast<char>(value >> shift & 0xff) : '\0');
    return bytes;
}

/// The smallest face of compact outlines that can be drawn: a square of 100 units for A, in an em of 1000.
std::string CompactFace() {
    // The outlines are charstrings, where a number from -107 to 107 is one byte, 139 above it.
    const auto n = [](int value) { return static_cast<char>(value + 139); };
    constexpr char rlineto = 5, endchar = 14, rmoveto = 21;
    const std::string notdef{endchar};
    const std::string square{n(0), n(0), rmoveto, n(100), n(0), n(0), n(100), n(-100), n(0), rlineto, endchar};
    // A header of version 1, and an index of one name.
    const std::string header = Bytes({{0x01000401, 4}}) + Bytes({{1, 2}, {1, 1}, {1, 1}, {2, 1}}) + "F";
    // The top dictionary says where the charstrings begin, in a number of five bytes before its operator, 17. It is
    // an index of one entry of six bytes, and an empty index of strings and one of subroutines follow it.
    const std::size_t charStrings = header.size() + 11 + 2 + 2;
    const std::string top = Bytes({{1, 2}, {1, 1}, {1, 1}, {7, 1}, {29, 1}, {charStrings, 4}, {17, 1}});
    const std::string compact = header + top + Bytes({{0, 2}, {0, 2}}) +
                                Bytes({{2, 2}, {1, 1}, {1, 1}, {2, 1}, {2 + square.size(), 1}}) + notdef + square;

    const std::pair<const char*, std::string> tables[] = {
        {"CFF ", compact},
        // One map of the whole of Unicode, which takes A to glyph 1.
        {"cmap", Bytes({{0, 2}, {1, 2}, {3, 2}, {10, 2}, {12, 4}, {12, 2}, {0, 2}, {28, 4}, {0, 4}, {1, 4}}) +
                     Bytes({{'A', 4}, {'A', 4}, {1, 4}})},
        {"head", Bytes({{0x00010000, 4}, {0, 14}, {1000, 2}, {0, 34}})},
        {"hhea", Bytes({{0x00010000, 4}, {800, 2}, {0x10000 - 200, 2}, {0, 26}, {2, 2}})},
        {"hmtx", Bytes({{500, 2}, {0, 2}, {500, 2}, {0, 2}})},
        {"maxp", Bytes({{0x00005000, 4}, {2, 2}})},
    };
    const std::size_t count = std::size(tables);
    std::string directory = "OTTO" + Bytes({{count, 2}, {0, 6}});
    std::string data;
    for (const auto& [tag, table] : tables) {
        directory += tag + Bytes({{0, 4}, {12 + 16 * count + data.size(), 4}, {table.size(), 4}});
        data += table + std::string((4 - table.size() % 4) % 4, '\0');
    }
    return directory + data;
}

// Compact outlines are found through their own table, and a face of them has no table of outline locations.
TEST(FontTest, FaceOfCompactOutlinesIsDrawn) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "Compact.otf";
    host::WriteFile(path, CompactFace());
    const platform::Font font(path);
    ASSERT_EQ(font.GlyphOf(U'A'), 1);
    // A square of 16 pixels, whose box takes in the pixels that its edges touch.
    const auto coverage = font.Rasterise(1, 160, 0);
    EXPECT_LE(coverage.size.x, 17);
    EXPECT_LE(coverage.size.y, 17);
    double area = 0;
    for (const std::uint8_t pixel : coverage.pixels)
        area += pixel / 255.0;
    EXPECT_NEAR(area, 16 * 16, 2);
}

TEST(FontTest, DamagedFaceIsRefusedNamingItsFileAndFault) {
    const std::pair<std::function<void(FontFile&)>, const char*> damages[] = {
        {[](FontFile& file) { file.Write(file.Table("head") + 18, 2, 0); }, "its em of 0 units"},
        // A box whose right lies left of its left, as some broken fonts hold.
        {[](FontFile& file) { file.Write(file.Outline(36) + 6, 2, 0x8000); }, "the box of glyph 36 is damaged"},
        {[](FontFile& file) {
             const auto [at, length] = file.OffsetOf(37);
             file.Write(at, length, ~std::size_t{0});
         },
         "glyph 36 lies outside its table"},
    };
    TemporaryFolder folder;
    const auto path = folder.Path() / "Broken.ttf";
    for (const auto& [damage, fault] : damages) {
        SCOPED_TRACE(fault);
        FontFile file;
        damage(file);
        host::WriteFile(path, file.bytes);
        EXPECT_THAT([&] { platform::Font font(path); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr("Broken.ttf: "), testing::HasSubstr(fault))));
    }

    host::WriteFile(path, FontFile().bytes);
    const platform::Font font(path);
    EXPECT_GT(font.Rasterise(font.GlyphOf(U'A'), 16, 0).pixels.size(), 0u);
    EXPECT_THROW(font.Rasterise(font.GlyphOf(U'A'), 1e6f, 0), std::invalid_argument);
}

} // namespace
