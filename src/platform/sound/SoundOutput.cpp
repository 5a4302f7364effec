/*
 * Opens an OpenAL device, has a mixer bring the sound up to date on each update and, for the
 * memory target, renders that update's stretch of game time into a growing waveform. Device holds
 * the OpenAL side, made in the order device, context, mixer and taken down in reverse. The totals
 * of time and frames run on when the samples are taken.
 */
#include "platform/sound/SoundOutput.h"

#include "host/scene/Time.h"
#include "platform/sound/Mixer.h"

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace platform {

namespace {

/// The system's sound libraries print their search for a card on standard error, and have no switch for that.
ALCdevice* OpenSoundCardQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (standardError >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* const device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return device;
}

} // namespace

struct SoundOutput::Device {
    Device(Target target, int sampleRate) {
        // The library's own complaints about a missing card would repeat our one notice.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        const bool toMemory = target == Target::Memory;
        device.reset(toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSoundCardQuietly());
        if (!device)
            throw std::runtime_error("no sound device could be opened");
        // Fading voices are timed by what the device has mixed.
        if (!alcIsExtensionPresent(device.get(), "ALC_SOFT_device_clock"))
            throw std::runtime_error("the sound device keeps no clock");

        // Two sends for each source, as a voice feeds the reverb through send 0 and the distortion
        // through send 1.
        std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 2};
        if (toMemory)
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_SHORT_SOFT, ALC_FREQUENCY, sampleRate});
        attributes.push_back(0);
        context.reset(alcCreateContext(device.get(), attributes.data()));
        if (!context || !alcMakeContextCurrent(context.get()))
            throw std::runtime_error("the sound device could not be started");
        mixer.emplace();
    }

    ~Device() {
        // The mixer goes while the context is still current, as OpenAL objects must; the context
        // is let go before the members destroy it and then close the device.
        mixer.reset();
        alcMakeContextCurrent(nullptr);
    }

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, &alcDestroyContext};
    std::optional<Mixer> mixer;
};

SoundOutput::SoundOutput(Target target) : target(target) {
    // Made in the body because `device` is declared before `recording`, whose sample rate would
    // not be set yet in the initialiser list.
    device = std::make_unique<Device>(target, recording.sampleRate);
}

SoundOutput::~SoundOutput() = default;

void SoundOutput::Update() {
    alDeferUpdatesSOFT();
    device->mixer->Update();
    alProcessUpdatesSOFT();
    if (target == Target::Memory)
        Record(host::Time::DeltaTime());
}

host::Waveform SoundOutput::TakeRecording() {
    host::Waveform taken{.channels = recording.channels, .sampleRate = recording.sampleRate};
    std::swap(taken.samples, recording.samples);
    return taken;
}

void SoundOutput::Record(double seconds) {
    recordedTime += seconds;
    // Rounding the total, not each step, keeps errors from adding up: at 48,000 Hz, steps of 1/70
    // s bring the total to 686, 1371 and 2057 frames, so 686, 685 and 686 are rendered.
    const auto frames = static_cast<std::size_t>(std::llround(recordedTime * recording.sampleRate));
    // With no whole new frame there is nothing to render, but the time stays in the total and
    // counts in a later call.
    if (frames <= renderedFrames)
        return;
    const std::size_t kept = recording.FrameCount();
    recording.samples.resize((kept + frames - renderedFrames) * recording.channels);
    alcRenderSamplesSOFT(device->device.get(), &recording.samples[kept * recording.channels],
                         static_cast<ALCsizei>(frames - renderedFrames));
    renderedFrames = frames;
}

} // namespace platform
