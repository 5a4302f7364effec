/*
 * Turns a picture into the bytes of an image file. Each encoder first reorders the rows, as
 * pictures start at the bottom. PNG, JPG and TGA share one path that collects the library's output
 * through a callback, while EXR is built from separate planes of floats.
 */
#include "host/graphics/ImageEncoding.h"

#include "host/graphics/Bitmap.h"
#include "host/system/Files.h"

#include <fmt/format.h>
#include <stb_image_write.h>
#include <tinyexr.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace host {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int channelCount = 4;

std::runtime_error Failure(std::string_view format) {
    return std::runtime_error(fmt::format("The picture cannot be encoded as {}", format));
}

/// Image files start at the top.
std::vector<Color32> RowsFromTop(const Bitmap& picture) {
    std::vector<Color32> pixels;
    pixels.reserve(picture.Pixels().size());
    // Rows are copied whole from the last to the first. With 3 rows of 4 pixels, the copies start
    // at pixels 8, 4 and 0.
    for (int y = picture.Height() - 1; y >= 0; --y) {
        const auto row = picture.Pixels().subspan(static_cast<std::size_t>(y) * picture.Width(), picture.Width());
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

// The writers may call this many times for one file, so it adds to the bytes and never replaces
// them. The first argument is the vector that EncodeWith passes along.
void Append(void* file, void* data, int size) {
    Bytes& bytes = *static_cast<Bytes*>(file);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

template <typename Writer, typename... Options>
Bytes EncodeWith(Writer write, std::string_view format, const Bitmap& picture, Options... options) {
    const std::vector<Color32> pixels = RowsFromTop(picture);
    Bytes file;
    // An empty picture is refused before the writer runs. The options follow the pixels, in the
    // place where each writer takes its own extra arguments.
    if (pixels.empty() ||
        !write(Append, &file, picture.Width(), picture.Height(), channelCount, pixels.data(), options...))
        throw Failure(format);
    return file;
}

} // namespace

Bytes EncodePng(const Bitmap& picture) {
    // The extra argument is the length of a row in bytes: 100 pixels take 400.
    return EncodeWith(stbi_write_png_to_func, "PNG", picture, picture.Width() * channelCount);
}

Bytes EncodeJpg(const Bitmap& picture) {
    constexpr int quality = 90; // of 100
    return EncodeWith(stbi_write_jpg_to_func, "JPG", picture, quality);
}

Bytes EncodeTga(const Bitmap& picture) {
    return EncodeWith(stbi_write_tga_to_func, "TGA", picture);
}

Bytes EncodeExr(const Bitmap& picture) {
    // The format keeps its channels apart, in the order of their names.
    constexpr std::array names{'A', 'B', 'G', 'R'};
    // Must stay in step with the names, as one index picks from both.
    constexpr std::array members{&Color::a, &Color::b, &Color::g, &Color::r};

    const std::vector<Color32> pixels = RowsFromTop(picture);
    if (pixels.empty())
        throw Failure("EXR");

    std::array<std::vector<float>, channelCount> planes;
    // The image and the header only point at these arrays, which therefore have to outlive the
    // save.
    std::array<unsigned char*, channelCount> planeData{};
    std::array<EXRChannelInfo, channelCount> channels{};
    std::array<int, channelCount> pixelTypes{};
    for (int channel = 0; channel < channelCount; ++channel) {
        for (const Color32 pixel : pixels)
            planes[channel].push_back(ToColor(pixel).*members[channel]);
        // The address is taken once the plane is full, because growth could move its data.
        planeData[channel] = reinterpret_cast<unsigned char*>(planes[channel].data());
        // The rest of the name is already zero, which ends the string.
        channels[channel].name[0] = names[channel];
        pixelTypes[channel] = TINYEXR_PIXELTYPE_FLOAT;
    }

    EXRImage image;
    InitEXRImage(&image);
    image.width = picture.Width();
    image.height = picture.Height();
    image.num_channels = channelCount;
    image.images = planeData.data();

    EXRHeader header;
    InitEXRHeader(&header);
    header.num_channels = channelCount;
    header.channels = channels.data();
    // One array serves both, so the floats are stored as they are given, without conversion.
    header.pixel_types = header.requested_pixel_types = pixelTypes.data();
    header.compression_type = TINYEXR_COMPRESSIONTYPE_ZIP;

    unsigned char* memory = nullptr;
    const std::size_t size = SaveEXRImageToMemory(&image, &header, &memory, nullptr);
    // The library allocates the result with malloc. Owning it from here frees it on the throw as
    // well as after the copy.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(memory, std::free);
    if (size == 0)
        throw Failure("EXR");
    return {memory, memory + size};
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    // Encoding comes first, so a picture that cannot be encoded leaves the file untouched.
    const Bytes bytes = EncodePng(picture);
    WriteFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace host
