#pragma once

#include "host/math/Scalar.h"
#include "host/scene/Ref.h"

namespace host {
class Fields;
}

namespace Trevant::Core {

class Vehicle;

/// A vehicle's driver aids, centre of mass and aerodynamics. Owned by the vehicle, which replaces one that is not
/// bound by a copy. The values of an aid that is switched off read as neutral, and cannot be written.
class StabilityModule {
public:
    StabilityModule() = default;
    /// Derives the height of the centre of mass from the vehicle's shape.
    explicit StabilityModule(host::Ref<Vehicle> vehicle) { BindTo(vehicle); }

    /// The allowances for the handbrake, donuts and burnouts, the arcade switch and the stability control's speed
    /// threshold are not taken over: they return to their defaults.
    static StabilityModule CopyOf(StabilityModule& module);
    static StabilityModule CopyOf(host::Ref<Vehicle> vehicle, StabilityModule& module);

    /// Derives the height of the centre of mass if it has not been yet.
    static void TryRefreshWeightHeight(StabilityModule& stability);

    /// Makes a module that was stored apart from any vehicle belong to one.
    void BindTo(host::Ref<Vehicle> owner);
    bool IsValid() const { return static_cast<bool>(vehicle); }

    float AntiSwayFront() const { return useAntiSwayBars ? antiSwayFront : 0; }
    void SetAntiSwayFront(float stiffness);
    float AntiSwayRear() const { return useAntiSwayBars ? antiSwayRear : 0; }
    void SetAntiSwayRear(float stiffness);

    float ABSThreshold() const { return useABS ? m_ABSThreshold : 1; }
    void SetABSThreshold(float slip);
    float ESPStrength() const { return useESP ? m_ESPStrength : 0; }
    void SetESPStrength(float strength);
    float ESPSpeedThreshold() const;
    void SetESPSpeedThreshold(float speed);
    float TCSThreshold() const { return useTCS ? m_TCSThreshold : 1; }
    void SetTCSThreshold(float slip);

    float ArcadeLinearSteerHelperIntensity() const { return arcadeLinearSteerHelperIntensity; }
    void SetArcadeLinearSteerHelperIntensity(float intensity);
    float ArcadeAngularSteerHelperIntensity() const { return arcadeAngularSteerHelperIntensity; }
    void SetArcadeAngularSteerHelperIntensity(float intensity);

    // The older names of the two intensities.
    float SteerHelperLinearVelocityStrength() const { return ArcadeLinearSteerHelperIntensity(); }
    void SetSteerHelperLinearVelocityStrength(float strength) { SetArcadeLinearSteerHelperIntensity(strength); }
    float SteerHelperAngularVelocityStrength() const { return ArcadeAngularSteerHelperIntensity(); }
    void SetSteerHelperAngularVelocityStrength(float strength) { SetArcadeAngularSteerHelperIntensity(strength); }

    // On only when the settings allow them too.
    bool UseCounterSteer() const;
    void SetUseCounterSteer(bool value) { useCounterSteer = value; }
    bool UseLaunchControl() const;

    float HandlingRate() const { return handlingRate; }
    void SetHandlingRate(float rate);
    float WeightDistribution() const { return weightDistribution; }
    void SetWeightDistribution(float share);
    float WeightHeight() const { return weightHeight; }
    void SetWeightHeight(float share);

    float FrontDownforce() const { return useDownforce ? frontDownforce : 0; }
    void SetFrontDownforce(float force);
    float RearDownforce() const { return useDownforce ? rearDownforce : 0; }
    void SetRearDownforce(float force);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float rate);
    float DragScale() const { return dragScale; }
    void SetDragScale(float scale);

    void Describe(host::Fields& fields);

    bool useAntiSwayBars = true;
    bool useABS = true;
    bool useHandbrakeABS = true; // the anti-lock brakes release the handbrake too
    bool useESP = true;
    bool ESPAllowDonuts = true; // stability control stays out below 60 km/h
    bool useTCS = true;         // also makes launch control available
    bool TCSAllowBurnouts = true;
    bool useArcadeSteerHelpers = true;
    bool useSteeringHelper = true; // superseded by useArcadeSteerHelpers
    bool useDownforce = true;

    // A description of the body that the simulation does not read.
    float dragCoefficient = 0.3f;
    float verticalDragCoefficient = 0.5f;
    float frontLateralDragCoefficient = 0.25f;
    float rearLateralDragCoefficient = 0.25f;
    float frontalArea = 1; // m²

private:
    host::Ref<Vehicle> vehicle;
    float antiSwayFront = 10000;                 // N at a full travel's difference between the sides
    float antiSwayRear = 10000;                  // likewise
    float m_ABSThreshold = 0.1f;                 // slip at which the brakes begin to release
    float m_ESPStrength = 1;                     // 0 to 1
    float m_ESPSpeedThreshold = 10;              // km/h
    float m_TCSThreshold = 0.25f;                // slip at which the torque begins to be cut
    float arcadeLinearSteerHelperIntensity = 1;  // turns the velocity with the body, 0 to 2
    float arcadeAngularSteerHelperIntensity = 0; // turns the body with the steering, 0 to 2
    bool useCounterSteer = true;
    float handlingRate = 1;          // 0 drifts, 1 grips
    float weightDistribution = 0.5f; // where the centre of mass lies, between the axles
    float weightHeight = -1;         // 0 at the bottom of the chassis, 1 at its top; negative until derived
    float frontDownforce = 50;       // N at 100 km/h
    float rearDownforce = 50;        // N at 100 km/h
    float drag = 0.05f;              // N per m/s
    float angularDrag = 0.25f;       // 1/s
    float dragScale = 1;             // of both drags, 0 to 2
};

} // namespace Trevant::Core
