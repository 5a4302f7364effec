#pragma once

#include "vehicle/catalogue/EngineAudioModule.h"
#include "vehicle/core/ToolkitComponent.h"

#include <memory>
#include <string>
#include <string_view>

namespace Trevant::Core {
class BehaviourModule;
}

namespace Trevant::Base {

class CurveSheet;
struct EngineAudioAccess;

enum class EngineType { Inline, V, Boxer, W, Rotary, Electric };
HOST_ENUM(EngineType, Inline, V, Boxer, W, Rotary, Electric)

enum class EngineFuelType { Diesel, Gas };
HOST_ENUM(EngineFuelType, Diesel, Gas)

enum class EnginePosition { Front, MidRear, Rear };
HOST_ENUM(EnginePosition, Front, MidRear, Rear)

/// One entry of the settings' engine catalogue, shared by every vehicle that names it. The setters clamp, and keep
/// the four speed limits in order; an engine is valid when that order is strict.
class VehicleEngine final : public ToolkitComponent {
public:
    using EngineType = Base::EngineType;
    using EngineFuelType = Base::EngineFuelType;
    using EnginePosition = Base::EnginePosition;
    using AudioModule = EngineAudioModule;
    using AudioAccess = EngineAudioAccess;
    using CurveSheet = Base::CurveSheet;

    /// The speed at which horsepower and pound-feet of torque are the same number.
    static constexpr float crossoverRPM = 5252;

    /// An unnamed engine, to be loaded into. Does not touch the catalogue.
    VehicleEngine() = default;
    explicit VehicleEngine(std::string_view name);

    /// A duplicate under the next free numbered name.
    static std::shared_ptr<VehicleEngine> CopyOf(VehicleEngine& source);

    static float MaxPowerAtRPM(float power, float torque);
    static float MaxTorqueAtRPM(float power, float torque);
    static float PowerToTorque(float power, float rpm);
    static float TorqueToPower(float torque, float rpm);

    const std::string& Name() const { return name; }
    void SetName(std::string_view value);
    EngineType Type() const { return type; }
    void SetType(EngineType value);
    EngineFuelType FuelType() const { return fuelType; }
    void SetFuelType(EngineFuelType value);
    int CylinderCount() const { return cylinderCount; }
    void SetCylinderCount(int value);
    float Mass() const { return mass; }
    void SetMass(float value);

    float MinimumRPM() const { return minimumRPM; }
    void SetMinimumRPM(float value);
    float RedlineRPM() const { return redlineRPM; }
    void SetRedlineRPM(float value);
    float OverRevRPM() const { return overRevRPM; }
    void SetOverRevRPM(float value);
    float MaximumRPM() const { return maximumRPM; }
    void SetMaximumRPM(float value);

    float Power() const { return power; }
    void SetPower(float value);
    float PeakPowerRPM();
    void SetPeakPowerRPM(float value);
    float Torque() const { return torque; }
    void SetTorque(float value);
    float PeakTorqueRPM();
    void SetPeakTorqueRPM(float value);

    const AudioModule& Audio() const { return audio; }
    void SetAudio(const AudioModule& value) { audio = value; }

    bool IsElectric() const { return type == EngineType::Electric; }
    bool IsValid();
    void RefreshValidity();

    /// How heavily this engine turns in a vehicle, from 0.5 to 1.
    float InertiaRate(Core::BehaviourModule& behaviour) const;
    float Inertia(Core::BehaviourModule& behaviour) const;

    void Describe(host::Fields& fields);

private:
    std::string name;
    EngineType type = EngineType::Inline;
    EngineFuelType fuelType = EngineFuelType::Gas;
    float mass = 200;           // kg
    float minimumRPM = 1000;    // idle speed; 0 only for an electric engine
    float redlineRPM = 5500;    // where the gearbox wants the next gear
    float overRevRPM = 6000;    // where the rev limiter cuts in
    float maximumRPM = 7000;    // where the torque has fallen to nothing
    float power = 300;          // hp, at its peak
    float peakPowerRPM = 5000;  // 0: derived on first read
    float torque = 400;         // N·m, at its peak
    float peakTorqueRPM = 3500; // 0: derived on first read
    int cylinderCount = 6;      // 1 to 32
    bool isValid = false;       // only true is trusted; false is judged again on every read
    AudioModule audio;
};

} // namespace Trevant::Base
