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
