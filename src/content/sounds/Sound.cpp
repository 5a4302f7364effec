/*
 * Makes, filters and mixes signals held as samples in a ring, then turns them into 16-bit audio.
 * Operations return a changed copy, except Add, which mixes into the sound itself. Those with a
 * memory, the filters and the echo, go round the ring twice so that its end leads into its start.
 * Noise and Wander draw from the host's shared random source, so the order in which they are
 * called affects the result.
 */
#include "content/sounds/Sound.h"

#include "host/math/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace content {

namespace {

constexpr double turn = 2.0 * std::numbers::pi;
// The quality at which a second-order low or high pass stays flat up to its cutoff, with no bump
// there.
constexpr double flattestQuality = std::numbers::sqrt2 / 2.0;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Sound::sampleRate));
}

double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / Sound::sampleRate;
}

} // namespace

Sound::Sound(double seconds) : samples(SampleCount(seconds)) {}

Sound Sound::Noise(double seconds) {
    Sound noise(seconds);
    std::ranges::generate(noise.samples, [] { return host::Random::Range(-1.0f, 1.0f); });
    return noise;
}

Sound Sound::Tone(double seconds, const Course& hertz, std::initializer_list<double> harmonics) {
    Sound tone(seconds);
    double periods = 0.0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i) {
        // The buffer first holds the phase, in periods, because the tuning needs the total; the
        // second pass swaps each phase for its sample.
        tone.samples[i] = periods;
        periods += hertz(TimeOf(i)) / sampleRate;
    }
    // 100.2 Hz over 2 s makes 200.4 periods; scaled by 200/200.4 it makes 200 and the ends meet.
    // The whole course must come to at least half a period, or the count rounds to zero.
    const double tuning = std::round(periods) / periods;
    for (double& sample : tone.samples) {
        const double phase = std::exchange(sample, 0.0) * tuning * turn;
        for (int order = 1; const double strength : harmonics)
            sample += strength * std::sin(phase * order++);
    }
    return tone;
}

Sound Sound::Tone(double seconds, double hertz, std::initializer_list<double> harmonics) {
    return Tone(
        seconds, [hertz](double) { return hertz; }, harmonics);
}

Sound::Course Sound::Wander(double seconds, double rate) {
    std::vector<double> stops(static_cast<std::size_t>(std::ceil(seconds * rate)));
    std::ranges::generate(stops, [] { return host::Random::Range(-1.0f, 1.0f); });
    // Takes a copy of the stops, as the course outlives this call. With 5 stops over 2 s, a time
    // of 0.5 s is place 1.25: t is 0.25 and the blend is 0.16 of the way from stop 1 to stop 2.
    // After the last stop it blends back to the first.
    return [stops, seconds](double time) {
        const double place = time / seconds * static_cast<double>(stops.size());
        const auto stop = static_cast<std::size_t>(place);
        const double t = place - std::floor(place);
        return std::lerp(stops[stop % stops.size()], stops[(stop + 1) % stops.size()], t * t * (3.0 - 2.0 * t));
    };
}

Sound& Sound::Add(const Sound& other, double time) {
    // The extra lap vanishes in the modulo below, but lets a sound start up to one duration before
    // zero.
    const std::size_t start = SampleCount(time + Duration());
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[(start + i) % samples.size()] += other.samples[i];
    return *this;
}

Sound Sound::operator*(double gain) const {
    return Shaped([gain](double) { return gain; });
}

Sound Sound::Shaped(const Course& gain) const {
    Sound shaped = *this;
    for (std::size_t i = 0; i < samples.size(); ++i)
        shaped.samples[i] *= gain(TimeOf(i));
    return shaped;
}

Sound Sound::Struck(double attack, double decay) const {
    const double end = Duration();
    return Shaped([=](double time) {
        // Stays at 1 until the last fifth, then falls in a straight line to 0. It does not act on
        // the attack, which should therefore end before that fifth.
        const double release = std::min((end - time) / (0.2 * end), 1.0);
        return time < attack ? time / attack : std::exp((attack - time) / decay) * release;
    });
}

Sound Sound::LowPass(double hertz) const {
    return Filtered(Response::Low, hertz, flattestQuality);
}

Sound Sound::HighPass(double hertz) const {
    return Filtered(Response::High, hertz, flattestQuality);
}

Sound Sound::Band(double hertz, double quality) const {
    return Filtered(Response::Band, hertz, quality);
}

// The tangent puts the cutoff exactly at the given frequency, which must lie below half the sample
// rate.
Sound Sound::Filtered(Response response, double hertz, double quality) const {
    // A state-variable filter. The first lap only brings it to the state in which the ring's end leaves it.
    const double g = std::tan(std::numbers::pi * hertz / sampleRate);
    const double damping = 1.0 / quality;
    double bandState = 0.0, lowState = 0.0;
    Sound filtered = *this;
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Band and low depend on high within the same sample, so high is solved for first,
            // from the input and the two states.
            const double high = (samples[i] - (damping + g) * bandState - lowState) / (1.0 + g * (damping + g));
            const double band = g * high + bandState;
            const double low = g * band + lowState;
            bandState = band + g * high;
            lowState = low + g * band;
            // The raw band output peaks at the quality, so the damping, its inverse, brings the
            // centre frequency back to a gain of 1.
            filtered.samples[i] = response == Response::Low ? low : response == Response::High ? high : band * damping;
        }
    }
    return filtered;
}

Sound Sound::Reflected(double delay, double share) const {
    Sound echoing = *this;
    const std::size_t count = samples.size();
    // Going forward by the rest of the ring equals going back by the delay, without a negative
    // index. The delay must not exceed the duration.
    const std::size_t back = count - SampleCount(delay);
    // It reads its own output, so echoes repeat: a share of -0.4 gives -0.4, then 0.16. On the
    // first lap the earliest samples still find the plain signal at the ring's end; the second
    // finds echoes there.
    for (int lap = 0; lap < 2; ++lap)
        for (std::size_t i = 0; i < count; ++i)
            echoing.samples[i] = samples[i] + share * echoing.samples[(i + back) % count];
    return echoing;
}

Sound Sound::Saturated(double drive) const {
    Sound saturated = *this;
    for (double& sample : saturated.samples)
        sample = std::tanh(sample * drive);
    return saturated;
}

Sound Sound::AtLevel(double level) const {
    // The signal must not be silent, since the gain divides by its root mean square; AtPeak
    // likewise divides by its peak.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return *this * (level / std::sqrt(energy / static_cast<double>(samples.size())));
}

Sound Sound::AtPeak(double peak) const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return *this * (peak / std::max(-lowest, highest));
}

host::Waveform Sound::ToWaveform() const {
    constexpr double knee = 0.8;
    host::Waveform waveform{.sampleRate = sampleRate};
    for (const double sample : samples) {
        const double excess = std::max(std::abs(sample) - knee, 0.0);
        // Up to the knee nothing changes. A sample of 1.0 has an excess of 0.2 and becomes 0.8 +
        // 0.2 * tanh(1), about 0.952. The magnitude never passes 1, so the product fits 16 bits.
        const double magnitude = std::abs(sample) - excess + (1.0 - knee) * std::tanh(excess / (1.0 - knee));
        waveform.samples.push_back(static_cast<std::int16_t>(std::lround(std::copysign(magnitude, sample) * 32767.0)));
    }
    return waveform;
}

} // namespace content
