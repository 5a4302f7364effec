// Deciding when to change gear, and to which.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleVFXSheet.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "utilities/Utility.h"

#include "host/math/Random.h"

#include <cmath>

namespace Trevant::Core {

namespace {

// Of each gear's shift speed, where an AI driver's gearbox changes up, and down, with the pedal barely open.
constexpr float lightestUpShare = 0.5f;
constexpr float lightestDownShare = 0.3f;
// km/h a second: a car that gains speed as fast as this is pulling, not cruising.
constexpr float pullingGain = 0.3f;
constexpr float pedalMemory = 1;    // s, over which it judges how far the pedal is held open
constexpr float gainMemory = 0.25f; // s, over which it judges how fast the speed comes
// km/h, above which a throttle let go keeps the gear
constexpr float fastestCoastDown = 35;

} // namespace

void Vehicle::GearBox() {
    const float deltaTime = host::Time::DeltaTime();
    heldPedal += (inputs.RawFuel - heldPedal) * (1 - std::exp(-deltaTime / pedalMemory));
    // The drive is out while the gear changes, and comes back only as the engine settles in the new gear: the speed
    // that this costs says nothing of the pedal.
    const float speedNow = stats.localVelocity.z * Utility::speedPerVelocity;
    if (deltaTime > 0 && !stats.isChangingGear && canShiftDown)
        speedGain += ((speedNow - gainedFrom) / deltaTime - speedGain) * (1 - std::exp(-deltaTime / gainMemory));
    // A gain far beyond a pull's tells no more, and is not kept, so that a cruise shows as soon as it begins.
    speedGain = Utility::Min(speedGain, 2 * pullingGain);
    gainedFrom = speedNow;
    if (stats.isChangingGear || groups.motorWheels.empty())
        return;

    const float speed = GearboxSpeed();
    if (ShiftsForTheAI())
        ShiftForTheAI(speed);
    else if (Settings()->ManualTransmission())
        ShiftManually(speed);
    else
        ShiftAutomatically(speed);
    ServeGearRequest();
}

bool Vehicle::ShiftsByItself() const {
    return ShiftsForTheAI() || !Settings()->ManualTransmission();
}

/// The forward speed in km/h, raised by up to a quarter for wheelspin.
float Vehicle::GearboxSpeed() const {
    const float slip = stats.averageMotorWheelsForwardSlip * Utility::InvertSign(inputs.Direction < 0);
    return stats.localVelocity.z * Utility::speedPerVelocity * (1 + Utility::Clamp(slip, 0.0f, 0.25f));
}

void Vehicle::ShiftAutomatically(float speed) {
    if (!stats.isEngineRunning) {
        if (!stats.isNeutral)
            RequestChangeGear(neutralGear);
    } else if (stats.isNeutral) {
        ShiftFromNeutral(speed);
    } else if (stats.isReversing) {
        ShiftFromReverse(speed);
    } else {
        ShiftFromForward(speed);
    }
}

void Vehicle::ShiftFromNeutral(float speed) {
    const float clutch = inputs.ClutchPedalOrHandbrake;
    const bool pullsAway = inputs.FuelPedal * (1 - BrakeAgainstThrottle()) - clutch > 0;
    const bool rolls = host::RoundToInt(speed * (1 - clutch)) > 0;
    if (pullsAway || rolls)
        RequestSearchGear(speed, 1);
    else if (speed < 1 && AsksForReverse())
        RequestChangeGear(reverseGear);
}

void Vehicle::ShiftFromReverse(float speed) {
    TransmissionModule& gearbox = *Transmission();
    const float fastestToLeave = (4 * gearbox.GetMinSpeedTarget(-1, 0) + gearbox.GetSpeedTarget(-1, 0)) * -0.2f;
    const bool asksForForward = inputs.FuelPedal * (1 - inputs.BrakePedal) - inputs.ClutchPedalOrHandbrake > 0;

    if (speed >= fastestToLeave && asksForForward)
        RequestSearchGear(speed, 1);
    else if (Utility::Round(speed, 1) == 0 && !AsksForReverse())
        RequestChangeGear(neutralGear);
    else if (host::RoundToInt(stats.currentSpeed) < 1 && IsLeftIdling())
        RequestChangeGear(neutralGear);
}

/// Left idling, a forward gear is held until the car has stopped, as reverse is, so that the engine brakes it to rest.
/// Were it to fall into neutral at a crawl, nothing would stop the car, and the gearbox would take the gear again as
/// soon as it rolled on.
void Vehicle::ShiftFromForward(float speed) {
    const bool hasStopped = Utility::Round(speed, 1) <= 0;
    if (speed < 1 && AsksForReverse()) {
        RequestChangeGear(reverseGear);
    } else if (hasStopped && inputs.FuelPedal - BrakeAgainstThrottle() - inputs.ClutchPedalOrHandbrake <= 0) {
        RequestChangeGear(neutralGear);
    } else {
        AutoGearboxShiftUpDown(speed);
        if (hasStopped && IsLeftIdling())
            RequestChangeGear(neutralGear);
    }
}

bool Vehicle::AsksForReverse() const {
    return inputs.BrakePedal * (1 - inputs.FuelPedal) - inputs.ClutchPedalOrHandbrake > 0;
}

bool Vehicle::IsLeftIdling() const {
    return canShiftDown && host::Approximately(Utility::Max(inputs.RawFuel - inputs.ClutchPedalOrHandbrake, 0.0f), 0);
}

/// Where burnouts are not allowed, the brake pedal cancels the throttle.
float Vehicle::BrakeAgainstThrottle() {
    return GearboxAllowsBurnouts() ? 0 : inputs.BrakePedal;
}

bool Vehicle::GearboxAllowsBurnouts() {
    return Transmission()->Gearbox() == GearboxType::Manual || Settings()->burnoutsForAutomaticTransmissions;
}

void Vehicle::AutoGearboxShiftUpDown(float averageSpeed, float upShare, float downShare) {
    const int gear = stats.currentGear;
    if (gear + 1 < Transmission()->GearsCount() && averageSpeed > GearShiftSpeed(gear) * upShare) {
        if (stats.engineRPM >= Engine()->RedlineRPM())
            GearShiftUpEffects();
        RequestChangeGear(gear + 1);
    } else if (canShiftDown && gear > 0 && CoastsInGear(averageSpeed)) {
        coastsPastItsGear |= averageSpeed < GearShiftSpeed(gear - 1) * downShare;
    } else if (canShiftDown && gear > 0) {
        // Under power the gear is held a little longer, as the change itself costs speed. A car that has coasted
        // past its gear comes down to the gear for its speed in one change, rather than one gear at a time with the
        // drive out for each, and at once as the pedal opens, as if the gear that it would have been in had it
        // changed down on the way stood ready: a driver who floors it after a long coast expects it to pull as
        // quickly as that. Otherwise it comes down a gear at a time.
        const float margin = Utility::Lerp(1.0f, 0.9f, inputs.RawFuel - inputs.ClutchPedalOrHandbrake);
        const int lowest = coastsPastItsGear ? 0 : gear - 1;
        int lower = gear;
        while (lower > lowest && averageSpeed < GearShiftSpeed(lower - 1) * downShare * margin)
            --lower;
        const bool opened = inputs.Opening(inputs.RawFuel) >= 1;
        if (lower < gear)
            RequestChangeGear(lower, coastsPastItsGear && opened);
        coastsPastItsGear &= !opened;
    }
}

// A driver who lifts off at speed wants the car to run on, and a change down would only run the engine up to brake it:
// so the automatic keeps its gear then, and comes down the gears as the car slows only at town speeds, to pull again
// when the pedal opens, or under either brake, towards a stop. A pedal held within the first of its travel, where the
// engine still drags, is lifted as well: a change down would brake the harder, the less the pedal asks for.
bool Vehicle::CoastsInGear(float speed) const {
    const bool lifted = inputs.Opening(Utility::Max(inputs.RawFuel - inputs.ClutchPedalOrHandbrake, 0.0f)) < 1;
    const bool braking = inputs.BrakePedal > 0 || inputs.Handbrake > 0;
    return !ShiftsForTheAI() && lifted && !braking && speed > fastestCoastDown;
}

// An AI driver cruises on a pedal barely open, which asks for no more than the engine gives far below its red line: so
// its gearbox leaves each gear the earlier, and keeps the higher one the longer, the less the pedal has been open over
// the last second. A full pedal revs the gears out, and a closed one changes up to none, so as not to lose the engine's
// braking on the way into a bend. While the car gains speed, though, the pedal asks for all that it gets, and the whole
// shift speeds give the most, as a lower gear pulls the harder at any opening: it changes up no earlier than they say.
// The gain keeps no gear down, though: a cruise wins back the speed that each early change up costs, which would read
// as a pull and take the gear down again.
void Vehicle::ShiftForTheAI(float speed) {
    const float upShare = inputs.RawFuel > 0 ? Utility::Lerp(lightestUpShare, 1.0f, AIPull()) : 1;
    AutoGearboxShiftUpDown(speed, upShare, ShiftDownShare());
}

float Vehicle::ShiftDownShare() const {
    return ShiftsForTheAI() ? Utility::Lerp(lightestDownShare, 1.0f, heldPedal) : 1;
}

/// From 0 for an AI driver that cruises on a closed pedal, to 1 for one that gains speed, holds a full pedal or keeps
/// its engine at the red line.
float Vehicle::AIPull() {
    if (stats.engineRPM >= Engine()->RedlineRPM())
        return 1;
    return Utility::Max(heldPedal, Utility::InverseLerp(0, pullingGain, speedGain));
}

void Vehicle::ShiftManually(float speed) {
    const bool inForwardGear = !stats.isNeutral && !stats.isReversing;
    const bool inTopGear = inForwardGear && stats.currentGear + 1 >= Transmission()->GearsCount();

    if (inputs.GearShiftUpWasPressed && !inTopGear) {
        if (stats.engineRPM >= Engine()->RedlineRPM())
            GearShiftUpEffects();
        RequestChangeGear(inForwardGear ? stats.currentGear + 1 : stats.isReversing ? neutralGear : 0);
    } else if (inputs.GearShiftDownWasPressed) {
        if (stats.currentGear > 0)
            RequestChangeGear(stats.currentGear - 1);
        else if (inputs.Direction == 1)
            RequestChangeGear(neutralGear);
        else if (!Settings()->useEngineStalling || speed < Transmission()->GetMinSpeedTarget(1, 0))
            RequestChangeGear(reverseGear);
    }
}

void Vehicle::ServeGearRequest() {
    switch (gearRequest) {
    case GearRequest::None:
        return;
    case GearRequest::Forward:
        return RequestChangeGear(0);
    case GearRequest::Neutral:
        return RequestChangeGear(neutralGear);
    case GearRequest::Reverse:
        return RequestChangeGear(reverseGear);
    case GearRequest::Up:
        return RequestChangeGear(stats.currentGear + inputs.Direction);
    case GearRequest::Down:
        return RequestChangeGear(stats.currentGear + inputs.Direction - 2);
    }
}

void Vehicle::GearShiftUpEffects() {
    const BehaviourModule& module = *Behaviour();
    if (module.IsTurbocharged())
        sfx->TurbochargerGearBlowout();
    if (module.IsSupercharged())
        sfx->SuperchargerGearBlowout();
    if (module.useExhaustEffects && host::Random::Value() < module.ExhaustFlameEmissionProbability()) {
        sfx->ExhaustPop();
        vfx->ShootExhaustFlames();
    }
}

float Vehicle::GearShiftSpeed(int gear) {
    TransmissionModule& gearbox = *Transmission();
    const float fastest = gearbox.GetShiftUpSpeed(1, gear) * Utility::Max(gearbox.Efficiency(), 0.25f);
    return fastest * Utility::InverseLerp(gearbox.GetMinSpeedTarget(1, gear) / fastest, 1.0f, gearShiftRPMFactor);
}

void Vehicle::RefreshGearShiftRPMFactor() {
    if (!Engine())
        return;

    const float maximumRPM = Engine()->MaximumRPM();
    const float multiplier = Transmission()->GearShiftTorqueMultiplier();
    if (host::Approximately(multiplier, 0)) {
        gearShiftRPMFactor = 1;
        return;
    }

    float rpm = Behaviour()->PeakTorqueRPM();
    if (!host::Approximately(multiplier, 1)) {
        const host::AnimationCurve& curve = Behaviour()->TorqueCurve();
        const float shiftTorque = Transmission()->GearShiftTorque();
        while (rpm <= maximumRPM && curve.Evaluate(rpm) > shiftTorque)
            ++rpm;
        rpm = Utility::Min(rpm, maximumRPM);
    }
    gearShiftRPMFactor = rpm / maximumRPM;
}

void Vehicle::LaunchControl() {
    const bool usable = Stability()->UseLaunchControl() && stats.isEngineRunning && !stats.isEngineStarting;
    const bool armed = stats.isLaunchControlActive != inputs.LaunchControlSwitchWasPressed;
    stats.isLaunchControlActive = usable && armed && Utility::Round(stats.averageMotorWheelsSpeed, 1) == 0 &&
                                  Utility::Round(stats.currentSpeed, 1) == 0;
}

} // namespace Trevant::Core
