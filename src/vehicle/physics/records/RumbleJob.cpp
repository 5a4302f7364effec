/*
 * Turns the vehicle's stats into rumble levels, leaves them in the shared inputs record and picks
 * the motor strengths from them. Execute first settles which causes may be felt. One stage then
 * writes the levels that come from the wheels (rough ground, spinning, locking) and another those
 * of speed, nitrous and sideways slip. The last stage reads these fields back, so it must run
 * after both. A cause is either graded by its strength or plainly on or off, as
 * useGamepadLevelledRumble says.
 */
#include "vehicle/physics/records/RumbleJob.h"

#include "vehicle/physics/records/BehaviourAccess.h"
#include "vehicle/physics/records/StatsAccess.h"

#include "utilities/Utility.h"

namespace Trevant::Core {

namespace {

/// What the wheels are doing to the left or right motor, each from 0 to 1.
struct WheelLevels {
    float offRoad = 0;
    float spin = 0;
    float lock = 0;
};

/// The slip of a group of wheels in one sense: spinning or locking.
struct Slip {
    int wheelsCount = 0;
    float value = 0;
    float extremum = 0;

    // Slip at the extremum counts as 0 and a slip of 1 as full: with an extremum of 0.2, a value
    // of 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5.
    float Level() const { return Utility::InverseLerp(extremum, 1.0f, value); }
    // An empty group averages 0 for both numbers, and 0 >= 0 would read as slipping, so the count
    // is tested too.
    bool IsPastExtremum() const { return wheelsCount > 0 && value >= extremum; }
};

/// The wheels down the left side, the middle or the right side.
struct Track {
    int offRoadingCount = 0;
    Slip spin;
    Slip lock;
};

float SignOrZero(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

// Spin looks at the motor wheels of the side, lock at all its wheels. The sign of the wheel speed
// makes both values independent of direction: rolling forward with a slip of -0.4 gives a lock
// value of 0.4, and so does rolling backward with +0.4. At a standstill the sign is 0 and cancels
// the slip.
Track LeftTrack(const StatsAccess& stats) {
    const float rolling = SignOrZero(stats.averageFrontLeftWheelsSpeed + stats.averageRearLeftWheelsSpeed);
    const float driving = SignOrZero(stats.averageLeftMotorWheelsSpeed);
    return {stats.offRoadingFrontLeftWheelsCount + stats.offRoadingRearLeftWheelsCount,
            {stats.motorLeftWheelsCount, driving * stats.averageMotorLeftWheelsForwardSlip,
             stats.averageMotorLeftWheelsForwardExtremumSlip},
            {stats.leftWheelsCount, rolling * -stats.averageLeftWheelsForwardSlip,
             stats.averageLeftWheelsForwardExtremumSlip}};
}

Track CenterTrack(const StatsAccess& stats) {
    const float rolling = SignOrZero(stats.averageFrontCenterWheelsSpeed + stats.averageRearCenterWheelsSpeed);
    const float driving = SignOrZero(stats.averageCenterMotorWheelsSpeed);
    return {stats.offRoadingFrontCenterWheelsCount + stats.offRoadingRearCenterWheelsCount,
            {stats.motorCenterWheelsCount, driving * stats.averageMotorCenterWheelsForwardSlip,
             stats.averageMotorCenterWheelsForwardExtremumSlip},
            {stats.centerWheelsCount, rolling * -stats.averageCenterWheelsForwardSlip,
             stats.averageCenterWheelsForwardExtremumSlip}};
}

Track RightTrack(const StatsAccess& stats) {
    const float rolling = SignOrZero(stats.averageFrontRightWheelsSpeed + stats.averageRearRightWheelsSpeed);
    const float driving = SignOrZero(stats.averageRightMotorWheelsSpeed);
    return {stats.offRoadingFrontRightWheelsCount + stats.offRoadingRearRightWheelsCount,
            {stats.motorRightWheelsCount, driving * stats.averageMotorRightWheelsForwardSlip,
             stats.averageMotorRightWheelsForwardExtremumSlip},
            {stats.rightWheelsCount, rolling * -stats.averageRightWheelsForwardSlip,
             stats.averageRightWheelsForwardExtremumSlip}};
}

// The lock group holds every wheel of the track, so its count also serves as the group size for
// rough ground. One wheel of two off the road gives 0, two of two give 1.
WheelLevels Graded(const Track& track) {
    return {WholeShare(track.offRoadingCount, track.lock.wheelsCount), track.spin.Level(), track.lock.Level()};
}

WheelLevels OnOrOff(const Track& track) {
    const auto level = [](bool on) { return on ? 1.0f : 0.0f; };
    return {level(track.offRoadingCount > 0), level(track.spin.IsPastExtremum()), level(track.lock.IsPastExtremum())};
}

WheelLevels Mean(const WheelLevels& a, const WheelLevels& b) {
    return {Utility::Average(a.offRoad, b.offRoad), Utility::Average(a.spin, b.spin), Utility::Average(a.lock, b.lock)};
}

WheelLevels Strongest(const WheelLevels& a, const WheelLevels& b) {
    return {host::Max(a.offRoad, b.offRoad), host::Max(a.spin, b.spin), host::Max(a.lock, b.lock)};
}

/// Centre wheels are felt on both sides.
WheelLevels WithCenter(const WheelLevels& side, const StatsAccess& stats, bool levelled) {
    // Without centre wheels the side must pass unchanged, as averaging it with an empty track
    // would turn 0.8 into 0.4.
    if (stats.centerWheelsCount == 0)
        return side;
    const Track center = CenterTrack(stats);
    if (!levelled)
        return Strongest(side, OnOrOff(center));
    // With centre wheels alone the side levels are empty, and averaging them in would halve what
    // the centre gives.
    const bool hasSides = stats.leftWheelsCount > 0 || stats.rightWheelsCount > 0;
    return hasSides ? Mean(side, Graded(center)) : Graded(center);
}

} // namespace

struct InputsAccess::RumbleJob::Features {
    bool speed = false;
    bool offRoad = false;
    bool nitrous = false;
    bool sidewaysSlip = false;
    bool forwardSlip = false;
    bool brakeSlip = false;
    Utility::Interval speedInterval;
};

void InputsAccess::RumbleJob::Execute() {
    const Features features = ActiveFeatures();
    const bool separateSides = useSeparateGamepadRumbleSides && inputs.usingGamepadInput;
    RumbleWheels(features, separateSides);
    RumbleBody(features);
    DriveMotors(separateSides);
}

InputsAccess::RumbleJob::Features InputsAccess::RumbleJob::ActiveFeatures() const {
    using Type = ToolkitSettings::GamepadRumbleType;
    using Mask = ToolkitSettings::GamepadRumbleMask;
    using Follower = VehicleCamera::FollowerFeature;
    using Pivot = VehicleCamera::PivotFeature;

    // Speed, rough ground and nitrous follow a shake of either the follower or the pivot camera,
    // while the three kinds of slip look at follower features alone.
    if (gamepadRumbleType == Type::FollowCamera) {
        const auto shakes = [this](Follower follower, Pivot pivot) {
            return camera.HasFollowerFeature(follower) || camera.HasPivotFeature(pivot);
        };
        return {.speed = shakes(Follower::SpeedShaking, Pivot::SpeedShaking),
                .offRoad = shakes(Follower::OffRoadShaking, Pivot::OffRoadShaking),
                .nitrous = shakes(Follower::NOSShaking, Pivot::NOSShaking),
                .sidewaysSlip = camera.HasFollowerFeature(Follower::SidewaysSlipShaking),
                .forwardSlip = camera.HasFollowerFeature(Follower::ForwardSlipShaking),
                .brakeSlip = camera.HasFollowerFeature(Follower::BrakeSlipShaking),
                .speedInterval = camera.shakeSpeedInterval};
    }
    if (gamepadRumbleType == Type::Independent) {
        const auto has = [this](Mask bit) { return host::HasFlags(gamepadRumbleMask, bit); };
        return {.speed = has(Mask::Speed),
                .offRoad = has(Mask::OffRoad),
                .nitrous = has(Mask::NOS),
                .sidewaysSlip = has(Mask::SidewaysSlip),
                .forwardSlip = has(Mask::ForwardSlip),
                .brakeSlip = has(Mask::BrakeSlip),
                .speedInterval = gamepadRumbleSpeedInterval};
    }
    // Any other type leaves every cause off, so the later stages still run and write 0 over the
    // levels of the step before.
    return {};
}

void InputsAccess::RumbleJob::RumbleWheels(const Features& features, bool separateSides) {
    const bool levelled = useGamepadLevelledRumble;
    WheelLevels left = levelled ? Graded(LeftTrack(stats)) : OnOrOff(LeftTrack(stats));
    WheelLevels right = levelled ? Graded(RightTrack(stats)) : OnOrOff(RightTrack(stats));
    if (separateSides) {
        left = WithCenter(left, stats, levelled);
        right = WithCenter(right, stats, levelled);
    } else {
        left = WithCenter(levelled ? Mean(left, right) : Strongest(left, right), stats, levelled);
        // The rough-ground level is taken afresh from all wheels, because a mean of whole shares
        // can be a half: with both left wheels of four off the road, the mean of 1 and 0 is 0.5,
        // but WholeShare(2, 4) is 0.
        if (levelled)
            left.offRoad = WholeShare(stats.offRoadingFrontWheelsCount + stats.offRoadingRearWheelsCount, wheelsCount);
        else
            left.offRoad = stats.isOffRoading ? 1 : 0;
        right = left;
    }

    // On-or-off rumble waits for idleMaximumSpeed, where the multiplier has reached 1. Levelled
    // rumble fades in instead: with a limit of 10 km/h, a speed of 5 gives 0.5.
    const bool feelsGround = features.offRoad && (levelled || stats.currentSpeed >= idleMaximumSpeed);
    inputs.offRoadRumbleMultiplier = feelsGround ? Utility::Clamp01(stats.currentSpeed / idleMaximumSpeed) : 0;
    inputs.offRoadLeftSideRumble = left.offRoad * inputs.offRoadRumbleMultiplier;
    inputs.offRoadRightSideRumble = right.offRoad * inputs.offRoadRumbleMultiplier;
    inputs.forwardSlipLeftSideRumble = features.forwardSlip ? left.spin : 0;
    inputs.forwardSlipRightSideRumble = features.forwardSlip ? right.spin : 0;
    inputs.brakeSlipLeftSideRumble = features.brakeSlip ? left.lock : 0;
    inputs.brakeSlipRightSideRumble = features.brakeSlip ? right.lock : 0;
}

void InputsAccess::RumbleJob::RumbleBody(const Features& features) {
    const auto level = [this](bool enabled, float graded, bool on) {
        return !enabled ? 0.0f : useGamepadLevelledRumble ? graded : on ? 1.0f : 0.0f;
    };

    const float lowSpeed = features.speedInterval.Min();
    // With an interval of 40 to 200 km/h, a speed of 120 gives 0.5 when levelled, and 1 when on or
    // off.
    const float speed = Utility::InverseLerp(lowSpeed, features.speedInterval.Max(), stats.currentSpeed);
    inputs.speedLeftSideRumble = level(features.speed, speed, stats.currentSpeed >= lowSpeed);
    inputs.speedRightSideRumble = inputs.speedLeftSideRumble;

    // Nitrous without any boost would divide by zero, so it counts as 0.
    const float boost = behaviour.NOSBoost != 0 ? stats.NOSBoost / behaviour.NOSBoost : 0;
    inputs.nosRumble = level(features.nitrous, boost, stats.isNOSActive);

    // Absolute values are taken before averaging, or front and rear slipping in opposite
    // directions would cancel out: 0.3 and -0.3 give 0.3 here, not 0.
    const float slide =
        Utility::Average(std::abs(stats.averageFrontWheelsSidewaysSlip), std::abs(stats.averageRearWheelsSidewaysSlip));
    const float gripLimit = Utility::Average(std::abs(stats.averageFrontWheelsSidewaysExtremumSlip),
                                             std::abs(stats.averageRearWheelsSidewaysExtremumSlip));
    inputs.sidewaysSlipSideRumble = level(features.sidewaysSlip, slide, slide >= gripLimit);
}

// The strongest cause sets the motor, not the sum: 0.4 from speed and 0.7 from nitrous give 0.7.
// Nitrous and sideways slip have one level each, which goes to both sides.
void InputsAccess::RumbleJob::DriveMotors(bool separateSides) {
    const float left =
        Utility::Max(inputs.offRoadLeftSideRumble, inputs.speedLeftSideRumble, inputs.nosRumble,
                     inputs.sidewaysSlipSideRumble, inputs.forwardSlipLeftSideRumble, inputs.brakeSlipLeftSideRumble);
    if (separateSides) {
        inputs.gamepadLeftSideRumble = left;
        inputs.gamepadRightSideRumble = Utility::Max(
            inputs.offRoadRightSideRumble, inputs.speedRightSideRumble, inputs.nosRumble, inputs.sidewaysSlipSideRumble,
            inputs.forwardSlipRightSideRumble, inputs.brakeSlipRightSideRumble);
        inputs.mobileRumble = 0;
    } else {
        // RumbleWheels has made both sides equal in this case, so left stands for the two. Touch
        // input silences the gamepad, while mobileRumble gets the level whichever input is in use.
        inputs.gamepadLeftSideRumble = inputs.usingMobileInput ? 0 : left;
        inputs.gamepadRightSideRumble = inputs.gamepadLeftSideRumble;
        inputs.mobileRumble = left;
    }
}

} // namespace Trevant::Core
