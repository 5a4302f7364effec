#pragma once

#include "host/audio/Wav.h"

#include <functional>
#include <initializer_list>

namespace content {

/// A mono signal under construction. A plain value.
///
/// Every operation treats the signal as a ring, so whatever is built from them loops without a click. A sound that
/// plays once is a ring that has died away by its end.
class Sound {
public:
    /// A value that changes with the time, in seconds.
    using Course = std::function<double(double time)>;

    static constexpr int sampleRate = 44100; // Hz

    /// Silence.
    explicit Sound(double seconds);

    /// White noise from the host's random source.
    static Sound Noise(double seconds);

    /// A tone with the given strengths of its harmonics, retuned ever so slightly to a whole number of periods.
    static Sound Tone(double seconds, const Course& hertz, std::initializer_list<double> harmonics = {1.0});
    static Sound Tone(double seconds, double hertz, std::initializer_list<double> harmonics = {1.0});

    /// A random drift within ±1 that changes about `rate` times a second, and repeats after `seconds`.
    static Course Wander(double seconds, double rate);

    double Duration() const { return static_cast<double>(samples.size()) / sampleRate; }

    /// Mixes another sound in; what runs past the end comes round to the start.
    Sound& Add(const Sound& other, double time = 0.0);
    Sound operator+(const Sound& other) const { return Sound(*this).Add(other); }
    Sound operator*(double gain) const;

    Sound Shaped(const Course& gain) const;
    /// Rises within `attack` seconds, then dies away with the time constant `decay`, and is silent at the end.
    Sound Struck(double attack, double decay) const;

    Sound LowPass(double hertz) const;
    Sound HighPass(double hertz) const;
    /// The band around one frequency, the narrower the higher its quality.
    Sound Band(double hertz, double quality) const;
    /// As through a pipe, whose far end sends back a share of the sound after `delay` seconds.
    Sound Reflected(double delay, double share) const;
    /// Rounds off the peaks; the signal should be near unit level.
    Sound Saturated(double drive) const;

    /// Scaled to a root mean square, and to a peak.
    Sound AtLevel(double level = 1.0) const;
    Sound AtPeak(double peak = 1.0) const;

    /// Stray peaks near full scale are rounded off.
    host::Waveform ToWaveform() const;

private:
    enum class Response { Low, Band, High };

    Sound Filtered(Response response, double hertz, double quality) const;

    std::vector<double> samples;
};

} // namespace content
