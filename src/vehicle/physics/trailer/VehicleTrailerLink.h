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
    /// True while a free trailer's coupling lies within reach and waits for the switch to link it, as it does when
    /// trailers link only on the driver's word. Read from the physics step before, so it is steady over a frame.
    bool TrailerWaits() const { return trailerWaits; }
    /// Told by a trailer in each physics step in which it found this link and did not link.
    void TrailerWaitedThisStep() { trailerWaitedThisStep = true; }

    host::Ref<host::SphereCollider> GetTrailerDetector();
    /// None when there is one already.
    host::Ref<host::SphereCollider> AddTrailerDetector();
    void RemoveTrailerDetector();

    void Describe(host::Fields& fields) override;

    host::Ref<VehicleTrailer> ConnectedTrailer;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    host::Ref<host::Transform> ChassisTransform();

    host::Vector3 linkPoint;  // m
    float linkRadius = 0.25f; // within which a coupling is caught, m
    bool switchWasPressed = false;
    bool trailerWaits = false;
    bool trailerWaitedThisStep = false;
};

} // namespace Trevant::Base
