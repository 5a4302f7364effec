/*
 * Hands a body's steering wheel, needles and telltales to the vehicle's interior module, then
 * seats a figure and gives the driver's IK rig its goals. The hand goals are children of the
 * steering wheel and so turn with it, while the foot goals hang from an object of the chassis. The
 * chassis and its camera pivots have to be there first, because the eye pivot is looked up by
 * name.
 */
#include "content/vehicles/Cockpit.h"

#include "content/meshes/Models.h"
#include "content/vehicles/DriverFigure.h"
#include "content/vehicles/VehicleModels.h"

#include "vehicle/camera/VehicleFollowerPivot.h"
#include "vehicle/cockpit/DriverIKModule.h"
#include "vehicle/cockpit/InteriorModule.h"
#include "vehicle/cockpit/VehicleDriver.h"
#include "vehicle/cockpit/VehicleIKPivot.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

namespace content {

using host::Vector3;
using namespace Trevant::Core;

namespace {

constexpr float fullLock = 95; // degrees of the steering wheel; further, and the arms would cross
constexpr host::Color indicatorGlow{0.15f, 1.6f, 0.3f};
constexpr host::Color warningGlow{1.8f, 0.15f, 0.1f};

/// The sweep is clockwise as the driver sees it.
void Connect(InteriorComponentModule& gauge, host::Ref<host::Transform> part, float sweep) {
    gauge.transform = part;
    // The module's angle runs the other way round from `sweep`, hence the sign: the steering
    // wheel's 95 is stored as -95.
    gauge.SetTargetAngle(-sweep);
}

void Connect(InteriorLightModule& lamp, host::Ref<host::MeshRenderer> lens, const host::Color& glow) {
    lamp.renderer = lens;
    lamp.emissionColor = glow;
}

void AddInstruments(const BodyModel& body, InteriorModule& cockpit) {
    Connect(cockpit.SteeringWheel(), body.steeringWheel, fullLock);
    Connect(cockpit.RPMNeedle(), body.revNeedle, BodyModel::needleSweep);
    Connect(cockpit.SpeedNeedle(), body.speedNeedle, BodyModel::needleSweep);
    Connect(cockpit.FuelNeedle(), body.fuelNeedle, BodyModel::needleSweep);
    Connect(cockpit.IndicatorLeft(), body.leftTelltale, indicatorGlow);
    Connect(cockpit.IndicatorRight(), body.rightTelltale, indicatorGlow);
    Connect(cockpit.Handbrake(), body.handbrakeTelltale, warningGlow);
}

DriverIKModule::Pivot AddPivot(std::string name, host::Ref<host::Transform> parent, Vector3 position) {
    return AddObject(std::move(name), parent, position)->AddComponent<Trevant::IK::VehicleIKPivot>();
}

void AddDriver(const BodyModel& body, Vehicle& vehicle) {
    DriverIKModule& rig = *vehicle.DriverIK();
    host::Transform& seat = AddObject("Driver", vehicle.Transform(), body.hips)->Transform();
    rig.SetDriver(AddDriverFigure(seat).AddComponent<Trevant::IK::VehicleDriver>());

    // In the wheel's own space, so the grips are the two ends of one diameter, level while the
    // wheel is straight.
    const Vector3 grip = Vector3::right * BodyModel::steeringWheelRadius;
    rig.SetLeftHandSteeringWheelPivot(AddPivot("LeftGrip", body.steeringWheel, -grip));
    rig.SetRightHandSteeringWheelPivot(AddPivot("RightGrip", body.steeringWheel, grip));

    // Runs before "IKPivots" is looked up, since the pedals' pivots take that object as their
    // parent.
    vehicle.RefreshIKPivots();
    const host::Transform& chassis = vehicle.Chassis()->Transform();
    // To each side of the pedals' middle, which sets the feet 0.22 m apart.
    const Vector3 stance = Vector3::right * 0.11f;
    rig.SetLeftFootPivot(AddPivot("LeftPedal", chassis.Find("IKPivots"), body.pedals - stance));
    rig.SetRightFootPivot(AddPivot("RightPedal", chassis.Find("IKPivots"), body.pedals + stance));

    // The pivot exists only if the settings have a camera preset named "Cabin". Without one, the
    // rig is given no first-person pivot.
    if (const auto eyes = chassis.Find("CabinPivot"))
        rig.SetFPSFollowerPivot(eyes->GetComponent<Trevant::Base::VehicleFollowerPivot>());
}

} // namespace

void AddCockpit(const BodyModel& body, Vehicle& vehicle) {
    AddInstruments(body, *vehicle.Interior());
    AddDriver(body, vehicle);
}

} // namespace content
