#pragma once

#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/Roster.h"

namespace host {

/// Accelerates the particles in a ball around its object, fully at the centre and not at all at the edge.
class ParticleForceField final : public Component, public Roster<ParticleForceField> {
public:
    float Range() const { return range; }
    void SetRange(float metres) { range = metres; }
    float Push() const { return push; }
    void SetPush(float value) { push = value; }

    Vector3 AccelerationAt(const Vector3& point) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { JoinRoster(); }
    void OnDisable() override { LeaveRoster(); }

    float range = 1.0f; // m
    float push = 0.0f;  // m/s² away from the centre; negative pulls
    Vector3 wind;       // m/s² along the object's axes
};

} // namespace host
