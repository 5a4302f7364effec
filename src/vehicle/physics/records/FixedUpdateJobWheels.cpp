/*
 * Reduces the per-wheel states to the grouped sums, means and counts that the rest of the step
 * works from. Each wheel is measured once and added to the overlapping groups it belongs to, by
 * axle, side, drive and steering. When the loop is done, the Store functions divide the sums by
 * the wheel counts held in the state record and write the means back there. Those counts are read
 * and not computed here, so they must match the wheels passed in.
 */
#include "vehicle/physics/records/FixedUpdateJob.h"

#include "vehicle/core/VehicleUtilityExtensions.h"
#include "vehicle/physics/wheel/WheelAccess.h"
#include "vehicle/physics/wheel/WheelStatsAccess.h"

#include "utilities/Utility.h"

#include "host/system/Errors.h"

namespace Trevant::Core {

namespace {

/// What is averaged over a group of wheels: one wheel's values, or their sum, or their mean.
struct Figures {
    host::Vector3 hitPoint;
    host::Vector3 forwardDir;
    float forwardStiffness = 0;
    float sidewaysStiffness = 0;
    // Multiplied per wheel before averaging, which differs from multiplying the means: stiffnesses
    // of 1 and 2 on both axes give 2.5 rather than 2.25.
    float stiffnessProduct = 0;
    float forwardFriction = 0;
    float forwardExtremumSlip = 0;
    float forwardSlip = 0;
    float sidewaysExtremumSlip = 0;
    float sidewaysSlip = 0;
    float speed = 0;
    float rpm = 0;
    // Taken from the wheel's settings, while currentRadius comes from its state in this step.
    // StoreTotals uses the first, the corners and motor wheels the second.
    float radius = 0;
    float currentRadius = 0;
    float motorTorque = 0;
    float brakeTorque = 0;
};

// Gathers one wheel's values from two sources: the settings in WheelAccess and the state of this
// step. The forward friction curve is the one currently in effect, whereas the sideways extremum
// comes from the settings.
Figures Measure(const WheelAccess& wheel, const WheelStatsAccess& state) {
    const auto& forwardCurve = state.currentWheelColliderForwardFriction;
    // Converted to local space before summing, so that the mean does not depend on where the
    // vehicle stands in the world.
    return {.hitPoint = Utility::PointWorldToLocal(state.hitPoint, state.position, state.rotation, state.scale),
            .forwardDir = state.forwardDir,
            .forwardStiffness = state.forwardFrictionStiffness,
            .sidewaysStiffness = state.sidewaysFrictionStiffness,
            .stiffnessProduct = state.forwardFrictionStiffness * state.sidewaysFrictionStiffness,
            .forwardFriction =
                Utilities::VehicleUtilityExtensions::ApproximateEvaluation(forwardCurve, std::abs(state.forwardSlip)),
            .forwardExtremumSlip = forwardCurve.extremumSlip,
            .forwardSlip = state.forwardSlip,
            .sidewaysExtremumSlip = wheel.wheelColliderSidewaysFriction.extremumSlip,
            .sidewaysSlip = state.sidewaysSlip,
            .speed = state.speed,
            .rpm = state.rpm,
            .radius = wheel.radius,
            .currentRadius = state.currentRadius,
            .motorTorque = state.motorTorque,
            .brakeTorque = state.brakeTorque};
}

// Keeps running sums and leaves the division to Mean, so wheels can be added in any order. The two
// counters are never averaged.
struct Group {
    Figures sum;
    int grounded = 0;
    int offRoading = 0;

    void Add(const Figures& wheel, const WheelStatsAccess& state) {
        // A field added to Figures needs a line here and in Mean, or it stays at its default in
        // the results.
        sum.hitPoint += wheel.hitPoint;
        sum.forwardDir += wheel.forwardDir;
        sum.forwardStiffness += wheel.forwardStiffness;
        sum.sidewaysStiffness += wheel.sidewaysStiffness;
        sum.stiffnessProduct += wheel.stiffnessProduct;
        sum.forwardFriction += wheel.forwardFriction;
        sum.forwardExtremumSlip += wheel.forwardExtremumSlip;
        sum.forwardSlip += wheel.forwardSlip;
        sum.sidewaysExtremumSlip += wheel.sidewaysExtremumSlip;
        sum.sidewaysSlip += wheel.sidewaysSlip;
        sum.speed += wheel.speed;
        sum.rpm += wheel.rpm;
        sum.radius += wheel.radius;
        sum.currentRadius += wheel.currentRadius;
        sum.motorTorque += wheel.motorTorque;
        sum.brakeTorque += wheel.brakeTorque;
        // The flags count as 0 or 1, so these are numbers of wheels.
        grounded += state.isGrounded;
        offRoading += state.isOffRoading;
    }

    // The size comes from the caller, because the group does not count its members. Below 2 the
    // sum is returned as it is: for one wheel it already is the mean, and for an empty group it
    // avoids dividing by 0.
    Figures Mean(int size) const {
        if (size < 2)
            return sum;
        const auto count = static_cast<float>(size);
        // The values are matched by position, so their order must follow the declaration of
        // Figures. Swapping two floats would compile without complaint.
        return {sum.hitPoint / count,
                sum.forwardDir / count,
                sum.forwardStiffness / count,
                sum.sidewaysStiffness / count,
                sum.stiffnessProduct / count,
                sum.forwardFriction / count,
                sum.forwardExtremumSlip / count,
                sum.forwardSlip / count,
                sum.sidewaysExtremumSlip / count,
                sum.sidewaysSlip / count,
                sum.speed / count,
                sum.rpm / count,
                sum.radius / count,
                sum.currentRadius / count,
                sum.motorTorque / count,
                sum.brakeTorque / count};
    }
};

/// The same kind of group down the left side, the middle and the right side.
struct Across {
    Group left;
    Group center;
    Group right;

    // Any wheel that is neither left nor right falls into the centre group.
    Group& Of(const WheelAccess& wheel) { return wheel.IsLeftWheel() ? left : wheel.IsRightWheel() ? right : center; }
};

// The groups overlap on purpose: a front left wheel that steers and drives is added to all, front,
// steer and motor, and to the left group of sides, frontSides and motorSides.
struct Groups {
    Group all, front, rear, motor, nonMotor, steer, nonSteer;
    Across sides, frontSides, rearSides, motorSides;

    void Add(const WheelAccess& wheel, const WheelStatsAccess& state) {
        // Measured once and reused, since the friction curve and the hit point would otherwise be
        // worked out again for each group.
        const Figures figures = Measure(wheel, state);
        all.Add(figures, state);
        sides.Of(wheel).Add(figures, state);
        (wheel.IsFrontWheel() ? front : rear).Add(figures, state);
        (wheel.IsFrontWheel() ? frontSides : rearSides).Of(wheel).Add(figures, state);
        (wheel.isSteerWheel ? steer : nonSteer).Add(figures, state);
        (wheel.isMotorWheel ? motor : nonMotor).Add(figures, state);
        // Only motor wheels are split by side here; non-motor wheels have no such split.
        if (wheel.isMotorWheel)
            motorSides.Of(wheel).Add(figures, state);
    }
};

// Copies the counters as whole numbers of wheels. They need no division, so no group sizes are
// involved.
void StoreCounts(const Groups& groups, StatsAccess& stats) {
    stats.groundedWheelsCount = groups.all.grounded;
    stats.groundedFrontWheelsCount = groups.front.grounded;
    stats.groundedFrontLeftWheelsCount = groups.frontSides.left.grounded;
    stats.groundedFrontCenterWheelsCount = groups.frontSides.center.grounded;
    stats.groundedFrontRightWheelsCount = groups.frontSides.right.grounded;
    stats.groundedRearWheelsCount = groups.rear.grounded;
    stats.groundedRearLeftWheelsCount = groups.rearSides.left.grounded;
    stats.groundedRearCenterWheelsCount = groups.rearSides.center.grounded;
    stats.groundedRearRightWheelsCount = groups.rearSides.right.grounded;
    stats.groundedSteerWheelsCount = groups.steer.grounded;
    stats.groundedNonSteerWheelsCount = groups.nonSteer.grounded;
    stats.groundedMotorWheelsCount = groups.motor.grounded;

    stats.offRoadingWheelsCount = groups.all.offRoading;
    stats.offRoadingFrontWheelsCount = groups.front.offRoading;
    stats.offRoadingFrontLeftWheelsCount = groups.frontSides.left.offRoading;
    stats.offRoadingFrontCenterWheelsCount = groups.frontSides.center.offRoading;
    stats.offRoadingFrontRightWheelsCount = groups.frontSides.right.offRoading;
    stats.offRoadingRearWheelsCount = groups.rear.offRoading;
    stats.offRoadingRearLeftWheelsCount = groups.rearSides.left.offRoading;
    stats.offRoadingRearCenterWheelsCount = groups.rearSides.center.offRoading;
    stats.offRoadingRearRightWheelsCount = groups.rearSides.right.offRoading;
    stats.offRoadingMotorWheelsCount = groups.motor.offRoading;
}

// Writes hit point, radius and speed for each of the six positions. A position without wheels gets
// zeros, because its sums were never added to.
void StoreCorners(const Groups& groups, StatsAccess& stats) {
    const auto store = [](const Figures& mean, host::Vector3& hitPoint, float& radius, float& speed, float& speedAbs) {
        hitPoint = mean.hitPoint;
        radius = mean.currentRadius;
        speed = mean.speed;
        // The absolute value of the mean, not the mean of absolute values: two wheels at 10 and
        // -10 give 0.
        speedAbs = std::abs(mean.speed);
    };
    store(groups.frontSides.left.Mean(stats.frontLeftWheelsCount), stats.averageFrontLeftWheelsHitPoint,
          stats.averageFrontLeftWheelsRadius, stats.averageFrontLeftWheelsSpeed, stats.averageFrontLeftWheelsSpeedAbs);
    store(groups.frontSides.center.Mean(stats.frontCenterWheelsCount), stats.averageFrontCenterWheelsHitPoint,
          stats.averageFrontCenterWheelsRadius, stats.averageFrontCenterWheelsSpeed,
          stats.averageFrontCenterWheelsSpeedAbs);
    store(groups.frontSides.right.Mean(stats.frontRightWheelsCount), stats.averageFrontRightWheelsHitPoint,
          stats.averageFrontRightWheelsRadius, stats.averageFrontRightWheelsSpeed,
          stats.averageFrontRightWheelsSpeedAbs);
    store(groups.rearSides.left.Mean(stats.rearLeftWheelsCount), stats.averageRearLeftWheelsHitPoint,
          stats.averageRearLeftWheelsRadius, stats.averageRearLeftWheelsSpeed, stats.averageRearLeftWheelsSpeedAbs);
    store(groups.rearSides.center.Mean(stats.rearCenterWheelsCount), stats.averageRearCenterWheelsHitPoint,
          stats.averageRearCenterWheelsRadius, stats.averageRearCenterWheelsSpeed,
          stats.averageRearCenterWheelsSpeedAbs);
    store(groups.rearSides.right.Mean(stats.rearRightWheelsCount), stats.averageRearRightWheelsHitPoint,
          stats.averageRearRightWheelsRadius, stats.averageRearRightWheelsSpeed, stats.averageRearRightWheelsSpeedAbs);
}

// Takes its targets as four float references in the order extremum, slip, extremum, slip. The
// compiler cannot tell them apart, so each call has to keep that order.
void StoreSlips(const Figures& mean, float& forwardExtremum, float& forward, float& sidewaysExtremum, float& sideways) {
    forwardExtremum = mean.forwardExtremumSlip;
    forward = mean.forwardSlip;
    sidewaysExtremum = mean.sidewaysExtremumSlip;
    sideways = mean.sidewaysSlip;
}

// Stores slips and stiffnesses per axle. SmoothSlips later reads the front sideways slip and both
// rear slips from here.
void StoreAxles(const Groups& groups, StatsAccess& stats) {
    const Figures front = groups.front.Mean(stats.frontWheelsCount);
    StoreSlips(front, stats.averageFrontWheelsForwardExtremumSlip, stats.averageFrontWheelsForwardSlip,
               stats.averageFrontWheelsSidewaysExtremumSlip, stats.averageFrontWheelsSidewaysSlip);
    stats.averageFrontWheelsForwardFrictionStiffness = front.forwardStiffness;
    stats.averageFrontWheelsSidewaysFrictionStiffness = front.sidewaysStiffness;

    const Figures rear = groups.rear.Mean(stats.rearWheelsCount);
    StoreSlips(rear, stats.averageRearWheelsForwardExtremumSlip, stats.averageRearWheelsForwardSlip,
               stats.averageRearWheelsSidewaysExtremumSlip, stats.averageRearWheelsSidewaysSlip);
    stats.averageRearWheelsForwardFrictionStiffness = rear.forwardStiffness;
    stats.averageRearWheelsSidewaysFrictionStiffness = rear.sidewaysStiffness;

    // Weighs the axles equally, however many wheels they have. Two front wheels at 1 and four rear
    // wheels at 2 give 1.5, where a mean over the wheels would be 1.67.
    stats.averageWheelsForwardFrictionStiffness = Utility::Average(front.forwardStiffness, rear.forwardStiffness);
}

// Left, centre and right take in the wheels of both axles, driven or not.
void StoreSides(const Groups& groups, StatsAccess& stats) {
    StoreSlips(groups.sides.left.Mean(stats.leftWheelsCount), stats.averageLeftWheelsForwardExtremumSlip,
               stats.averageLeftWheelsForwardSlip, stats.averageLeftWheelsSidewaysExtremumSlip,
               stats.averageLeftWheelsSidewaysSlip);
    StoreSlips(groups.sides.center.Mean(stats.centerWheelsCount), stats.averageCenterWheelsForwardExtremumSlip,
               stats.averageCenterWheelsForwardSlip, stats.averageCenterWheelsSidewaysExtremumSlip,
               stats.averageCenterWheelsSidewaysSlip);
    StoreSlips(groups.sides.right.Mean(stats.rightWheelsCount), stats.averageRightWheelsForwardExtremumSlip,
               stats.averageRightWheelsForwardSlip, stats.averageRightWheelsSidewaysExtremumSlip,
               stats.averageRightWheelsSidewaysSlip);
}

// Supplies most of what the gear and engine stages know about the wheels. The per-side values come
// first, because the overall forward slip is computed from two of them.
void StoreMotorWheels(const Groups& groups, StatsAccess& stats) {
    const auto storeSide = [](const Figures& mean, float& extremumSlip, float& slip, float& speed, float& speedAbs) {
        extremumSlip = mean.forwardExtremumSlip;
        slip = mean.forwardSlip;
        speed = mean.speed;
        speedAbs = std::abs(mean.speed);
    };
    storeSide(groups.motorSides.left.Mean(stats.motorLeftWheelsCount), stats.averageMotorLeftWheelsForwardExtremumSlip,
              stats.averageMotorLeftWheelsForwardSlip, stats.averageLeftMotorWheelsSpeed,
              stats.averageLeftMotorWheelsSpeedAbs);
    storeSide(groups.motorSides.center.Mean(stats.motorCenterWheelsCount),
              stats.averageMotorCenterWheelsForwardExtremumSlip, stats.averageMotorCenterWheelsForwardSlip,
              stats.averageCenterMotorWheelsSpeed, stats.averageCenterMotorWheelsSpeedAbs);
    storeSide(groups.motorSides.right.Mean(stats.motorRightWheelsCount),
              stats.averageMotorRightWheelsForwardExtremumSlip, stats.averageMotorRightWheelsForwardSlip,
              stats.averageRightMotorWheelsSpeed, stats.averageRightMotorWheelsSpeedAbs);
    // Built from the left and right means alone, so centre wheels do not count and each side
    // weighs the same. Slips of 0.2 and 0.4 give 0.3.
    stats.averageMotorWheelsForwardSlip =
        Utility::Average(stats.averageMotorLeftWheelsForwardSlip, stats.averageMotorRightWheelsForwardSlip);

    const Figures motor = groups.motor.Mean(stats.motorWheelsCount);
    stats.averageMotorWheelsSidewaysSlip = motor.sidewaysSlip;
    // Both forms are needed: the signed speed is multiplied by the driving direction in
    // FollowWheels and Stalls, while RaiseFlags compares the absolute one with the gear targets.
    stats.averageMotorWheelsSpeed = motor.speed;
    stats.averageMotorWheelsSpeedAbs = std::abs(motor.speed);
    stats.averageMotorWheelsRPM = motor.rpm;
    stats.averageMotorWheelsRPMAbs = std::abs(motor.rpm);
    stats.averageMotorWheelsRadius = motor.currentRadius;
    stats.averageMotorWheelsFrictionStiffnessSqr = motor.stiffnessProduct;
    // A mean per motor wheel, not a total. Execute turns it into wheelPower.
    stats.wheelTorque = motor.motorTorque;

    stats.averageNonMotorWheelsSpeed = groups.nonMotor.Mean(stats.nonMotorWheelsCount).speed;
    stats.averageNonMotorWheelsSpeedAbs = std::abs(stats.averageNonMotorWheelsSpeed);
}

void StoreSteerWheels(const Groups& groups, StatsAccess& stats) {
    const Figures steer = groups.steer.Mean(stats.steerWheelsCount);
    // The mean of the direction vectors is not normalised again, so it gets shorter as the steered
    // wheels point further apart.
    stats.averageSteerWheelsForwardDirection = steer.forwardDir;
    stats.averageSteerWheelsSidewaysSlip = steer.sidewaysSlip;
    stats.averageNonSteerWheelsSidewaysSlip = groups.nonSteer.Mean(stats.nonSteerWheelsCount).sidewaysSlip;
}

// Works on all wheels, with the number of states as the size instead of a count from the record.
void StoreTotals(const Group& all, int wheelsCount, StatsAccess& stats) {
    const Figures mean = all.Mean(wheelsCount);
    stats.averageWheelsForwardFriction = mean.forwardFriction;
    stats.averageWheelsRadius = mean.radius;
    stats.averageWheelsBrakeTorque = mean.brakeTorque;

    stats.isGrounded = all.grounded > 0;
    // With no wheels at all, 0 == 0 makes both "fully" flags true while isGrounded and
    // isOffRoading stay false.
    stats.isFullyGrounded = all.grounded == wheelsCount;
    stats.isOffRoading = all.offRoading > 0;
    stats.isFullyOffRoading = all.offRoading == wheelsCount;
}

} // namespace

// Requires both spans to be in the same order, as one index pairs a wheel's settings with its
// state.
void StatsAccess::FixedUpdateJob::SumUpWheels() {
    Groups groups;
    for (std::size_t i = 0; i < wheelStats.size(); ++i) {
        const WheelStatsAccess& state = wheelStats[i];
        groups.Add(host::At(wheelsAccess, i), state);
        // Only wheels in contact vote for a ground, and FindGround later picks the one with the
        // most votes. The counters are added to and not cleared here.
        if (state.isGrounded)
            ++host::At(groundsAppearance, state.clampedCurrentGroundIndex);
    }

    // The Store functions run after the loop, since a mean taken earlier would miss wheels. None
    // reads what another has written, so their order among themselves is free.
    StoreCounts(groups, stats);
    StoreCorners(groups, stats);
    StoreAxles(groups, stats);
    StoreSides(groups, stats);
    StoreMotorWheels(groups, stats);
    StoreSteerWheels(groups, stats);
    StoreTotals(groups.all, static_cast<int>(wheelStats.size()), stats);
}

} // namespace Trevant::Core
