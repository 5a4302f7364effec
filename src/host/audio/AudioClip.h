#pragma once

#include "host/assets/Asset.h"
#include "host/audio/Wav.h"

namespace host {

/// A sound, held whole in memory from the moment that it is loaded. It never changes.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view fileExtension = ".wav";

    explicit AudioClip(Waveform waveform = {}) : waveform(std::move(waveform)) {}

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(waveform.Duration()); }
    const Waveform& Data() const { return waveform; }

private:
    void Read(std::string_view contents, std::string_view) override { waveform = DecodeWav(contents); }

    Waveform waveform;
};

} // namespace host
