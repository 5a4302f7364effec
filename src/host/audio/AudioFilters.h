#pragma once

#include "host/scene/Component.h"

namespace host {

/// Muffles the source on its object; beside a listener, everything that is heard.
class AudioLowPassFilter final : public Component {
public:
    static constexpr float lowestCutoff = 10.0f;     // Hz
    static constexpr float highestCutoff = 22000.0f; // Hz; lets everything through

    float CutoffFrequency() const { return cutoffFrequency; }
    /// Limited to the range above; NaN opens the filter.
    void SetCutoffFrequency(float hertz);

    void Describe(Fields& fields) override;

private:
    float cutoffFrequency = highestCutoff; // Hz
};

/// Roughens the source on its object.
class AudioDistortionFilter final : public Component {
public:
    float DistortionLevel() const { return distortionLevel; }
    /// Limited to [0, 1]; NaN gives 0.
    void SetDistortionLevel(float value);

    void Describe(Fields& fields) override;

private:
    float distortionLevel = 0.5f; // 0 leaves the sound clean
};

} // namespace host
