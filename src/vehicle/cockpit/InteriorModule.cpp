/*
 * Feeds a vehicle's readings to its cockpit gauges and lamps. The gauges sit in optionals and are
 * made when first asked for, while the lamps are always there. `Restart` readies them and `Update`
 * then sends each gauge its value with the vehicle's present limit. Both do nothing when the
 * settings turn the interior off, and both need the settings to be held already.
 */
#include "vehicle/cockpit/InteriorModule.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/SteeringModule.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

namespace {

constexpr float handbrakeLampLevel = 0.05f; // of the lever's travel

// Where each scale ends; 0 for a vehicle that lacks what it takes to tell.

float FullLock(Vehicle& vehicle) {
    return vehicle.Steering() ? vehicle.Steering()->MaximumSteerAngle() : 0;
}

float HighestRPM(Vehicle& vehicle) {
    return vehicle.Engine() ? vehicle.Engine()->MaximumRPM() : 0;
}

float HighestSpeed(Vehicle& vehicle) {
    // The top speed is asked for only when there is an engine.
    return vehicle.Engine() ? vehicle.TopSpeed() : 0;
}

float FullTank(Vehicle& vehicle) {
    return vehicle.Behaviour() ? vehicle.Behaviour()->FuelCapacity() : 0;
}

} // namespace

InteriorModule::ComponentModule& InteriorModule::StoredOrNew(std::optional<ComponentModule>& gauge,
                                                             FullScale fullScale) {
    // Sets the target only on creation, so an existing gauge keeps its own. Without a vehicle, or
    // with a limit of 0, `SetTarget` raises the target to 1.
    if (!gauge)
        gauge.emplace().SetTarget(vehicle ? fullScale(*vehicle) : 0);
    return *gauge;
}

InteriorModule::ComponentModule& InteriorModule::SteeringWheel() {
    return StoredOrNew(steeringWheel, FullLock);
}

InteriorModule::ComponentModule& InteriorModule::RPMNeedle() {
    return StoredOrNew(rpmNeedle, HighestRPM);
}

InteriorModule::ComponentModule& InteriorModule::SpeedNeedle() {
    return StoredOrNew(speedNeedle, HighestSpeed);
}

InteriorModule::ComponentModule& InteriorModule::FuelNeedle() {
    return StoredOrNew(fuelNeedle, FullTank);
}

void InteriorModule::Restart() {
    if (!Toolkit::Settings()->useInterior)
        return;

    SteeringWheel().Restart();
    RPMNeedle().Restart();
    SpeedNeedle().Restart();
    // A needle skipped here stays unawakened if it was never restarted, so turning the fuel system
    // on later does not move it until the next restart.
    if (Toolkit::Settings()->useFuelSystem)
        FuelNeedle().Restart();
    for (LightModule* lamp : {&indicatorLeft, &indicatorRight, &handbrake})
        lamp->Restart();
}

void InteriorModule::RefreshLamps() {
    for (LightModule* lamp : {&indicatorLeft, &indicatorRight, &handbrake})
        lamp->RefreshMaterialEmissionColorPropertyName();
}

void InteriorModule::Update() {
    if (!Toolkit::Settings()->useInterior || !vehicle)
        return;

    const StatsAccess& stats = vehicle->Stats();
    // The sign is kept, so the wheel turns both ways: with angles 0 to 180 and a limit of 30, a
    // steer angle of -15 gives -90 degrees. The limit is read afresh each time, so a changed limit
    // counts at once unless the gauge overrides it.
    SteeringWheel().Show(stats.rawSteerAngle, FullLock(*vehicle));
    RPMNeedle().Show(stats.engineRPM, HighestRPM(*vehicle));
    // The needle shows reversing as it shows driving forwards, by size alone.
    SpeedNeedle().Show(std::abs(stats.averageMotorWheelsSpeed), HighestSpeed(*vehicle));
    if (Toolkit::Settings()->useFuelSystem)
        FuelNeedle().Show(std::abs(stats.fuelTank), FullTank(*vehicle));

    indicatorLeft.Illuminate(stats.isSignalLeftLightsOn);
    indicatorRight.Illuminate(stats.isSignalRightLightsOn);
    // Lit from 0.05 upwards; an input of 0.04 leaves it dark.
    handbrake.Illuminate(vehicle->Inputs().Handbrake >= handbrakeLampLevel);
}

void InteriorModule::Describe(host::Fields& fields) {
    // The optionals are passed as they are, not through the accessors, which would create the
    // missing gauges.
    fields("steeringWheel", steeringWheel);
    fields("rpmNeedle", rpmNeedle);
    fields("speedNeedle", speedNeedle);
    fields("fuelNeedle", fuelNeedle);
    fields("indicatorLeft", indicatorLeft);
    fields("indicatorRight", indicatorRight);
    fields("handbrake", handbrake);
    fields("vehicle", vehicle);
}

} // namespace Trevant::Core
