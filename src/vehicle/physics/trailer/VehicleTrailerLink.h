#pragma once

#include "vehicle/core/ToolkitBehaviourExtension.h"
#include "vehicle/physics/Vehicle.h"

namespace host {
class SphereCollider;
}

namespace Trevant::Base {

class VehicleTrailer;

/// A tow hitch. Lives on the towing vehicle's root object, which restarts it, and keeps a trigger sphere at the hitch
/// for trailers to find.
class VehicleTrailerLink final : public ToolkitBehaviourExtension<Core::Vehicle> {
public:
    void Restart();
    void Initialize() { RemoveTrailerDetector(); }

    host::Ref<Core::Vehicle> VehicleInstance() { return Base(); }

    /// In the space of the vehicle's chassis.
    host::Vector3 LinkPoint() const { return linkPoint; }
    void SetLinkPoint(const host::Vector3& point);
    host::Vector3 WorldLinkPoint();
    float LinkRadius() const { return linkRadius; }
    void SetLinkRadius(float metres);

    /// True in exactly one physics step for each press of the driver's trailer switch, whatever the frame rate.
    bool SwitchWasPressed() const { return switchWasPressed; }

    host::Ref<host::SphereCollider> GetTrailerDetector();
    /// None when there is one already.
    host::Ref<host::SphereCollider> AddTrailerDetector();
    void RemoveTrailerDetector();

    void Describe(host::Fields& fields) override;

    host::Ref<VehicleTrailer> ConnectedTrailer;

private:
    void OnFrame() override;
    void OnPhysicsStep() override { switchWasPressed = false; } // the trailers have had their turn
    void OnDisable() override { switchWasPressed = false; }

    host::Ref<host::Transform> ChassisTransform();

    host::Vector3 linkPoint;  // m
    float linkRadius = 0.25f; // within which a coupling is caught, m
    bool switchWasPressed = false;
};

} // namespace Trevant::Base
