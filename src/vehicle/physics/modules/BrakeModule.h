#pragma once

#include "vehicle/physics/VehicleEnums.h"

namespace host {
class Fields;
}

namespace Trevant::Core {

/// The brakes of one axle, from whose design the torque follows. Owned by a behaviour module or by a trailer.
class BrakeModule {
public:
    using BrakeType = Core::BrakeType;

    BrakeType Type() const { return type; }
    /// Also chooses the material's density and heat threshold.
    void SetType(BrakeType value);
    float Density() const { return density; }
    float Diameter() const { return diameter; }
    void SetDiameter(float metres);
    int Pistons() const { return pistons; }
    void SetPistons(int count);
    int Pads() const { return pads; }
    void SetPads(int count);
    float Pressure() const { return pressure; }
    void SetPressure(float value);
    float Friction() const { return friction; }
    void SetFriction(float value);

    float BrakeTorque();
    /// Holds until the design is next changed.
    void SetBrakeTorque(float torque);
    void RecalculateBrakeTorque();
    float BrakeHeatThreshold();

    void Describe(host::Fields& fields);

private:
    BrakeType type = BrakeType::Steel;
    float density = 5000;         // kg/m³
    float diameter = 0.2f;        // of the disc or drum, m
    int pistons = 2;              // in the calliper
    int pads = 2;                 // in the calliper
    float pressure = 70;          // in the line, bar
    float friction = 0.9f;        // of the pads
    float brakeTorque = 0;        // N·m; 0 until derived
    float brakeHeatThreshold = 0; // the heat at which fade and glow begin; 0 until derived
};

} // namespace Trevant::Core
