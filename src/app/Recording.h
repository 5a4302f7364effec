#pragma once

#include "host/audio/Wav.h"
#include "host/system/Files.h"

namespace app {

/// The sound of a run, written to its draft as it is rendered, so that memory holds no more than a frame of it. At the
/// most that a WAV file holds it stops, with a warning, and the file stays whole: the run goes on without it.
class Recording {
public:
    /// Writes the header of a file in the channels and rate of `format`, which may stop short of the most that the
    /// file holds.
    Recording(host::DraftFile& file, const host::Waveform& format, std::size_t frameLimit);
    Recording(host::DraftFile& file, const host::Waveform& format)
        : Recording(file, format, host::WavFrameLimit(format)) {}

    /// Appends the sound that was rendered since, in the same channels and rate.
    void Write(const host::Waveform& part);
    /// Sets the length in the header, and finishes the draft.
    void Finish();

private:
    host::DraftFile& file;
    host::Waveform format; // without samples
    std::size_t frameLimit;
    std::size_t frames = 0; // written so far
    bool isFull = false;
};

} // namespace app
