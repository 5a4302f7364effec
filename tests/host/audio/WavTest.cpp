#include "host/audio/Wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

std::uint64_t SizeAt(const std::string& header, std::size_t offset) {
    std::uint32_t size = 0;
    std::memcpy(&size, header.data() + offset, sizeof size);
    return size;
}

// A recording of hours fills a file's 32-bit sizes. The largest file still gives the length of its sound and of
// itself, and one more frame, which would wrap them round to a file that ends long before its sound, is refused.
TEST(WavTest, TheLargestFileKeepsItsSizesWithinTheirBits) {
    for (const int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const host::Waveform format{{}, channels, 44100};
        const std::size_t most = host::WavFrameLimit(format);
        const std::uint64_t frameSize = channels * sizeof(std::int16_t);
        const std::string header = host::EncodeWavHeader(format, most);
        ASSERT_EQ(header.size(), 44u);
        EXPECT_EQ(SizeAt(header, 40), most * frameSize);
        EXPECT_EQ(SizeAt(header, 4), header.size() - 8 + most * frameSize);
        EXPECT_GT(SizeAt(header, 4) + frameSize, UINT32_MAX) << "room for no more";
        EXPECT_THROW(host::EncodeWavHeader(format, most + 1), std::length_error);
    }
}

} // namespace
