#pragma once

#include "vehicle/physics/modules/SteerMethod.h"

#include "host/scene/Ref.h"

namespace host {
class Fields;
}

namespace Trevant::Core {

class Vehicle;

/// How far a vehicle's wheels turn, at rest and at speed. Owned by the vehicle, which replaces one that is not bound.
class SteeringModule {
public:
    using SteerMethod = Core::SteerMethod;

    SteeringModule() = default;
    explicit SteeringModule(host::Ref<Vehicle> vehicle) : vehicle(vehicle) {}

    /// Makes a module that was stored apart from any vehicle belong to one.
    void BindTo(host::Ref<Vehicle> owner) { vehicle = owner; }
    bool IsValid() const { return static_cast<bool>(vehicle); }

    /// The settings' method, unless `overrideMethod` is on.
    SteerMethod Method() const;
    void SetMethod(SteerMethod value);
    float MaximumSteerAngle() const { return maximumSteerAngle; }
    void SetMaximumSteerAngle(float degrees);
    float MinimumSteerAngle() const { return minimumSteerAngle; }
    void SetMinimumSteerAngle(float degrees);
    float LowSteerAngleSpeed() const { return lowSteerAngleSpeed; }
    void SetLowSteerAngleSpeed(float speed);
    /// On only when the settings allow it too.
    bool UseDynamicSteering() const;
    void SetUseDynamicSteering(bool value) { useDynamicSteering = value; }
    float DynamicSteeringIntensity() const { return dynamicSteeringIntensity; }
    void SetDynamicSteeringIntensity(float share);

    void Describe(host::Fields& fields);

    bool overrideMethod = false;
    bool clampSteerAngle = true; // the angle stops narrowing at lowSteerAngleSpeed
    bool invertRearSteer = true; // rear wheels turn against the front ones

private:
    host::Ref<Vehicle> vehicle;
    SteerMethod method = SteerMethod::Ackermann;
    float maximumSteerAngle = 35;          // at rest, degrees
    float minimumSteerAngle = 10;          // at lowSteerAngleSpeed, degrees
    float lowSteerAngleSpeed = 240;        // km/h
    bool useDynamicSteering = false;       // the other wheels steer too
    float dynamicSteeringIntensity = 0.1f; // their share of the angle
};

} // namespace Trevant::Core
