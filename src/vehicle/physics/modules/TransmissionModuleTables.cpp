// Building the gear tables.

#include "vehicle/physics/modules/TransmissionModule.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "utilities/Utility.h"

namespace Trevant::Core {

/// The wheel radii that the gearing works through, m.
struct TransmissionModule::DrivenRadii {
    float first = 0;  // behind the first gearbox
    float second = 0; // behind the second, where there is one
    // SpeedAt turns engine speed into road speed with this radius. With one gearbox it equals
    // first, and second stays 0.
    float mean = 0;
};

// Inverse of GetSpeedFromRatio for the same radius and engine speed. The speed is a divisor, so it
// must not be 0.
float TransmissionModule::GetRatioFromSpeed(float speed, float wheelRadius, float rpm) {
    return Utility::RPMToSpeed(rpm, wheelRadius) / speed;
}

float TransmissionModule::GetSpeedFromRatio(float ratio, float wheelRadius, float rpm) {
    return Utility::RPMToSpeed(rpm, wheelRadius) / ratio;
}

void TransmissionModule::SetGearsCount(int count) {
    // At least one gear is kept, because RefreshGears does nothing for a count below 1 and reads
    // speedTargets.back().
    gearsCount = host::Max(count, 1);
    RefreshGears();
}

void TransmissionModule::SetAutoGearRatios(bool value) {
    if (UseDoubleGearbox())
        return;
    autoGearRatios = value;
    RefreshGears();
}

void TransmissionModule::SetFinalGearRatio(float ratio) {
    // The floor keeps the ratio off 0, since SpeedAt divides by it and RatioFor would otherwise
    // divide by a zero speed.
    finalGearRatio = Utility::Max(ratio, 0.1f);
    RefreshGears();
}

void TransmissionModule::ResetGears() {
    if (!vehicle)
        return;
    reverseGearRatio = 0;
    reverseSpeedTarget = 0;
    gearRatios.clear();
    gearRatios2.clear();
    speedTargets.clear();
    autoGearRatios = true;
    RefreshGears();
}

void TransmissionModule::RefreshGears() {
    if (!vehicle || vehicle->Awaken() || !vehicle->Engine() || gearsCount < 1)
        return;

    // Must be read before the tables are sized, because sizing speedTargets would hide that its
    // targets were lost. New targets force the ratio tables to be cleared as well.
    const bool newTargets = !Fits(speedTargets);
    bool rebuilt = false;
    const auto size = [&](std::vector<float>& table) {
        if (newTargets || !Fits(table)) {
            table.assign(gearsCount, 0);
            rebuilt = true;
        }
    };
    size(speedTargets);
    size(gearRatios);
    if (UseDoubleGearbox())
        size(gearRatios2);
    // Cleared on each refresh, so the first gear of an electric vehicle, which RefreshForwardGear
    // skips, keeps a minimum of 0.
    minSpeedTargets.assign(gearsCount, 0);

    const DrivenRadii radii = MeasureDrivenWheels();
    for (int gear = 0; gear < gearsCount; ++gear)
        RefreshForwardGear(gear, radii, rebuilt || AutoGearRatios(), newTargets);
    // Comes after the forward gears, because a rebuilt reverse ratio is derived from their
    // average.
    RefreshReverseGear(radii, rebuilt);

    vehicle->topSpeed = AutoGearRatios() ? vehicle->Behaviour()->TopSpeed() : speedTargets.back();
}

// With all-wheel drive through one gearbox, the axle means are weighted by the centre
// differential's bias. Front wheels of 0.30 and rear wheels of 0.35 at a bias of 0.4 give 0.12 +
// 0.21 = 0.33.
TransmissionModule::DrivenRadii TransmissionModule::MeasureDrivenWheels() {
    float frontShare = 1;
    float rearShare = 1;
    if (!UseDoubleGearbox() && vehicle->Drivetrain() == Train::AWD) {
        frontShare = Utility::Clamp01(centerDifferential.BiasAB());
        rearShare = Utility::Clamp01(1 - centerDifferential.BiasAB());
    }

    float front = 0;
    float rear = 0;
    for (const auto& wheel : vehicle->MotorWheels()) {
        if (wheel->Instance)
            (wheel->IsFrontWheel() ? front : rear) += wheel->Instance->Radius();
    }
    if (vehicle->FrontMotorWheelsCount() > 0)
        front = front * frontShare / vehicle->FrontMotorWheelsCount();
    if (vehicle->RearMotorWheelsCount() > 0)
        rear = rear * rearShare / vehicle->RearMotorWheelsCount();

    if (UseDoubleGearbox())
        return {.first = front, .second = rear, .mean = (front + rear) / 2};
    // An axle without motor wheels adds 0, so a two-wheel drive simply gets the mean radius of its
    // driven axle.
    return {.first = front + rear, .mean = front + rear};
}

void TransmissionModule::RefreshForwardGear(int gear, const DrivenRadii& radii, bool fromTarget, bool spaceEvenly) {
    const Base::VehicleEngine& engine = *vehicle->Engine();

    if (fromTarget) {
        // Even spacing puts five gears with a top speed of 200 at 40, 80, 120, 160 and 200. When
        // targets are kept, the last gear is still pinned to the top speed.
        if (spaceEvenly || gear == gearsCount - 1)
            speedTargets[gear] = Utility::Round(vehicle->Behaviour()->TopSpeed() * (gear + 1) / gearsCount, 1);
        gearRatios[gear] = RatioFor(speedTargets[gear], radii.first);
        if (UseDoubleGearbox())
            gearRatios2[gear] = RatioFor(speedTargets[gear], radii.second);
    }

    const float first = gearRatios[gear];
    const float second = UseDoubleGearbox() ? gearRatios2[gear] : first;
    // The greater ratio reaches the red line at the lower road speed, so it limits the gear. The
    // minimum below takes the smaller ratio for the opposite reason.
    if (!fromTarget)
        speedTargets[gear] = SpeedAt(engine.RedlineRPM(), Utility::Max(first, second), radii);
    if (gear > 0 || !vehicle->IsElectric())
        minSpeedTargets[gear] = SpeedAt(engine.MinimumRPM(), Utility::Min(first, second), radii);

    if (float overrideSpeed; !GetGearShiftOverrideSpeed(gear, overrideSpeed))
        SetGearShiftOverrideSpeed(gear, false, speedTargets[gear]);
}

void TransmissionModule::RefreshReverseGear(const DrivenRadii& radii, bool rebuilt) {
    const Base::VehicleEngine& engine = *vehicle->Engine();
    // Three cases: rebuilt tables give a new ratio, automatic ratios follow the stored target, and
    // manual ratios are kept while the target follows them.
    const bool targetIsGiven = !rebuilt && AutoGearRatios();

    if (rebuilt) {
        // Forward ratios of 4, 2 and 1.5 average 2.5, which makes reverse 5.
        reverseGearRatio = 2 * Utility::Average(gearRatios);
        if (UseDoubleGearbox())
            reverseGearRatio2 = 2 * Utility::Average(gearRatios2);
    } else if (targetIsGiven) {
        reverseGearRatio = RatioFor(reverseSpeedTarget, radii.first);
    }

    const float first = reverseGearRatio;
    const float second = UseDoubleGearbox() ? reverseGearRatio2 : first;
    if (!targetIsGiven) {
        const float speed = SpeedAt(engine.RedlineRPM(), Utility::Max(first, second), radii);
        // The lower bound of 1 keeps a later RatioFor call from dividing by 0.
        reverseSpeedTarget = Utility::Clamp(speed, 1.0f, vehicle->TopSpeed());
    }
    reverseMinSpeedTarget =
        vehicle->IsElectric() ? 0 : SpeedAt(engine.MinimumRPM(), Utility::Min(first, second), radii);
}

// If the red line at ratio 1 gives a speed of 600, a target of 40 with a final ratio of 3 needs
// 600 / 120 = 5. SpeedAt goes back the same way: 600 / 5 / 3 = 40.
float TransmissionModule::RatioFor(float speed, float radius) {
    return Utility::Round(GetRatioFromSpeed(speed * finalGearRatio, radius, vehicle->Engine()->RedlineRPM()), 3);
}

float TransmissionModule::SpeedAt(float rpm, float ratio, const DrivenRadii& radii) const {
    return Utility::Round(GetSpeedFromRatio(ratio, radii.mean, rpm), 1) / finalGearRatio;
}

} // namespace Trevant::Core
