#pragma once

#include "host/scene/Ref.h"

namespace Trevant::Core {

class Vehicle;

/// The springs and the wheel alignment of one axle. A vehicle owns one for the front and one for the rear; its wheels
/// pick up a change in their next step. The setters clamp.
class SuspensionModule {
public:
    SuspensionModule() = default;
    explicit SuspensionModule(host::Ref<Vehicle> vehicle) : vehicle(vehicle) {}
    /// Takes the source's values, and the defaults for those that it left unset.
    SuspensionModule(host::Ref<Vehicle> vehicle, const SuspensionModule& source);

    bool IsValid() const { return static_cast<bool>(vehicle); }

    float Length() const { return length; }
    void SetLength(float metres);
    float LengthStance() const { return lengthStance; }
    void SetLengthStance(float fraction);
    /// How far the wheel can move, m.
    float Travel() const { return length * (1 + lengthStance); }
    float Stiffness() const { return stiffness; }
    void SetStiffness(float value);
    float Damper() const { return damper; }
    void SetDamper(float value);
    float Target() const { return target; }
    void SetTarget(float fraction);

    // Each lies within the settings' maximum, either way.
    float Camber() const { return camber; }
    void SetCamber(float degrees);
    float Caster() const { return caster; }
    void SetCaster(float degrees);
    float Toe() const { return toe; }
    void SetToe(float degrees);
    float SideOffset() const { return sideOffset; }
    void SetSideOffset(float metres);

    void Describe(host::Fields& fields);

private:
    void ClampStance(float fraction);
    void Preview() const;

    float length = 0.2f;     // m
    float lengthStance = 0;  // lengthens or shortens the travel, as a fraction of the length
    float stiffness = 30000; // N/m
    float damper = 4500;     // N·s/m
    float target = 0.5f;     // how far the spring is compressed at rest, 0 to 1
    float camber = 0;        // degrees
    float caster = 0;        // degrees
    float toe = 0;           // degrees
    float sideOffset = 0;    // outwards, m
    host::Ref<Vehicle> vehicle;
};

} // namespace Trevant::Core
