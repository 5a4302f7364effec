/*
 * Cuts a stretch of one channel out of 16-bit samples and measures its level and its frequency
 * components.
 */
#include "support/Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

Signal::Signal(const host::Waveform& waveform, int channel, double from, double to) : sampleRate(waveform.sampleRate) {
    const auto end = std::min(static_cast<std::size_t>(to * sampleRate), waveform.FrameCount());
    // Channels are interleaved: in stereo, frame 3 of channel 1 is sample 7.
    for (auto frame = static_cast<std::size_t>(from * sampleRate); frame < end; ++frame)
        samples.push_back(waveform.samples[frame * waveform.channels + channel] / 32768.0);
}

double Signal::RootMeanSquare() const {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double Signal::Peak() const {
    // The stretch must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
}

double Signal::AmplitudeAt(double hertz) const {
    const std::complex<double> turn = std::polar(1.0, 2.0 * std::numbers::pi * hertz / sampleRate);
    std::complex<double> sum;
    for (const double sample : samples)
        sum = sum * turn + sample;
    return 2.0 * std::abs(sum) / samples.size();
}

double Signal::StrongestFrequency(double lowest, double highest) const {
    std::pair<double, double> strongest;
    for (double hertz = lowest; hertz <= highest; ++hertz)
        strongest = std::max(strongest, {AmplitudeAt(hertz), hertz});
    return strongest.second;
}
