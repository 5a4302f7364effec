#pragma once

#include "utilities/Interval.h"

#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

namespace Trevant::Core {
class Vehicle;
}

namespace Trevant::Base {

class VehicleTrailerLink;

/// A trailer's coupling, and what it is hitched to. Owned by the trailer.
class JointModule {
public:
    /// The vehicle that tows the trailer, if any.
    host::Ref<Core::Vehicle> ConnectedVehicle();

    /// In the chassis' space.
    host::Vector3 Position() const { return position; }
    /// The coupling lies on the centre line, and not behind the origin.
    void SetPosition(const host::Vector3& point);
    host::Vector3 RotationAxis();
    void SetRotationAxis(const host::Vector3& axis);
    float BreakForce() const { return breakForce; }
    void SetBreakForce(float force);
    float BreakTorque() const { return breakTorque; }
    void SetBreakTorque(float torque);

    void Describe(host::Fields& fields);

    host::Ref<VehicleTrailerLink> ConnectedLink;
    Utility::Interval angularMotionXLimit{-30, 30}; // pitch against the towing vehicle, degrees

private:
    host::Ref<Core::Vehicle> connectedVehicle;
    host::Vector3 position;
    host::Vector3 jointRotationAxis = host::Vector3::up; // for its marker only
    float breakForce = host::infinity;                   // N
    float breakTorque = host::infinity;                  // N·m
};

} // namespace Trevant::Base
