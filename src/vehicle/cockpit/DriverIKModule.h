#pragma once

#include "host/scene/Ref.h"

#include <string>

namespace host {
class Fields;
}

namespace Trevant::Base {
class VehicleFollowerPivot;
}

namespace Trevant::IK {
class VehicleDriver;
class VehicleIKPivot;
} // namespace Trevant::IK

namespace Trevant::Core {

class Vehicle;

/// Who drives a vehicle, and where their hands and feet go. Owned by the vehicle, which replaces one that is not bound.
class DriverIKModule {
public:
    using Pivot = host::Ref<IK::VehicleIKPivot>;

    DriverIKModule() = default;
    explicit DriverIKModule(host::Ref<Vehicle> vehicle) : vehicle(vehicle) {}

    bool IsValid() const { return static_cast<bool>(vehicle); }

    /// Forgets a driver who has left the vehicle.
    host::Ref<IK::VehicleDriver> Driver();
    /// Seats the driver at the vehicle's child "Driver". None puts the present one out into the scene.
    void SetDriver(host::Ref<IK::VehicleDriver> value);

    /// The camera's place at the driver's eyes.
    host::Ref<Base::VehicleFollowerPivot> FPSFollowerPivot() const { return fpsFollowerPivot; }
    /// Ignores a pivot that is not under the chassis.
    void SetFPSFollowerPivot(host::Ref<Base::VehicleFollowerPivot> value);

    Pivot LeftHandSteeringWheelPivot() const { return leftHandSteeringWheelPivot; }
    void SetLeftHandSteeringWheelPivot(Pivot value) { leftHandSteeringWheelPivot = value; }
    Pivot RightHandSteeringWheelPivot() const { return rightHandSteeringWheelPivot; }
    void SetRightHandSteeringWheelPivot(Pivot value) { rightHandSteeringWheelPivot = value; }
    Pivot LeftFootPivot() const { return leftFootPivot; }
    void SetLeftFootPivot(Pivot value) { leftFootPivot = value; }
    Pivot RightFootPivot() const { return rightFootPivot; }
    void SetRightFootPivot(Pivot value) { rightFootPivot = value; }
    bool HasAllSteeringWheelPivots() const { return leftHandSteeringWheelPivot && rightHandSteeringWheelPivot; }
    bool HasAllFeetPivots() const { return leftFootPivot && rightFootPivot; }

    void Describe(host::Fields& fields);

    std::string steeringWheelAngleParameter = "Angle"; // what the steering wheel's own animator calls its angle

private:
    Pivot leftHandSteeringWheelPivot;
    Pivot rightHandSteeringWheelPivot;
    Pivot leftFootPivot;
    Pivot rightFootPivot;
    host::Ref<IK::VehicleDriver> driver;
    host::Ref<Base::VehicleFollowerPivot> fpsFollowerPivot;
    host::Ref<Vehicle> vehicle;
};

} // namespace Trevant::Core
