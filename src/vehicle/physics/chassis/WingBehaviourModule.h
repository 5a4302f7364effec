#pragma once

#include "utilities/Interval.h"

#include "host/assets/Enum.h"
#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

namespace Trevant::Core {

class VehicleChassis;

/// Where a wing goes under one condition, how fast, and what it does there. Part of its wing. Above the top of the
/// speed range the `Alt` values apply; a steering wing uses the two poses for full right and full left instead.
class WingBehaviourModule {
public:
    enum class Interpolation { Linear, Logarithmic };

    WingBehaviourModule() = default;
    WingBehaviourModule(host::Ref<VehicleChassis> chassis, int wingIndex) : chassis(chassis), wingIndex(wingIndex) {}

    // Each at a speed in km/h.
    host::Vector3 LocalPosition(float speed) const;
    host::Vector3 LocalRotation(float speed) const;
    float InterpolationTime(float speed) const;
    float Downforce(float speed) const { return IsAboveRange(speed) ? downforceAlt : downforce; }
    float Drag(float speed) const { return IsAboveRange(speed) ? dragAlt : drag; }

    void Describe(host::Fields& fields);

    Interpolation interpolation = Interpolation::Linear;
    float interpolationTime = 1; // s when linear, 1/s when logarithmic
    float interpolationTimeAlt = 1;
    float activationThreshold = 0; // of the brake or the steering
    float downforce = 100;         // at full travel, N
    float downforceAlt = 100;
    float drag = 0.01f; // at full travel, 1/s
    float dragAlt = 0.01f;
    host::Vector3 localPosition; // in the space of the wing's parent, m
    host::Vector3 localRotation; // Euler angles, degrees
    host::Vector3 localPositionAlt;
    host::Vector3 localRotationAlt;
    Utility::Interval speedRange{100, host::infinity}; // km/h; the condition counts from the minimum up
    host::Ref<VehicleChassis> chassis;
    int wingIndex = -1; // in the chassis' wings; negative until known

private:
    bool IsAboveRange(float speed) const;
    bool IsSteerModule() const;
    host::Vector3 Steered(const host::Vector3& left, const host::Vector3& right, float steering) const;
};

HOST_ENUM(WingBehaviourModule::Interpolation, Linear, Logarithmic)

} // namespace Trevant::Core
