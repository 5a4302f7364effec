#pragma once

#include "host/audio/Wav.h"

/// A stretch of one channel of a waveform, scaled to ±1, with the measures that the sound tests need.
class Signal {
public:
    Signal(const host::Waveform& waveform, int channel, double from, double to);

    double RootMeanSquare() const;
    double Peak() const;

    /// The amplitude of the component at one frequency.
    double AmplitudeAt(double hertz) const;

    /// The frequency of the strongest component, to 1 Hz.
    double StrongestFrequency(double lowest, double highest) const;

private:
    std::vector<double> samples;
    double sampleRate;
};
