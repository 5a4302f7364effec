#pragma once

#include "host/audio/Wav.h"

#include <memory>

namespace platform {

/// Plays what the world's listener hears: on the sound card, or into memory. There is one at a time.
class SoundOutput {
public:
    enum class Target { SoundCard, Memory };

    /// Throws std::runtime_error when the target can't be opened.
    explicit SoundOutput(Target target);
    ~SoundOutput();

    /// Follows the world; call it after each frame. Into memory, it also renders that frame's share of the sound.
    void Update();

    /// What has been rendered into memory since it was last taken: 16-bit stereo, as long as the game time that it
    /// covers.
    const host::Waveform& Recording() const { return recording; }
    /// Hands over what has been rendered so far, so that a long recording can be written as it goes.
    host::Waveform TakeRecording();

private:
    struct Device;

    void Record(double seconds);

    std::unique_ptr<Device> device;
    Target target;
    host::Waveform recording{.channels = 2};
    double recordedTime = 0.0;      // s
    std::size_t renderedFrames = 0; // since the start, taken or not
};

} // namespace platform
