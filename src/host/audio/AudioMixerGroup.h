#pragma once

#include "host/assets/Asset.h"

namespace host {

/// A channel of the mix: its gain applies to every source that is routed to it. Shared as an asset.
class AudioMixerGroup final : public DataAsset {
public:
    explicit AudioMixerGroup(float gain = 1.0f) : gain(gain) {}

    float Gain() const { return gain; }

    void Describe(Fields& fields) override;
    void OnFieldsLoaded() override;

private:
    float gain; // linear; 1 leaves the sound as it is
};

} // namespace host
