/*
 * Keeps the gearbox's general properties within their limits and works out the values that depend
 * on the vehicle or the settings. Efficiency and the whine group are cached with the inputs they
 * came from, and reading them compares those inputs and recomputes when they differ, so a getter
 * may change the module. The drivetrain decides whether a second gearbox is possible and which
 * differentials are handed out. Many methods accept an unbound module, but the differentials and
 * the shift torque setter need a vehicle.
 */
#include "vehicle/physics/modules/TransmissionModule.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

namespace {

float ClampDelay(float seconds) {
    // A delay never reaches zero: 0 becomes 0.001 s, and 3 becomes 1 s.
    return Utility::Clamp(seconds, 0.001f, 1.0f);
}

int WhineGroupsCount() {
    // Check for internal errors before calling, since the settings are dereferenced here. The
    // count is signed so that an empty list gives -1 as the last index.
    return static_cast<int>(Toolkit::Settings()->transmissionWhineGroups.size());
}

} // namespace

void TransmissionModule::BindTo(host::Ref<Vehicle> owner) {
    vehicle = owner;
    // Kept apart from the reference and listed among the fields, so IsValid reports the last
    // binding or the stored flag, not the reference itself.
    isValid = static_cast<bool>(owner);
}

bool TransmissionModule::CanHaveDoubleGearbox() const {
    // An unbound module has no drivetrain to test, so the gearbox type alone decides.
    return gearboxType == GearboxType::Automatic && (!vehicle || vehicle->Drivetrain() == Train::AWD);
}

bool TransmissionModule::UseDoubleGearbox() const {
    // The flag survives a change to a manual gearbox or another drivetrain. It merely stops
    // counting, and takes effect again once the conditions return.
    return useDoubleGearbox && CanHaveDoubleGearbox();
}

void TransmissionModule::SetUseDoubleGearbox(bool value) {
    if (vehicle && CanHaveDoubleGearbox())
        useDoubleGearbox = value;
}

int TransmissionModule::ClipsGroupIndex() {
    if (Toolkit::HasInternalErrors())
        return -1;
    // The settings may have gained or lost groups since the last read. If index 4 was chosen and 3
    // groups remain, clamping it again gives 2.
    if (transmissionWhineGroupsCount != WhineGroupsCount()) {
        transmissionWhineGroupsCount = WhineGroupsCount();
        SetClipsGroupIndex(clipsGroupIndex);
    }
    return clipsGroupIndex;
}

void TransmissionModule::SetClipsGroupIndex(int index) {
    if (!Toolkit::HasInternalErrors())
        clipsGroupIndex = host::Clamp(index, -1, WhineGroupsCount() - 1);
}

void TransmissionModule::SetPlayClipsStartingFromGear(int gear) {
    // The lower limit is applied last, so the result is at least 1 even with no gears. With 5
    // gears, 7 becomes 5 and 0 becomes 1.
    playClipsGroupStartingFromGear = host::Max(host::Min(gear, gearsCount), 1);
}

void TransmissionModule::SetMaximumTorque(float torque) {
    if (torque == maximumTorque)
        return;
    maximumTorque = Utility::Max(torque, 0.0f);
    RefreshEfficiency();
}

float TransmissionModule::Efficiency() {
    const Base::VehicleEngine* engine = vehicle ? vehicle->Engine() : nullptr;
    // Exact comparison is enough, because both cached values are plain copies of what was read.
    // Without an engine the last efficiency is returned as it stands.
    if (engine &&
        (engine->Torque() != engineTorque || vehicle->Behaviour()->TorqueOutputScale() != powerTorqueOutputScale))
        RefreshEfficiency();
    return efficiency;
}

void TransmissionModule::RefreshEfficiency() {
    const Base::VehicleEngine* engine = vehicle ? vehicle->Engine() : nullptr;
    if (!engine)
        return;

    engineTorque = engine->Torque();
    powerTorqueOutputScale = vehicle->Behaviour()->TorqueOutputScale();
    const float load = engineTorque * powerTorqueOutputScale;
    // Each half of the range from 0.5 to 1.5 times the capacity contributes half of the loss. A
    // load equal to the capacity completes the first and has not begun the second: the average of
    // 1 and 0 leaves an efficiency of 0.5.
    const float loss = Utility::Average(Utility::InverseLerp(maximumTorque * 0.5f, maximumTorque, load),
                                        Utility::InverseLerp(maximumTorque, maximumTorque * 1.5f, load));
    // A capacity of zero would collapse both ranges to a point, so it is given no efficiency at
    // all.
    efficiency = host::Approximately(maximumTorque, 0) ? 0 : Utility::Clamp01(1 - loss);
}

void TransmissionModule::SetShiftDelay(float seconds) {
    shiftDelay = ClampDelay(seconds);
}

void TransmissionModule::SetClutchInDelay(float seconds) {
    clutchInDelay = ClampDelay(seconds);
}

void TransmissionModule::SetClutchOutDelay(float seconds) {
    clutchOutDelay = ClampDelay(seconds);
}

float TransmissionModule::GearShiftTorque() const {
    // A share of 0.5 and a peak torque of 400 give 200. Unbound, the peak counts as 1 and the
    // share itself comes back.
    return gearShiftTorqueMultiplier * (vehicle ? vehicle->Behaviour()->Torque() : 1);
}

void TransmissionModule::SetGearShiftTorqueMultiplier(float share) {
    gearShiftTorqueMultiplier = Utility::Clamp01(share);
    vehicle->RefreshGearShiftRPMFactor();
}

VehicleDifferential* TransmissionModule::FrontDifferential() {
    const Train drivetrain = vehicle->Drivetrain();
    // The pointer leads into this module, so it must not outlive it. An axle that is not driven
    // keeps its stored differential, which reappears when the drivetrain changes back.
    return drivetrain == Train::FWD || drivetrain == Train::AWD ? &frontDifferential : nullptr;
}

VehicleDifferential* TransmissionModule::CenterDifferential() {
    return vehicle->Drivetrain() == Train::AWD ? &centerDifferential : nullptr;
}

VehicleDifferential* TransmissionModule::RearDifferential() {
    const Train drivetrain = vehicle->Drivetrain();
    return drivetrain == Train::RWD || drivetrain == Train::AWD ? &rearDifferential : nullptr;
}

void TransmissionModule::Describe(host::Fields& fields) {
    // The cached inputs of the efficiency and the whine group are left out. They start at 0, so a
    // new module filled from these fields recomputes its efficiency at the first read with a
    // non-zero engine torque.
    fields("isValid", isValid);
    fields("vehicle", vehicle);
    fields("gearboxType", gearboxType);
    fields("useDoubleGearbox", useDoubleGearbox);
    fields("clipsGroupIndex", clipsGroupIndex);
    fields("playClipsGroupStartingFromGear", playClipsGroupStartingFromGear);
    fields("maximumTorque", maximumTorque);
    fields("efficiency", efficiency);
    fields("clutchInDelay", clutchInDelay);
    fields("clutchOutDelay", clutchOutDelay);
    fields("shiftDelay", shiftDelay);
    fields("gearsCount", gearsCount);
    fields("autoGearRatios", autoGearRatios);
    fields("reverseSpeedTarget", reverseSpeedTarget);
    fields("reverseMinSpeedTarget", reverseMinSpeedTarget);
    fields("reverseGearRatio", reverseGearRatio);
    fields("reverseGearRatio2", reverseGearRatio2);
    fields("speedTargets", speedTargets);
    fields("minSpeedTargets", minSpeedTargets);
    fields("gearRatios", gearRatios);
    fields("gearRatios2", gearRatios2);
    fields("gearShiftUpOverrideSpeeds", gearShiftUpOverrideSpeeds);
    fields("overrideGearShiftUpSpeeds", overrideGearShiftUpSpeeds);
    fields("finalGearRatio", finalGearRatio);
    fields("gearShiftTorqueMultiplier", gearShiftTorqueMultiplier);
    fields("frontDifferential", frontDifferential);
    fields("centerDifferential", centerDifferential);
    fields("rearDifferential", rearDifferential);
}

} // namespace Trevant::Core
