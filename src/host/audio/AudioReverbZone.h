#pragma once

#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {

/// A sphere around its object in which the listener hears everything reverberate.
class AudioReverbZone final : public Component {
public:
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }

    /// From 1 inside the inner radius to 0 outside the outer one.
    float StrengthAt(Vector3 point) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float minDistance = 10.0f; // m
    float maxDistance = 15.0f; // m
};

} // namespace host
