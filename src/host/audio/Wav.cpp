/*
 * Converts between a `Waveform` and the bytes of a 16-bit PCM WAV file. Encoding builds the header
 * from the format and a frame count alone, then appends the samples. Decoding treats the whole
 * file as one "RIFF" chunk and searches inside it with the same `FindChunk`, which throws when
 * there is no match, so its callers needn't check.
 */
#include "host/audio/Wav.h"

#include "host/system/Errors.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace host {

namespace {

static_assert(std::endian::native == std::endian::little, "samples and headers are copied as they are");

// Copied to and from the file byte for byte. In this order the members fill 16 bytes without
// padding, so neither order nor types may change.
struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

constexpr std::uint16_t pcm = 1;
constexpr std::uint16_t sampleSize = sizeof(std::int16_t);
// Four letters of id, then a 32-bit length that doesn't count this header.
constexpr std::size_t chunkHeaderSize = 8;
/// What the size of the whole file counts besides the samples: its type, and the format chunk and the data chunk's
/// header.
constexpr std::size_t headerSize = 4 + chunkHeaderSize + sizeof(FormatChunk) + chunkHeaderSize;

// The length is cut to 32 bits, so the caller must have checked the size.
void AppendChunkHeader(std::string& file, std::string_view id, std::size_t size) {
    const auto length = static_cast<std::uint32_t>(size);
    file.append(id).append(reinterpret_cast<const char*>(&length), sizeof length);
}

/// The contents of the first chunk with that id.
std::string_view FindChunk(std::string_view chunks, std::string_view id) {
    while (chunks.size() >= chunkHeaderSize) {
        std::uint32_t length = 0;
        std::memcpy(&length, chunks.data() + id.size(), sizeof length);
        // `substr` stops at the end of the bytes, so a chunk that claims more than there is comes
        // out shorter than `length` and is passed over.
        const std::string_view contents = chunks.substr(chunkHeaderSize, length);
        if (chunks.starts_with(id) && contents.size() == length)
            return contents;
        // Chunks are padded to an even size: one with 5 bytes takes 8 + 5 + 1 = 14. The minimum is
        // needed because removing more than is left is undefined.
        chunks.remove_prefix(std::min(chunks.size(), chunkHeaderSize + length + length % 2));
    }
    throw FormatError("this is not a whole WAV file");
}

} // namespace

// Only the channels of `format` count, and they must not be 0. In stereo the limit is (4294967295
// - 36) / 4 = 1073741814 frames.
std::size_t WavFrameLimit(const Waveform& format) {
    return (std::numeric_limits<std::uint32_t>::max() - headerSize) /
           (static_cast<std::size_t>(format.channels) * sampleSize);
}

std::string EncodeWavHeader(const Waveform& format, std::size_t frameCount) {
    // Sizes past 32 bits would wrap round, and give a file that ends long before its sound.
    if (frameCount > WavFrameLimit(format))
        throw std::length_error("a WAV file holds no more than " + std::to_string(WavFrameLimit(format)) + " frames");
    const auto channels = static_cast<std::uint16_t>(format.channels);
    const auto rate = static_cast<std::uint32_t>(format.sampleRate);
    const auto frameSize = static_cast<std::uint16_t>(channels * sampleSize);
    // Stereo at 44100 Hz has 4 bytes a frame and 176400 a second.
    const FormatChunk chunk{pcm, channels, rate, rate * frameSize, frameSize, sampleSize * 8};
    const std::size_t dataSize = frameCount * frameSize;

    std::string header;
    AppendChunkHeader(header, "RIFF", headerSize + dataSize);
    header.append("WAVE");
    AppendChunkHeader(header, "fmt ", sizeof chunk);
    header.append(reinterpret_cast<const char*>(&chunk), sizeof chunk);
    // Comes last, so that the samples can follow directly. Their size is even and needs no
    // padding.
    AppendChunkHeader(header, "data", dataSize);
    return header;
}

std::string EncodeWav(const Waveform& waveform) {
    std::string file = EncodeWavHeader(waveform, waveform.FrameCount());
    file.append(reinterpret_cast<const char*>(waveform.samples.data()), waveform.samples.size() * sampleSize);
    return file;
}

Waveform DecodeWav(std::string_view bytes) {
    const std::string_view wave = FindChunk(bytes, "RIFF");
    if (!wave.starts_with("WAVE"))
        throw FormatError("this is not a WAV file");
    const std::string_view chunks = wave.substr(4);

    FormatChunk format{};
    // Takes at most 16 bytes, leaving any extension of the chunk aside. A shorter chunk leaves
    // zeros, and zero bits per sample is refused below.
    FindChunk(chunks, "fmt ").copy(reinterpret_cast<char*>(&format), sizeof format);
    if (format.encoding != pcm || format.bitsPerSample != sampleSize * 8 || format.channels < 1 || format.channels > 2)
        throw FormatError("the sound must be 16-bit PCM, mono or stereo");
    if (format.sampleRate < 1000 || format.sampleRate > 384000)
        throw FormatError("the sample rate must lie between 1 and 384 kHz");

    const std::string_view data = FindChunk(chunks, "data");
    // Counts whole frames, so 10 bytes of stereo give 2 and the rest is dropped. The channels were
    // checked above, so this can't divide by 0.
    const std::size_t frames = data.size() / (sampleSize * format.channels);
    if (frames == 0)
        throw FormatError("the sound is empty");
    Waveform waveform{std::vector<std::int16_t>(frames * format.channels), format.channels,
                      static_cast<int>(format.sampleRate)};
    // Goes by the size of the samples, not of the data, which may be a few bytes longer.
    std::memcpy(waveform.samples.data(), data.data(), waveform.samples.size() * sampleSize);
    return waveform;
}

} // namespace host
