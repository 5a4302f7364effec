/*
 * Derives the camera's response to the driving from the vehicle's state and writes it into the
 * shared `stats`. The job itself lasts one call, but `stats` carries the eased values on, so many
 * steps start from their own previous result. Stunts must come first, because the stunt factor
 * shapes height and distance; those in turn limit the impact offset and give the pulses their
 * room. The camera change factor runs through all of this, blending settings of the last and the
 * current camera and fading effects that are no longer wanted.
 */
#include "vehicle/camera/FollowerJobs.h"
#include "vehicle/physics/records/InputsAccess.h"
#include "vehicle/physics/records/StatsAccess.h"

#include "utilities/Utility.h"

namespace Trevant::Core {

using FollowerFeature = VehicleCamera::FollowerFeature;
using PivotFeature = VehicleCamera::PivotFeature;
using Utility::Clamp;
using Utility::Clamp01;
using Utility::Lerp;

namespace {

constexpr float stuntTopSpeed = 60;     // km/h from which a slide is no stunt
constexpr float stuntRise = 3.5244f;    // 1/s
constexpr float stuntFall = 1.618f;     // 1/s
constexpr float stuntHeight = 0.5f;     // factor
constexpr float stuntDistance = 1.618f; // factor

constexpr float heightPerHalfHeight = 1.618f;
constexpr float sidewaysSpeedShare = 0.1f; // s/m: 10 m/s of sliding gives the full tilt and the full side pulse
constexpr float wideningRate = 6.853526f;  // 1/s for nitrous; per idle speed for the speed

constexpr float shakeSize = 0.021289814f;            // m
constexpr float impactDecay = 2.617924f;             // 1/s
constexpr float impactFrequency = host::pi * 3.236f; // rad/s
constexpr float impactClearance = 0.1618f;           // m that a jolt leaves above the vehicle's origin

// Shares of the room between a follower and the vehicle's tail.
constexpr float movingOffPulse = 0.12720063f;
constexpr float reversingPulseSpeed = -0.2617924f;    // m/s at which backing up has its full effect
constexpr float fullPulseSpeed = 300;                 // km/h at which the camera has dropped back by all of the room
constexpr float gearPulsePerSpeed = 0.4045f * 0.015f; // per km/h
constexpr float slidePulse = 0.618047f;

constexpr float launchPulse = 0.5f;           // m
constexpr float pivotSidePulse = 0.38198206f; // m
constexpr float pulsePerSlip = 2;

} // namespace

void VehicleFollower::CalculationsJob::Execute() {
    Stunts();
    Dimensions();
    LookPoint();
    Tilt();
    FieldOfView();
    Shakes();
    Impact();
    Pulses();
}

// A change factor of 0 gives the last camera's value and 1 the current one's: at 0.25, values of 4
// and 8 give 5.
float VehicleFollower::CalculationsJob::Blend(float ofLastCamera, float ofCurrentCamera) const {
    return Lerp(ofLastCamera, ofCurrentCamera, stats.cameraChangeFactor);
}

// Without the feature, the quantity loses the share `cameraChangeFactor` of what is left at each
// call: at 0.25, 0.8 becomes 0.6 and then 0.45. At a factor of 1 it is 0 at once.
void VehicleFollower::CalculationsJob::SetOrFade(float& quantity, bool hasFeature, float value) const {
    quantity = hasFeature ? value : Blend(quantity, 0);
}

void VehicleFollower::CalculationsJob::Stunts() {
    // Slip counts only when its sign is opposite to that of the yaw rate: at a yaw rate of 0.8, a
    // slip of -0.6 gives 0.6 and one of 0.6 gives 0.
    const float outwards = vehicleStats.localAngularVelocity.y >= 0 ? -1.0f : 1.0f;
    const float slide = Clamp01(vehicleStats.averageMotorWheelsSmoothSidewaysSlip * outwards);
    const float slowness = 1 - Clamp01(vehicleStats.currentSpeed / stuntTopSpeed);
    const float lock = std::abs(vehicleStats.steerAngle / maximumSteerAngle);
    const float effort = vehicleStats.wheelPower / Utility::Max(enginePower, vehicleStats.rawEnginePower);
    // The factors are multiplied, so a single 0, such as straight wheels or no wheel power, means
    // no stunt.
    const float product = slide * slowness * Clamp01(vehicleStats.averageMotorWheelsSpeed) * lock * effort;
    // A steering limit or an engine power of 0 can make the product infinite or not a number. The
    // eased factor feeds on itself, so such a value would stay in it for good.
    const float stunt = host::IsFinite(product) ? product : 0;
    // The factor builds up faster than it dies away: in a frame of 0.02 s it covers about 7% of
    // the gap when rising and 3% when falling.
    const float rate = stunt > stats.currentStuntFactor ? stuntRise : stuntFall;

    const bool showsStunts = stats.currentCamera.HasFollowerFeature(FollowerFeature::StuntsShowcase);
    SetOrFade(stats.targetStuntFactor, showsStunts, stunt);
    SetOrFade(stats.currentStuntFactor, showsStunts, Lerp(stats.currentStuntFactor, stunt, deltaTime * rate));
}

void VehicleFollower::CalculationsJob::Dimensions() {
    const bool fits = options.autoSetDimensions;
    stats.autoHeight = fits ? vehicleExtents.y * heightPerHalfHeight * options.HeightMultiplier() : options.Height();
    // Goes from the idle height at rest to the driving height at the idle maximum speed. With an
    // automatic height of 2, an idle multiplier of 1.2 and a full stunt, that is 2.4 at rest, 1.7
    // halfway and 1 at that speed.
    stats.targetHeight = Lerp(stats.autoHeight * options.IdleHeightMultiplier(),
                              stats.autoHeight * Lerp(1, stuntHeight, stats.currentStuntFactor),
                              Utility::InverseLerp(0, options.IdleMaximumSpeed(), vehicleStats.currentSpeed));

    // A height of exactly 0 marks the first frame after a restart.
    const float damping = options.HeightDamping();
    // For a positive damping this is the larger of damping * upward speed and 1, so the height
    // still settles when the vehicle does not climb. A damping of 2 at 3 m/s upwards gives 6 per
    // second.
    const float rate = damping * Utility::Max(stats.vehicleLocalVelocity.y, 1 / damping);
    stats.currentHeight =
        Lerp(stats.currentHeight, stats.targetHeight, stats.currentHeight == 0 ? 1 : rate * deltaTime);

    const float distance = fits ? vehicleExtents.z * options.DistanceMultiplier() : options.Distance();
    const float trailerFactor = trailerFollowerModifier ? trailerFollowerModifier->distance : 1;
    // A distance of 6 at a stunt factor of 0.5 becomes 6 * 1.309 = 7.85, before the trailer's
    // factor.
    stats.autoDistance = distance * Lerp(1, stuntDistance, stats.currentStuntFactor) * trailerFactor;
}

void VehicleFollower::CalculationsJob::LookPoint() {
    const host::Vector3 point = Utility::Lerp(vehicleLastPivotPoint, vehiclePivotPoint, stats.cameraChangeFactor);
    const float lowness = Blend(stats.lastCamera.pivotPoint.y, stats.currentCamera.pivotPoint.y);
    // A pivot height of 1 adds nothing and one of -1 adds all of `vehicleExtents.y`; with an
    // extent of 0.8, a pivot height of 0 adds 0.4.
    const float height = Lerp(0, vehicleExtents.y, (1 - lowness) * 0.5f) + options.LookPointOffset().y;
    // The height is added after the conversion to world space, so it stays upright when the
    // vehicle rolls or pitches.
    stats.lookPoint = Utility::PointLocalToWorld(point, vehicleTransform.Position(), vehicleTransform.Rotation(),
                                                 vehicleTransform.WorldScale()) +
                      host::Vector3::up * height;
}

void VehicleFollower::CalculationsJob::Tilt() {
    const VehicleCameraAccess& last = stats.lastCamera;
    const VehicleCameraAccess& current = stats.currentCamera;
    const bool tilts = stats.HasFeature(FollowerFeature::SteeringTilt, PivotFeature::SteeringTilt);
    if (tilts)
        stats.maxTiltAngle = Blend(last.tiltAngle, current.tiltAngle);

    // The sign is blended as well, so that a change between cameras that tilt opposite ways passes
    // through level instead of flipping.
    const float sign = Blend(Utility::InvertSign(last.invertTiltAngle), Utility::InvertSign(current.invertTiltAngle));
    const float share = Clamp(sign * stats.vehicleLocalVelocity.x * sidewaysSpeedShare, -1.0f, 1.0f);
    SetOrFade(stats.tiltAngle, tilts, share * stats.maxTiltAngle);
}

void VehicleFollower::CalculationsJob::FieldOfView() {
    // Nitrous eases in over time, by about 14% of the gap in a frame of 0.02 s, while the speed
    // factor below follows the speed directly.
    SetOrFade(stats.NOSFieldOfViewFactor,
              stats.HasFeature(FollowerFeature::NOSFieldOfView, PivotFeature::NOSFieldOfView),
              Lerp(stats.NOSFieldOfViewFactor, vehicleStats.NOSBoost, deltaTime * wideningRate));
    // The rate makes this factor full early: with an idle maximum speed of 50 km/h it reaches 1 at
    // about 7.3 km/h.
    SetOrFade(stats.speedFieldOfViewFactor, stats.currentCamera.HasPivotFeature(PivotFeature::SpeedFieldOfView),
              Clamp01(vehicleStats.currentSpeed / options.IdleMaximumSpeed() * wideningRate));
}

void VehicleFollower::CalculationsJob::Shakes() {
    const VehicleCameraAccess& camera = stats.currentCamera;
    // One random vector serves all shakes of the frame, so those that share an axis move together:
    // y for speed and rough ground, x for nitrous and sideways slip, z for forward and brake slip.
    const host::Vector3 shake = randomInsideUnitSphere * shakeSize;

    const Utility::Interval& lastSpeeds = stats.lastCamera.shakeSpeedInterval;
    const float speed =
        Utility::InverseLerp(Blend(lastSpeeds.Min(), camera.shakeSpeedInterval.Min()),
                             Blend(lastSpeeds.Max(), camera.shakeSpeedInterval.Max()), vehicleStats.currentSpeed);
    // Both counts are converted before the division, as whole numbers would turn 1 wheel of 4 into
    // 0 instead of 0.25. The minimum of 1 covers a vehicle without wheels.
    const float wheelsOffRoad = static_cast<float>(vehicleStats.offRoadingMotorWheelsCount) /
                                static_cast<float>(Utility::Max(vehicleWheelsCount, 1));
    const float offRoad = vehicleStats.averageMotorWheelsSpeedAbs / options.IdleMaximumSpeed() * wheelsOffRoad;
    const float slip = vehicleStats.averageMotorWheelsForwardSlip;

    SetOrFade(stats.speedShake, stats.HasFeature(FollowerFeature::SpeedShaking, PivotFeature::SpeedShaking),
              shake.y * speed);
    SetOrFade(stats.offRoadShake, stats.HasFeature(FollowerFeature::OffRoadShaking, PivotFeature::OffRoadShaking),
              shake.y * offRoad);
    SetOrFade(stats.NOSShake, stats.HasFeature(FollowerFeature::NOSShaking, PivotFeature::NOSShaking),
              shake.x * vehicleStats.NOSBoost);
    SetOrFade(stats.forwardSlipShake, camera.HasFollowerFeature(FollowerFeature::ForwardSlipShaking),
              shake.z * Clamp01(slip));
    SetOrFade(stats.brakeSlipShake, camera.HasFollowerFeature(FollowerFeature::BrakeSlipShaking),
              shake.z * Clamp01(-slip));
    SetOrFade(stats.sidewaysSlipShake, camera.HasFollowerFeature(FollowerFeature::SidewaysSlipShaking),
              shake.x * std::abs(vehicleStats.averageMotorWheelsSidewaysSlip));
}

void VehicleFollower::CalculationsJob::Impact() {
    // A camera without impact axes takes no new jolt from here; what remains of an earlier one
    // fades with the camera change.
    if (stats.currentCamera.impactAxes == VehicleCamera::ImpactAxis::None) {
        stats.impactVelocity = Utility::Lerp(stats.impactVelocity, host::Vector2::zero, stats.cameraChangeFactor);
        stats.smoothImpactVelocity =
            Utility::Lerp(stats.smoothImpactVelocity, host::Vector2::zero, stats.cameraChangeFactor);
        return;
    }

    stats.impactVelocity = Utility::Lerp(stats.impactVelocity, host::Vector2::zero, deltaTime * impactDecay);
    // The oscillation works on a copy, so that the stored velocity decays evenly and is not
    // multiplied by a sine again in each frame.
    host::Vector2 offset = stats.impactVelocity;
    if (stats.currentCamera.impactShaking == VehicleCamera::ShakingType::Intense) {
        offset.x *= std::sin(shakingSpeed.x * time * impactFrequency);
        offset.y *= std::sin(shakingSpeed.y * time * impactFrequency);
    }
    // The lower bound depends on the height found earlier: at an automatic height of 2 m the
    // offset stops at -1.838 m.
    stats.smoothImpactVelocity = {offset.x, Utility::Max(offset.y, impactClearance - stats.autoHeight)};
}

void VehicleFollower::CalculationsJob::Pulses() {
    const VehicleCameraAccess& camera = stats.currentCamera;
    // The distance less the vehicle's extent: 6 m behind a vehicle with an extent of 2.3 m leaves
    // 3.7 m.
    const float room = stats.autoDistance - vehicleExtents.z;

    // The raw pulse starts from zero in every frame, since the effects below add to it; only
    // `smoothPulse` remembers earlier frames.
    stats.pulse = {};
    if (camera.HasFollowerFeature(FollowerFeature::SpeedPulse))
        stats.pulse.z = SpeedPulse(room);
    if (camera.HasFollowerFeature(FollowerFeature::GearPulse) && vehicleStats.isChangingGearUp &&
        vehicleInputs.Direction > 0)
        stats.pulse.z += room * gearPulsePerSpeed * vehicleStats.currentSpeed;
    if (camera.HasFollowerFeature(FollowerFeature::SidewaysSlipPulse)) {
        // A slip of 0.25 gives a slide of 0.5, which adds 0.309 of the room along z and takes 0.5
        // from x. The pull along z is the same for either side.
        const float slide = Clamp(vehicleStats.averageRearWheelsSidewaysSlip * pulsePerSlip, -1.0f, 1.0f);
        stats.pulse.z += room * slidePulse * std::abs(slide);
        stats.pulse.x -= slide;
    }
    if (camera.HasPivotFeature(PivotFeature::SteeringSidePulse))
        stats.pulse.x += Clamp(stats.vehicleLocalVelocity.x * sidewaysSpeedShare, -1.0f, 1.0f) * pivotSidePulse;

    // Seen from the side, a pull along the vehicle would only push it out of the picture.
    stats.pulseMultiplier = {1, 1, 1 - Clamp01(std::abs(stats.xOrbitAngle) / 90)};
    // Eases by the bare frame time, about 2% of the gap in 0.02 s, so a brief pulse such as a gear
    // change shows only in part.
    stats.smoothPulse = Utility::Lerp(stats.smoothPulse, host::Scale(stats.pulse, stats.pulseMultiplier), deltaTime);
}

float VehicleFollower::CalculationsJob::SpeedPulse(float room) const {
    const auto direction = static_cast<float>(vehicleInputs.Direction);
    const float speed = vehicleStats.currentSpeed;
    const float velocity = stats.vehicleLocalVelocity.z;

    // Needs a forward direction, some movement and more throttle than the speed's share of the
    // idle maximum. Full throttle at 10 of 50 km/h gives 0.8, which pulls the result down by 0.4 m
    // whatever the room.
    const float launch =
        Clamp01(direction) * Clamp01(speed) * Clamp01(vehicleInputs.RawFuel - speed / options.IdleMaximumSpeed());
    // Direction and velocity are both negative in reverse, so backing up also closes in, by at
    // most 0.033 of the room against 0.127 when driving forward.
    const float closingIn = movingOffPulse * direction * Clamp(velocity, reversingPulseSpeed, 1.0f);
    const float droppingBack = Utility::Max(velocity, 0.0f) * Utility::speedPerVelocity / fullPulseSpeed;
    return room * (closingIn - droppingBack) - launch * launchPulse;
}

} // namespace Trevant::Core
