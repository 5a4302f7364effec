#pragma once

#include "vehicle/physics/VehicleEnums.h"

#include "host/math/Vector3.h"

#include <memory>
#include <vector>

namespace host {
class Transform;
}

namespace Trevant::Core {

class WheelModule;

using WheelList = std::vector<std::shared_ptr<WheelModule>>;

/// A vehicle's wheels sorted by role and by place, with the geometry that follows. The steps read these many times
/// over, so the vehicle works them out once and keeps them until its wheels are next refreshed.
struct WheelGroups {
    WheelGroups() = default;
    /// Positions come out in the space of the given transform.
    WheelGroups(const WheelList& wheels, const host::Transform& vehicle);

    bool isBuilt = false;

    // Each in the order of the vehicle's list. A wheel without a model is in none of them.
    WheelList steerWheels, nonSteerWheels;
    WheelList motorWheels, motorLeftWheels, motorCenterWheels, motorRightWheels, nonMotorWheels;
    WheelList frontWheels, rearWheels;
    WheelList leftWheels, centerWheels, rightWheels;
    WheelList frontLeftWheels, frontCenterWheels, frontRightWheels;
    WheelList rearLeftWheels, rearCenterWheels, rearRightWheels;

    // Mean positions; zero for an empty group.
    host::Vector3 wheelsLocalPosition, frontWheelsLocalPosition, rearWheelsLocalPosition;
    host::Vector3 leftWheelsLocalPosition, centerWheelsLocalPosition, rightWheelsLocalPosition;
    host::Vector3 frontLeftWheelsLocalPosition, frontCenterWheelsLocalPosition, frontRightWheelsLocalPosition;
    host::Vector3 rearLeftWheelsLocalPosition, rearCenterWheelsLocalPosition, rearRightWheelsLocalPosition;

    int frontSteerWheelsCount = 0, frontCenterSteerWheelsCount = 0;
    int frontMotorWheelsCount = 0, frontCenterMotorWheelsCount = 0;
    int rearSteerWheelsCount = 0, rearCenterSteerWheelsCount = 0;
    int rearMotorWheelsCount = 0, rearCenterMotorWheelsCount = 0;

    bool canFrontSteer = false, canFrontMotor = false, canRearSteer = false, canRearMotor = false;
    bool hasFrontWheels = false, hasRearWheels = false;

    // An axle is balanced when its side wheels of that role come in pairs.
    bool isFrontMotorAxleBalanced = false, isFrontSteerAxleBalanced = false;
    bool isRearMotorAxleBalanced = false, isRearSteerAxleBalanced = false;
    bool isVerticalAxleBalanced = false; // as many wheels on the left as on the right
    bool isAllBalanced = false;

    Train drivetrain = Train::None;
    Train steertrain = Train::None;

    float wheelBase = 0;  // m
    float frontTrack = 0; // m
    float rearTrack = 0;  // m

private:
    void Classify(const WheelList& wheels);
    void Measure(const WheelList& wheels, const host::Transform& vehicle);
    void JudgeAxles(const WheelList& wheels);
};

} // namespace Trevant::Core
