/*
 * Sorts a vehicle's wheels into groups and derives from them the mean positions, wheelbase,
 * tracks, balance and drive layout. The constructor makes three passes whose order matters:
 * measuring divides by the sizes of the groups that sorting filled, and judging the axles reads
 * the same groups. Sorting takes wheels that have a model, while the other two passes take wheels
 * that have an instance. Lists, sums and counts are added to and never cleared, so a refresh needs
 * a new object rather than a second run.
 */
#include "vehicle/physics/WheelGroups.h"

#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "utilities/Utility.h"

#include "host/scene/Transform.h"

namespace Trevant::Core {

namespace {

// Returns a reference, so that the caller can push into the chosen list or add to the chosen sum
// in place. A wheel that is neither left nor right counts as centre.
template <typename T>
T& BySide(const WheelModule& wheel, T& left, T& center, T& right) {
    return wheel.IsLeftWheel() ? left : wheel.IsRightWheel() ? right : center;
}

// Serves both drive and steering: front and rear give AWD, front alone FWD, rear alone RWD and
// neither None.
Train TrainOf(bool front, bool rear) {
    if (front)
        return rear ? Train::AWD : Train::FWD;
    return rear ? Train::RWD : Train::None;
}

// Zero is even, so an axle without wheels of a role counts as balanced for that role.
bool IsEven(int count) {
    return count % 2 == 0;
}

} // namespace

// The flag tells a worked-out set from one made by the default constructor, even if the vehicle
// has no wheels.
WheelGroups::WheelGroups(const WheelList& wheels, const host::Transform& vehicle) : isBuilt(true) {
    Classify(wheels);
    Measure(wheels, vehicle);
    JudgeAxles(wheels);
}

// A wheel with a model lands in one list of each split: steered or not, driven or not, its side,
// its end, and its side within that end. Driven wheels are also sorted by side.
void WheelGroups::Classify(const WheelList& wheels) {
    for (const auto& wheel : wheels) {
        if (!wheel || !wheel->Model())
            continue;

        (wheel->IsSteerWheel() ? steerWheels : nonSteerWheels).push_back(wheel);
        (wheel->IsMotorWheel() ? motorWheels : nonMotorWheels).push_back(wheel);
        if (wheel->IsMotorWheel())
            BySide(*wheel, motorLeftWheels, motorCenterWheels, motorRightWheels).push_back(wheel);

        BySide(*wheel, leftWheels, centerWheels, rightWheels).push_back(wheel);
        if (wheel->IsFrontWheel()) {
            frontWheels.push_back(wheel);
            BySide(*wheel, frontLeftWheels, frontCenterWheels, frontRightWheels).push_back(wheel);
        } else {
            rearWheels.push_back(wheel);
            BySide(*wheel, rearLeftWheels, rearCenterWheels, rearRightWheels).push_back(wheel);
        }
    }
}

// The position fields first serve as running sums and are then divided in place, so they hold no
// usable mean before the second half.
void WheelGroups::Measure(const WheelList& wheels, const host::Transform& vehicle) {
    for (const auto& wheel : wheels) {
        if (!wheel || !wheel->Instance)
            continue;

        // Taken in the vehicle's own space, so that the results do not depend on where it stands
        // or which way it faces.
        const host::Vector3 position = vehicle.InverseTransformPoint(wheel->Instance->Transform().Position());
        wheelsLocalPosition += position;
        BySide(*wheel, leftWheelsLocalPosition, centerWheelsLocalPosition, rightWheelsLocalPosition) += position;
        if (wheel->IsFrontWheel()) {
            frontWheelsLocalPosition += position;
            BySide(*wheel, frontLeftWheelsLocalPosition, frontCenterWheelsLocalPosition,
                   frontRightWheelsLocalPosition) += position;
        } else {
            rearWheelsLocalPosition += position;
            BySide(*wheel, rearLeftWheelsLocalPosition, rearCenterWheelsLocalPosition, rearRightWheelsLocalPosition) +=
                position;
        }
    }

    // The divisor is the group's size from sorting, so the means rely on each wheel having both a
    // model and an instance.
    const auto average = [](host::Vector3& sum, const WheelList& group) {
        sum = Utility::Divide(sum, static_cast<float>(group.size()));
    };
    average(wheelsLocalPosition, wheels);
    average(frontWheelsLocalPosition, frontWheels);
    average(frontLeftWheelsLocalPosition, frontLeftWheels);
    average(frontCenterWheelsLocalPosition, frontCenterWheels);
    average(frontRightWheelsLocalPosition, frontRightWheels);
    average(rearWheelsLocalPosition, rearWheels);
    average(rearLeftWheelsLocalPosition, rearLeftWheels);
    average(rearCenterWheelsLocalPosition, rearCenterWheels);
    average(rearRightWheelsLocalPosition, rearRightWheels);
    average(leftWheelsLocalPosition, leftWheels);
    average(centerWheelsLocalPosition, centerWheels);
    average(rightWheelsLocalPosition, rightWheels);

    // Distances between the means, so with the front at z 1.4 and the rear at -1.3, otherwise
    // level, the wheelbase is 2.7. The steering code uses it together with the rear track.
    wheelBase = Utility::Distance(frontWheelsLocalPosition, rearWheelsLocalPosition);
    frontTrack = Utility::Distance(frontLeftWheelsLocalPosition, frontRightWheelsLocalPosition);
    rearTrack = Utility::Distance(rearLeftWheelsLocalPosition, rearRightWheelsLocalPosition);
}

void WheelGroups::JudgeAxles(const WheelList& wheels) {
    for (const auto& wheel : wheels) {
        if (!wheel || !wheel->Instance)
            continue;

        const bool front = wheel->IsFrontWheel();
        const bool center = !wheel->IsLeftWheel() && !wheel->IsRightWheel();
        if (wheel->IsSteerWheel()) {
            // The centre count is a part of the full count: the flag adds one for a centre wheel
            // and nothing for the others.
            ++(front ? frontSteerWheelsCount : rearSteerWheelsCount);
            (front ? frontCenterSteerWheelsCount : rearCenterSteerWheelsCount) += center;
        }
        if (wheel->IsMotorWheel()) {
            ++(front ? frontMotorWheelsCount : rearMotorWheelsCount);
            (front ? frontCenterMotorWheelsCount : rearCenterMotorWheelsCount) += center;
        }
    }

    canFrontSteer = frontSteerWheelsCount > 0;
    canFrontMotor = frontMotorWheelsCount > 0;
    canRearSteer = rearSteerWheelsCount > 0;
    canRearMotor = rearMotorWheelsCount > 0;
    hasFrontWheels = !frontWheels.empty();
    hasRearWheels = !rearWheels.empty();

    // Centre wheels are taken out first, so a single steered wheel in the middle gives 1 - 1 = 0
    // and passes. Only parity is tested here; left is compared with right for the whole vehicle
    // below.
    isFrontMotorAxleBalanced = IsEven(frontMotorWheelsCount - frontCenterMotorWheelsCount);
    isFrontSteerAxleBalanced = IsEven(frontSteerWheelsCount - frontCenterSteerWheelsCount);
    isRearMotorAxleBalanced = IsEven(rearMotorWheelsCount - rearCenterMotorWheelsCount);
    isRearSteerAxleBalanced = IsEven(rearSteerWheelsCount - rearCenterSteerWheelsCount);
    isVerticalAxleBalanced = leftWheels.size() == rightWheels.size();
    isAllBalanced = isFrontMotorAxleBalanced && isFrontSteerAxleBalanced && isRearMotorAxleBalanced &&
                    isRearSteerAxleBalanced && isVerticalAxleBalanced;

    drivetrain = TrainOf(canFrontMotor, canRearMotor);
    steertrain = TrainOf(canFrontSteer, canRearSteer);
}

} // namespace Trevant::Core
