/*
 * Links a vehicle to its driver figure and first-person camera pivot, and keeps both within the
 * vehicle's own hierarchy. Driver() checks this on reading, while SetFPSFollowerPivot() checks
 * before storing.
 */
#include "vehicle/cockpit/DriverIKModule.h"

#include "vehicle/camera/VehicleFollowerPivot.h"
#include "vehicle/cockpit/VehicleDriver.h"
#include "vehicle/cockpit/VehicleIKPivot.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

host::Ref<IK::VehicleDriver> DriverIKModule::Driver() {
    // A figure moved out of the vehicle is forgotten on the next read, as is any driver when there
    // is no vehicle.
    if (driver && !(vehicle && driver->Transform().LiesUnder(vehicle->Transform())))
        driver = nullptr;
    return driver;
}

void DriverIKModule::SetDriver(host::Ref<IK::VehicleDriver> value) {
    if (value) {
        host::Transform& figure = value->Transform();
        host::Ref<host::Transform> seat = vehicle->Transform().Find("Driver");
        // The figure itself may be the child named "Driver", and it cannot be its own parent.
        if (!seat || seat == &figure)
            seat = host::SceneObject::Create("Driver", vehicle->Transform())->Transform();
        figure.SetParent(seat);
        // The local pose is relative to the parent, so it is reset after the move to the seat.
        figure.SetLocalPositionAndRotation(host::Vector3::zero, host::Quaternion::identity);
    } else if (Driver()) {
        driver->Transform().SetParent(nullptr);
    }
    driver = value;
}

void DriverIKModule::SetFPSFollowerPivot(host::Ref<Base::VehicleFollowerPivot> value) {
    // Without a chassis even a null value is ignored, and the old pivot stays.
    if (vehicle && vehicle->Chassis() && (!value || value->Transform().LiesUnder(vehicle->Chassis()->Transform())))
        fpsFollowerPivot = value;
}

void DriverIKModule::Describe(host::Fields& fields) {
    fields("steeringWheelAngleParameter", steeringWheelAngleParameter);
    fields("leftHandSteeringWheelPivot", leftHandSteeringWheelPivot);
    fields("rightHandSteeringWheelPivot", rightHandSteeringWheelPivot);
    fields("leftFootPivot", leftFootPivot);
    fields("rightFootPivot", rightFootPivot);
    fields("driver", driver);
    fields("fpsFollowerPivot", fpsFollowerPivot);
    fields("vehicle", vehicle);
}

} // namespace Trevant::Core
