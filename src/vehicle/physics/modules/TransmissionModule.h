#pragma once

#include "vehicle/physics/VehicleEnums.h"
#include "vehicle/physics/drivetrain/VehicleDifferential.h"

#include "host/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace Trevant::Core {

class Vehicle;

/// A vehicle's gearbox, clutch timing and differentials. Owned by the vehicle, which replaces one that was not made
/// for a vehicle.
///
/// Either the ratios follow from a speed target for each gear, or the targets from given ratios. The tables are built
/// only while the vehicle is not awake. Forward gears count from 0, and a negative direction means reverse. A gear
/// out of range is logged, and gives 0.
class TransmissionModule {
public:
    using GearboxType = Core::GearboxType;

    TransmissionModule() = default;
    explicit TransmissionModule(host::Ref<Vehicle> vehicle) { BindTo(vehicle); }

    /// Makes a module that was stored apart from any vehicle belong to one.
    void BindTo(host::Ref<Vehicle> owner);
    bool IsValid() const { return isValid; }

    GearboxType Gearbox() const { return gearboxType; }
    void SetGearbox(GearboxType value) { gearboxType = value; }
    /// Only an all-wheel-drive automatic can have a second gearbox, for its rear axle.
    bool UseDoubleGearbox() const;
    void SetUseDoubleGearbox(bool value);

    /// Which of the settings' whine groups is heard; -1 for none.
    int ClipsGroupIndex();
    void SetClipsGroupIndex(int index);
    int PlayClipsStartingFromGear() const { return playClipsGroupStartingFromGear; }
    void SetPlayClipsStartingFromGear(int gear);

    float MaximumTorque() const { return maximumTorque; }
    void SetMaximumTorque(float torque);
    /// 1 for an engine of up to half the gearbox's capacity, falling to 0 at one and a half times it.
    float Efficiency();
    void RefreshEfficiency();

    float ShiftDelay() const { return shiftDelay; }
    void SetShiftDelay(float seconds);
    float ClutchInDelay() const { return clutchInDelay; }
    void SetClutchInDelay(float seconds);
    float ClutchOutDelay() const { return clutchOutDelay; }
    void SetClutchOutDelay(float seconds);

    /// The gearbox shifts up where the engine's torque has fallen to this.
    float GearShiftTorque() const;
    float GearShiftTorqueMultiplier() const { return gearShiftTorqueMultiplier; }
    void SetGearShiftTorqueMultiplier(float share);

    // Null for an axle that is not driven, and for the centre unless both are.
    VehicleDifferential* FrontDifferential();
    VehicleDifferential* CenterDifferential();
    VehicleDifferential* RearDifferential();

    int GearsCount() const { return gearsCount; }
    void SetGearsCount(int count);
    bool AutoGearRatios() const { return autoGearRatios && !UseDoubleGearbox(); }
    void SetAutoGearRatios(bool value);
    float FinalGearRatio() const { return finalGearRatio; }
    void SetFinalGearRatio(float ratio);
    /// As stored, before the tables are built; building them first derives it from the forward gears.
    float StoredReverseSpeedTarget() const { return reverseSpeedTarget; }

    void RefreshGears();
    /// Goes back to generated ratios with evenly spaced targets.
    void ResetGears();

    static float GetRatioFromSpeed(float speed, float wheelRadius, float rpm);
    static float GetSpeedFromRatio(float ratio, float wheelRadius, float rpm);

    /// The speed at the red line, km/h.
    float GetSpeedTarget(int direction, int gearIndex);
    /// Keeps the gears in order. Ignored unless the ratios are generated.
    void SetSpeedTarget(int direction, int gearIndex, float speed);
    /// The speed at idle, km/h.
    float GetMinSpeedTarget(int direction, int gearIndex);

    float GetGearRatio(int direction, int gearIndex, bool applyFinalRatio = false, bool secondGearbox = false);
    /// Keeps the gears in order. Ignored while the ratios are generated.
    void SetGearRatio(int direction, int gearIndex, float ratio, bool secondGearbox = false);

    /// Gives the gear's own shift-up speed, and tells whether it is in force.
    bool GetGearShiftOverrideSpeed(int gearIndex, float& speed);
    void SetGearShiftOverrideSpeed(int gearIndex, bool state, float speed);
    void SetGearShiftOverrideSpeed(int gearIndex, bool state);
    /// Where the gear runs out: its own shift-up speed when that is in force, and otherwise its speed target.
    float GetShiftUpSpeed(int direction, int gearIndex);

    void Describe(host::Fields& fields);

private:
    struct DrivenRadii;

    bool CanHaveDoubleGearbox() const;
    bool Fits(const std::vector<float>& table) const { return !table.empty() && std::ssize(table) == gearsCount; }
    void RefreshUnlessFits(const std::vector<float>& table);
    void SizeOverrideTables();
    /// Logs the refusal when the gear lies outside the gearbox or the table.
    bool HasGear(int gearIndex, std::size_t tableSize, const char* refusal) const;

    DrivenRadii MeasureDrivenWheels();
    void RefreshForwardGear(int gear, const DrivenRadii& radii, bool fromTarget, bool spaceEvenly);
    void RefreshReverseGear(const DrivenRadii& radii, bool rebuilt);
    float RatioFor(float speed, float radius);
    float SpeedAt(float rpm, float ratio, const DrivenRadii& radii) const;

    bool isValid = false;
    host::Ref<Vehicle> vehicle;
    GearboxType gearboxType = GearboxType::Manual;
    bool useDoubleGearbox = false;
    int clipsGroupIndex = -1;
    int playClipsGroupStartingFromGear = 1; // counted from 1
    float maximumTorque = 1000;             // the gearbox's capacity, N·m
    float efficiency = 0;
    float clutchInDelay = 0.05f;  // s
    float clutchOutDelay = 0.05f; // s
    float shiftDelay = 0.15f;     // s

    int gearsCount = 5; // forward gears
    bool autoGearRatios = true;
    float reverseSpeedTarget = 50;   // at the red line, km/h
    float reverseMinSpeedTarget = 5; // at idle, km/h
    float reverseGearRatio = 2;
    float reverseGearRatio2 = 2;
    std::vector<float> speedTargets;    // at the red line, km/h
    std::vector<float> minSpeedTargets; // at idle, km/h
    std::vector<float> gearRatios;
    std::vector<float> gearRatios2;                      // of the second gearbox
    std::vector<float> gearShiftUpOverrideSpeeds;        // km/h
    std::vector<std::uint8_t> overrideGearShiftUpSpeeds; // 1 where that speed is in force
    float finalGearRatio = 4;
    float gearShiftTorqueMultiplier = 0.5f; // share of the peak torque at which to shift up

    VehicleDifferential frontDifferential;
    VehicleDifferential centerDifferential;
    VehicleDifferential rearDifferential;

    // What the efficiency and the whine group were last worked out from.
    float engineTorque = 0;
    float powerTorqueOutputScale = 0;
    int transmissionWhineGroupsCount = 0;
};

} // namespace Trevant::Core
