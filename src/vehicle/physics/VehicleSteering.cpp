// From the driver's steering to the angle of each wheel.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/SteeringModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "utilities/Utility.h"

namespace Trevant::Core {

// Eases the aid towards the sideways slip of the rear wheels. The step is a share of the remaining
// gap: a fixed step of 0.02 s and a damping of 5 close a tenth of it. When the aid is off it drops
// to zero at once, so that no old help lingers.
void Vehicle::CounterSteer() {
    if (!Stability()->UseCounterSteer()) {
        stats.counterSteerHelper = 0;
        return;
    }
    const ToolkitSettings& settings = *Settings();
    stats.counterSteerHelper =
        Utility::Lerp(stats.counterSteerHelper, stats.averageRearWheelsSidewaysSlip * settings.counterSteerIntensity,
                      host::Time::FixedDeltaTime() * settings.counterSteerDamping);
}

// Mixes the driver's angle with the aid. With an angle of 20, help of 0.5, a maximum of 40 and the
// steering wheel at 0.5, priority 0 gives 10 + 10 = 20, priority 1 gives 10 + 20 = 30, and other
// values give 20 + 10 = 30.
float Vehicle::ApplyCounterSteerHelper(float angle) {
    const int priority = isAIActive ? 1 : Settings()->counterSteerPriority;
    const float help = stats.counterSteerHelper;
    // The higher the aid's priority, the more the driver's angle yields to it, and the less it yields to the driver.
    const float driverShare = priority == 0 || priority == 1 ? 1 - std::abs(help) : 1;
    const float aidShare = priority == 1 ? 1 : 1 - std::abs(steeringWheel);
    return angle * driverShare + help * Steering()->MaximumSteerAngle() * aidShare;
}

void Vehicle::Steer() {
    const SteeringModule& module = *Steering();
    const float limit = module.MaximumSteerAngle();
    // Zero at rest and 1 at the low-angle speed. Unclamped it goes on growing, so 180 against 120
    // gives 1.5 and the angle falls below the module's minimum.
    const float speedShare = Utility::Min(Utility::Max(stats.currentSpeed / module.LowSteerAngleSpeed(), 0.0f),
                                          module.clampSteerAngle ? 1 : host::infinity);
    const bool allWheelsSteer = module.UseDynamicSteering();
    const bool counterSteers = !isAI && Settings()->counterSteerType != CounterSteerType::VisualsOnly;

    // The steering wheel moves first, since every angle below is worked out from its new position.
    MoveSteeringWheel();
    stats.rawSteerAngle = steeringWheel * limit;
    stats.maximumSteerAngle = 0;

    for (const auto& wheel : wheels) {
        if (!allWheelsSteer && !wheel->IsSteerWheel())
            continue;

        const float fullLock = BaseSteerAngle(*wheel, speedShare);
        stats.maximumSteerAngle = Utility::Max(stats.maximumSteerAngle, fullLock);

        // This is a member, so after the loop it holds the angle of the last wheel handled, before
        // clamping.
        steerAngle = fullLock * steeringWheel;
        if (!wheel->IsSteerWheel())
            steerAngle *= module.DynamicSteeringIntensity();
        if (counterSteers)
            steerAngle = ApplyCounterSteerHelper(steerAngle);
        // Mirrored after the aid is mixed in, so that the help turns round along with the driver's
        // share.
        if (!wheel->IsFrontWheel() && module.invertRearSteer)
            steerAngle = -steerAngle;
        // Strong slip can ask for too much: with the steering wheel centred, help of 1.5 and a
        // limit of 40 would give 60.
        wheel->Instance->steerAngle = Utility::Clamp(steerAngle, -limit, limit);
    }
    // The reported angle comes from the widest full lock among the steered wheels and leaves the
    // counter-steer aid out.
    stats.steerAngle = stats.maximumSteerAngle * steeringWheel;
}

void Vehicle::MoveSteeringWheel() {
    const ToolkitSettings& settings = *Settings();
    const float wanted = inputs.SteeringWheel;
    const bool sameSide = host::Sign(wanted) == host::Sign(steeringWheel);
    // The further the wheel has to come back towards the centre, the nearer the rate gets to the
    // release rate. Going from 0.8 to 0.3 gives 0.5, halfway between the two; changing sides gives
    // 1.
    const float release = sameSide ? std::abs(steeringWheel) - std::abs(wanted) : 1;
    const float rate =
        Utility::Lerp(settings.steerIntensity, settings.steerReleaseIntensity, release) * host::Time::FixedDeltaTime();

    // AI input is taken as it is, without smoothing.
    switch (isAI ? SteeringInterpolation::Instant : settings.steeringInterpolation) {
    case SteeringInterpolation::Linear:
        steeringWheel = host::MoveTowards(steeringWheel, wanted, rate);
        break;
    case SteeringInterpolation::Exponential:
        steeringWheel = Utility::Lerp(steeringWheel, wanted, rate);
        break;
    default:
        steeringWheel = wanted;
    }
}

/// The wheel's angle at full lock and the present speed.
float Vehicle::BaseSteerAngle(const WheelModule& wheel, float speedShare) {
    const SteeringModule& module = *Steering();
    const SteerMethod method = module.Method();
    float atRest = module.MaximumSteerAngle();
    // The simple method returns full lock at any speed.
    if (method == SteerMethod::Simple)
        return atRest;

    if (method == SteerMethod::Ackermann) {
        // The turning circle is drawn so that the inner wheel stands at 45 degrees, which is then scaled to full lock.
        const float halfTrack = groups.rearTrack * 0.5f;
        // For a wheelbase of 2.7 and a rear track of 1.6 the radius is 3.5. The inner wheel gets
        // atan(2.7 / 2.7) = 45 degrees and the outer atan(2.7 / 4.3), about 32, so a full lock of
        // 40 becomes 40 and about 28.5.
        const float turnRadius = std::abs(groups.wheelBase) + halfTrack;
        // 1 for the wheel on the inside of the turn, -1 for the outside and 0 for a centre wheel.
        // The side follows the raw input, not the eased steering wheel.
        const int inwards =
            (wheel.IsRightWheel() - wheel.IsLeftWheel()) * Utility::InvertSign(inputs.SteeringWheel < 0);
        const float ackermannSteerAngle =
            std::atan(groups.wheelBase / (turnRadius - halfTrack * inwards)) * host::radiansToDegrees;
        atRest *= ackermannSteerAngle / 45;
    }
    // The floor of one degree keeps some steering at speed, also where an unclamped share would
    // take the angle below zero.
    return Utility::Max(Utility::LerpUnclamped(atRest, module.MinimumSteerAngle(), speedShare), 1.0f);
}

} // namespace Trevant::Core
