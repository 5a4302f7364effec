// Carrying a gear change out, over the time that the clutch and the gearbox take.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "utilities/Utility.h"

#include <fmt/format.h>

namespace Trevant::Core {

void Vehicle::RequestChangeGear(int gear, bool immediate) {
    // A change that is stopped half-way relies on its successor to finish it.
    if (!CanChangeTo(gear))
        return;
    StopRoutine(gearRoutine);
    gearRoutine = StartRoutine(ChangeGear(gear, immediate));
}

void Vehicle::RequestSearchGear(float speed, float factor, bool immediate) {
    StopRoutine(gearRoutine);
    gearRoutine = StartRoutine(SearchGear(speed, factor, immediate));
}

bool Vehicle::CanChangeTo(int gear) {
    const bool alreadyReversing = gear <= reverseGear && inputs.Direction == -1;
    return !isTrailer && !alreadyReversing && gear < Transmission()->GearsCount();
}

host::Routine Vehicle::SearchGear(float speed, float factor, bool immediate) {
    if (isTrailer)
        co_return;
    int gear = 0;
    while (gear + 1 < Transmission()->GearsCount() && speed >= Transmission()->GetShiftUpSpeed(1, gear) * factor)
        ++gear;
    co_await ChangeGear(gear, immediate);
}

host::Routine Vehicle::ChangeGear(int gear, bool immediate) {
    if (!CanChangeTo(gear))
        co_return;

    BeginGearChange(gear);
    const bool movingOff = inputs.Direction == 0 && (gear == 0 || gear <= reverseGear);
    const bool timed = !immediate && !movingOff;
    if (timed)
        co_await host::Seconds{Transmission()->ClutchOutDelay() + Transmission()->ShiftDelay()};
    gear = GearForTheSpeedNow(gear);
    EngageGear(gear);
    if (timed)
        co_await host::Seconds{Transmission()->ClutchInDelay()};

    if (stats.isChangingGearUp || (stats.isChangingGearDown && stats.isReversing))
        StartRoutine(WaitForShiftDown());
    FinishGearChange();
    gearRequest = GearRequest::None;
}

void Vehicle::BeginGearChange(int gear) {
    stats.isChangingGear = true;
    currentGearToString = std::string("N");

    const bool forward = gear >= 0;
    if (forward ? gear > stats.currentGear || stats.isNeutral : gear >= inputs.Direction) {
        stats.isChangingGearUp = true;
        if (stats.isEngineRunning)
            sfx->GearboxShiftUp();
    } else if (!forward || gear < stats.currentGear) {
        stats.isChangingGearDown = true;
        if (stats.isEngineRunning)
            sfx->GearboxShiftDown();
    }
}

/// A knock or a hard stop while an automatic's clutch is out for a change up may leave the car slower than the gear it
/// leaves would keep: taken, the new gear would lug the engine for as long as the shift-down lock holds it, and then be
/// left one gear at a time with the clutch out for each. The change takes the gear that the speed now calls for
/// instead. A car that merely loses its wheelspin as the clutch goes out stays well above that, and so does an AI
/// driver's early change up, as long as the gear that it leaves is judged by the share that its own gearbox keeps it
/// down to.
int Vehicle::GearForTheSpeedNow(int gear) {
    const bool upFromAGear = stats.isChangingGearUp && !stats.isNeutral && !stats.isReversing && gear > 1;
    // As far below the shift speed as a full throttle holds a gear before changing down.
    constexpr float heldShare = 0.9f;
    const float speed = GearboxSpeed();
    if (!ShiftsByItself() || !upFromAGear || speed >= GearShiftSpeed(gear - 2) * ShiftDownShare() * heldShare)
        return gear;
    int slower = 0;
    while (slower + 1 < gear && speed >= Transmission()->GetShiftUpSpeed(1, slower))
        ++slower;
    stats.isChangingGearUp = false;
    stats.isChangingGearDown = slower < stats.currentGear;
    return slower;
}

void Vehicle::EngageGear(int gear) {
    stats.currentGear = host::Max(gear, 0);
    coastsPastItsGear = false;
    if (!InputsAccess::GetOverrideInputs(*this))
        inputs.Direction = host::Clamp(gear - neutralGear, -1, 1);
    stats.isNeutral = inputs.Direction == 0;
    stats.isReversing = inputs.Direction < 0;
    RefreshTargetSpeeds();
}

void Vehicle::FinishGearChange() {
    currentGearToString = stats.isReversing ? "R" : stats.isNeutral ? "N" : fmt::format("{0}", stats.currentGear + 1);
    stats.isChangingGear = false;
    stats.isChangingGearUp = false;
    stats.isChangingGearDown = false;
}

host::Routine Vehicle::WaitForShiftDown() {
    const TransmissionModule& gearbox = *Transmission();
    const float wholeChange = gearbox.ClutchOutDelay() + gearbox.ShiftDelay() + gearbox.ClutchInDelay();
    canShiftDown = false;
    co_await host::Seconds{Utility::Max(wholeChange, 0.25f) * 2};
    canShiftDown = true;
}

void Vehicle::RefreshTargetSpeeds() {
    TransmissionModule& gearbox = *Transmission();
    const int direction = inputs.Direction;
    const int gear = stats.currentGear;
    const bool starting = stats.isEngineStarting;
    stats.currentGearSpeedTarget =
        starting ? gearbox.GetMinSpeedTarget(1, 0) : gearbox.GetShiftUpSpeed(direction, gear);
    stats.currentGearMinSpeedTarget = starting ? 0 : gearbox.GetMinSpeedTarget(direction, gear);
    stats.currentGearRatio = gearbox.GetGearRatio(direction, gear);
}

} // namespace Trevant::Core
