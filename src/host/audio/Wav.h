#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Sound as 16-bit samples, with the channels interleaved. A plain value.
struct Waveform {
    std::size_t FrameCount() const { return samples.size() / channels; }
    double Duration() const { return static_cast<double>(FrameCount()) / sampleRate; }

    std::vector<std::int16_t> samples;
    int channels = 1;
    int sampleRate = 44100; // Hz
};

std::string EncodeWav(const Waveform& waveform);

/// The start of a WAV file of that many frames in the channels and rate of a waveform, to be followed by the samples
/// as they are. A recording can be written as it goes, and its length set once it ends. Throws `std::length_error`
/// for more frames than the file can hold.
std::string EncodeWavHeader(const Waveform& format, std::size_t frameCount);

/// The most frames that a WAV file holds in the channels of a waveform, as it gives its sizes in 32 bits.
std::size_t WavFrameLimit(const Waveform& format);

/// Takes 16-bit PCM, mono or stereo. Throws `FormatError` for anything else, and for a file that is cut short.
Waveform DecodeWav(std::string_view bytes);

} // namespace host
