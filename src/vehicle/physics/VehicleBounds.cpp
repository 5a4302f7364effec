// The vehicle's size, and where its centre of mass lies within it.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/modules/StabilityModule.h"

#include "utilities/Utility.h"

#include "host/physics/RigidBody.h"

namespace Trevant::Core {

namespace {

// A default box stands for one that has not been measured yet.
bool IsUnset(const host::Bounds& box) {
    return box == host::Bounds{};
}

/// The box round an object's renderers, with its centre in the object's own space whichever way that faces.
host::Bounds MeasureLocally(const host::Transform& object) {
    host::Bounds box = Utility::GetObjectBounds(object.Owner(), false, true);
    // An unset box is handed back untouched, so that the callers' IsUnset tests still recognise
    // it.
    if (!IsUnset(box))
        box.center = Utility::Divide(box.center - object.Position(), object.WorldScale());
    return box;
}

host::Bounds MovedTo(const host::Transform& space, const host::Bounds& box) {
    // Only the centre is transformed. MeasureLocally leaves the extents at their measured size, so
    // scaling them here would count the scale twice.
    return {space.TransformPoint(box.center), box.extents};
}

} // namespace

const host::Bounds& Vehicle::Bounds() {
    // The box is measured on first use and then kept; a later change to the renderers shows only
    // after RefreshBounds.
    if (IsUnset(bounds))
        RefreshBounds();
    return bounds;
}

const host::Bounds& Vehicle::WorldBounds() {
    if (IsUnset(worldBounds))
        RefreshBounds();
    // The vehicle moves between calls, so the world box is placed anew from the kept local one.
    worldBounds = MovedTo(Transform(), bounds);
    return worldBounds;
}

const host::Bounds& Vehicle::ChassisBounds() {
    if (IsUnset(chassisBounds) || chassisBounds == bounds)
        RefreshBounds();
    return chassisBounds;
}

const host::Bounds& Vehicle::ChassisWorldBounds() {
    if (IsUnset(chassisWorldBounds) || chassisWorldBounds == chassisBounds || chassisWorldBounds == worldBounds)
        RefreshBounds();
    return chassisWorldBounds;
}

void Vehicle::RefreshBounds() {
    bounds = MeasureLocally(Transform());
    worldBounds = MovedTo(Transform(), bounds);
    chassisBounds = chassis ? MeasureLocally(chassis->Transform()) : bounds;
    chassisWorldBounds = chassis ? MovedTo(chassis->Transform(), chassisBounds) : worldBounds;

    // The limits for the centre of mass are kept in the vehicle's own space, whatever the
    // chassis's offset within it.
    const host::Vector3 center = Transform().InverseTransformPoint(chassisWorldBounds.center);
    const host::Vector3 extents = chassisBounds.extents;
    // A trailer takes the ends of its box as limits, other vehicles their axles. The wheel groups
    // must therefore be up to date before this runs.
    const float front = isTrailer ? center.z + extents.z : groups.frontWheelsLocalPosition.z;
    const float rear = isTrailer ? center.z - extents.z : groups.rearWheelsLocalPosition.z;
    COMInterval = Utility::Interval2(front, rear, center.y - extents.y, center.y + extents.y);
}

void Vehicle::RefreshWeightHeight() {
    RefreshWeightHeight(*Stability());
}

void Vehicle::RefreshWeightHeight(StabilityModule& module) {
    // The wheels come first, as RefreshBounds reads the axle positions from their groups.
    RefreshWheels();
    RefreshBounds();
    const float axleHeight = Utility::Average(groups.frontWheelsLocalPosition.y, groups.rearWheelsLocalPosition.y);
    const float height = Utility::Average(bounds.extents.y, axleHeight);
    // This is the inverse of the Lerp in CenterOfMass. Axles at 0.4 and a half-height of 0.8
    // average 0.6, which in a box from 0 to 1.6 is a share of 0.375.
    weightHeight = Utility::InverseLerp(COMInterval.y.Min(), COMInterval.y.Max(), height);
    // The module gets the same value, as WeightDistribution compares the two to see whether
    // anything has changed.
    module.SetWeightHeight(weightHeight);
}

void Vehicle::WeightDistribution() {
    const StabilityModule& module = *Stability();
    // A body whose centre of mass reads zero counts as not set up, so the centre is applied again
    // even when the shares match.
    bool settled = weightDistribution == module.WeightDistribution() && weightHeight == module.WeightHeight() &&
                   !(rigidbody && rigidbody->CenterOfMass() == host::Vector3::zero);
    float distribution = module.WeightDistribution();
    // Either charger may be null, and on a trailer both are.
    for (const Base::VehicleCharger* charger : {Turbocharger(), Supercharger()}) {
        if (charger) {
            settled = settled && charger->WeightDistributionDifference() != 0;
            distribution += charger->WeightDistributionDifference();
        }
    }
    if (settled)
        return;

    weightDistribution = distribution;
    // Both shares must be stored before CenterOfMass is called, as it reads them from the members.
    weightHeight = module.WeightHeight();
    if (rigidbody && chassis)
        rigidbody->SetCenterOfMass(CenterOfMass());
}

host::Vector3 Vehicle::CenterOfMass() const {
    // The centre stays on the vehicle's middle line; only its height and its place fore and aft
    // vary.
    return {0, Utility::Lerp(COMInterval.y.Min(), COMInterval.y.Max(), weightHeight),
            Utility::Lerp(COMInterval.x.Max(), COMInterval.x.Min(), weightDistribution)};
}

} // namespace Trevant::Core
