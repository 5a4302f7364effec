#pragma once

#include "vehicle/physics/VehicleEnums.h"
#include "vehicle/physics/modules/BrakeModule.h"

#include "utilities/Enums.h"

#include "host/math/AnimationCurve.h"
#include "host/scene/Ref.h"

#include <string>

namespace Trevant::Base {
class VehicleCharger;
class VehicleEngine;
} // namespace Trevant::Base

namespace Trevant::Core {

class Vehicle;

/// A vehicle's powertrain: its engine and chargers, the curves that follow from them, fuel, nitrous and brakes. Owned
/// by the vehicle, which replaces one that was not made for a vehicle.
///
/// Engine and chargers are entries of the settings' catalogues. The stored name is the key and the index follows it,
/// so a vehicle keeps its parts when a catalogue is reordered.
class BehaviourModule {
public:
    BehaviourModule() = default;
    explicit BehaviourModule(host::Ref<Vehicle> vehicle) { BindTo(vehicle); }

    /// Makes a module that was stored apart from any vehicle belong to one.
    void BindTo(host::Ref<Vehicle> owner);
    bool IsValid() const { return isValid; }

    /// With the mass that the chargers add.
    float CurbWeight() const { return curbWeight + turbocharger.weight + supercharger.weight; }
    void SetCurbWeight(float total);

    /// Null when none is selected.
    Base::VehicleEngine* Engine();
    int EngineIndex();
    /// Ignores an index that names no valid engine.
    void SetEngineIndex(int index);

    Core::Aspiration Aspiration() const { return aspiration; }
    void SetAspiration(Core::Aspiration value);
    bool IsTurbocharged() const { return turbocharger.isFitted; }
    bool IsSupercharged() const { return supercharger.isFitted; }

    // Null and -1 when none is fitted. The setters throw for an index out of range and for the wrong kind.
    Base::VehicleCharger* Turbocharger() { return turbocharger.Charger(); }
    int TurbochargerIndex() { return turbocharger.Index(); }
    void SetTurbochargerIndex(int index) { turbocharger.SetIndex(index); }
    Base::VehicleCharger* Supercharger() { return supercharger.Charger(); }
    int SuperchargerIndex() { return supercharger.Index(); }
    void SetSuperchargerIndex(int index) { supercharger.SetIndex(index); }

    float Power();
    float PowerOffset() const { return powerOffset; }
    void SetPowerOffset(float power);
    float PeakPowerRPM();
    void SetPeakPowerRPM(float rpm);
    bool OverridePeakPowerRPM() const { return overridePeakPowerRPM; }
    void SetOverridePeakPowerRPM(bool value);

    float Torque();
    float TorqueOffset() const { return torqueOffset; }
    void SetTorqueOffset(float torque);
    float PeakTorqueRPM();
    void SetPeakTorqueRPM(float rpm);
    bool OverridePeakTorqueRPM() const { return overridePeakTorqueRPM; }
    void SetOverridePeakTorqueRPM(bool value);
    float TorqueOutputScale() const { return torqueOutputScale; }
    void SetTorqueOutputScale(float scale);

    // Over engine speed. They can be written only while they are not generated.
    const host::AnimationCurve& PowerCurve();
    void SetPowerCurve(host::AnimationCurve curve);
    const host::AnimationCurve& TorqueCurve();
    void SetTorqueCurve(host::AnimationCurve curve);
    bool AutoCurves() const { return autoCurves; }
    void SetAutoCurves(bool value);
    bool LinkPowerTorqueCurves() const { return linkPowerTorqueCurves; }
    void SetLinkPowerTorqueCurves(bool value);
    void RegenerateCurves();
    void RegeneratePowerCurve();
    void RegenerateTorqueCurve(bool powerCurveDependent);

    float TopSpeed() const { return topSpeed; }
    /// Ignored unless the transmission generates its own ratios.
    void SetTopSpeed(float speed);

    // A consumption can be written only at the precision that it belongs to.
    float FuelCapacity() const { return fuelCapacity; }
    void SetFuelCapacity(float litres);
    float FuelConsumptionCity() const;
    void SetFuelConsumptionCity(float consumption);
    float FuelConsumptionHighway() const;
    void SetFuelConsumptionHighway(float consumption);
    float FuelConsumptionCombined() const;
    void SetFuelConsumptionCombined(float consumption);
    /// For electric vehicles only.
    bool UseRegenerativeBrakes() const;
    void SetUseRegenerativeBrakes(bool value);

    float ExhaustFlameEmissionProbability() const { return useExhaustEffects ? exhaustFlameEmissionProbability : 0; }
    void SetExhaustFlameEmissionProbability(float probability);

    int NOSBottlesCount() const { return m_NOSBottlesCount; }
    void SetNOSBottlesCount(int count);
    float NOSCapacity() const { return m_NOSCapacity; }
    void SetNOSCapacity(float capacity);
    float NOSBoost() const { return m_NOSBoost; }
    void SetNOSBoost(float share);
    float NOSConsumption() const { return m_NOSConsumption; }
    void SetNOSConsumption(float rate);
    float NOSRegenerateTime() const { return m_NOSRegenerateTime; }
    void SetNOSRegenerateTime(float seconds);

    // Never null.
    BrakeModule* FrontBrakes() { return &frontBrakes; }
    BrakeModule* RearBrakes() { return &rearBrakes; }

    void Describe(host::Fields& fields);

    VehicleType vehicleType = VehicleType::Car;
    CarClass carClass = CarClass::Road;
    HeavyTruckClass heavyTruckClass = HeavyTruckClass::Road;
    float powerTorqueOutputScale = 0;   // superseded by torqueOutputScale
    float frontRearOutputFactor = 0.5f; // superseded by the centre differential's bias
    /// Advanced tells city from highway consumption; Simple has the combined one only.
    Utility::Precision fuelConsumptionPrecision = Utility::Precision::Advanced;
    bool useRevLimiter = true;
    bool useExhaustEffects = true; // pops and flames
    bool useNOS = false;

private:
    /// The place for one kind of charger, and the catalogue entry chosen for it.
    struct ChargerSlot {
        Base::VehicleCharger* Charger();
        int Index();
        void SetIndex(int value);
        void RefreshWeight();
        static float WeightOf(const Base::VehicleCharger& charger);

        bool holdsTurbocharger = true;
        bool isFitted = false;
        std::string name;
        int index = 0;
        float weight = 0; // kg; 0 for a stock charger
    };

    bool HasSimpleConsumption() const { return fuelConsumptionPrecision == Utility::Precision::Simple; }
    bool IsStale(const host::AnimationCurve& curve, float (BehaviourModule::*peak)());
    void FollowPowerChange();
    void FollowPeakTorqueChange();

    bool isValid = false;
    host::Ref<Vehicle> vehicle;
    float curbWeight = 1500; // without the chargers, kg

    std::string engineName;
    int engineIndex = 0;
    Core::Aspiration aspiration = Core::Aspiration::Natural;
    ChargerSlot turbocharger{.holdsTurbocharger = true};
    ChargerSlot supercharger{.holdsTurbocharger = false};

    float powerOffset = 0;      // added to the engine's, hp
    float torqueOffset = 0;     // added to the engine's, N·m
    float peakPowerRPM = 5000;  // used when overridden
    float peakTorqueRPM = 3500; // used when overridden
    bool overridePeakPowerRPM = false;
    bool overridePeakTorqueRPM = false;
    float torqueOutputScale = 1;       // of the torque sent to the drivetrain
    host::AnimationCurve powerCurve;   // hp
    host::AnimationCurve torqueCurve;  // N·m
    bool autoCurves = true;            // the curves are generated from the engine
    bool linkPowerTorqueCurves = true; // the torque curve is derived from the power curve
    float topSpeed = 270;              // km/h

    float fuelCapacity = 50;            // l
    float fuelConsumptionCity = 20;     // l/100 km
    float fuelConsumptionHighway = 10;  // l/100 km
    float fuelConsumptionCombined = 15; // l/100 km
    bool useRegenerativeBrakes = true;
    float exhaustFlameEmissionProbability = 0.5f; // of a flame with each pop

    int m_NOSBottlesCount = 4;
    float m_NOSCapacity = 1;       // of one bottle
    float m_NOSBoost = 0.5f;       // added to the torque, as a share of it
    float m_NOSConsumption = 0.5f; // per second, burning or refilling
    float m_NOSRegenerateTime = 3; // wait before refilling, s

    BrakeModule frontBrakes;
    BrakeModule rearBrakes;
};

} // namespace Trevant::Core
