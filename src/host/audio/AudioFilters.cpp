/*
 * Limits and describes the settings of the audio filters.
 */
#include "host/audio/AudioFilters.h"

#include "host/assets/Fields.h"
#include "host/math/Scalar.h"

namespace host {

// NaN fails the comparison and so gets `highestCutoff`; 5 Hz is raised to 10.
void AudioLowPassFilter::SetCutoffFrequency(float hertz) {
    cutoffFrequency = hertz < highestCutoff ? Max(hertz, lowestCutoff) : highestCutoff;
}

void AudioLowPassFilter::Describe(Fields& fields) {
    fields("cutoffFrequency", cutoffFrequency);
}

void AudioDistortionFilter::SetDistortionLevel(float value) {
    distortionLevel = value > 0.0f ? Min(value, 1.0f) : 0.0f;
}

void AudioDistortionFilter::Describe(Fields& fields) {
    fields("distortionLevel", distortionLevel);
}

} // namespace host
