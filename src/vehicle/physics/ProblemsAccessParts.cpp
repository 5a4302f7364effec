// Which of a vehicle's parts are missing or out of shape.

#include "vehicle/physics/ProblemsAccess.h"

#include "vehicle/cockpit/InteriorModule.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/Utility.h"

#include "host/graphics/MeshRenderer.h"
#include "host/physics/Collider.h"
#include "host/system/Application.h"

#include <algorithm>

namespace Trevant::Core {

// Counts wheels that lack a part and checks the chassis, scales and cockpit parts, supplying the
// error, warning and issue queries. The wheel counts all pass their test to CountWheels(), which
// returns 0 when the vehicle can't be examined. It stands a blank module in for a gap, so of four
// entries with one null and one without a tire, MissingWheelTiresCount() gives 2.
// HasComponentsIssues() then combines these counts with checks of its own.
int ProblemsAccess::CountWheels(bool (*test)(const WheelModule&)) const {
    if (!CanExamine())
        return 0;
    // A gap in the list is a wheel that lacks everything.
    const WheelModule nothing;
    // The test is a plain function pointer, so the lambdas passed in can't capture anything.
    return static_cast<int>(
        std::ranges::count_if(vehicle->Wheels(), [&](const auto& wheel) { return test(wheel ? *wheel : nothing); }));
}

// A trailer decides through its own useBrakes; any other vehicle is always expected to have
// brakes. Without this, a trailer set up to roll unbraked would be reported for missing discs and
// callipers.
bool ProblemsAccess::ExpectsBrakes() const {
    return CanExamine() && (!vehicle->IsTrailer() || vehicle->TrailerInstance()->useBrakes);
}

bool ProblemsAccess::HasUnitScale(const host::Transform& part) {
    // Rounding first lets a scale that is off by a trace, such as 1.001, still count as one.
    return Utility::Round(part.LocalScale(), 1) == host::Vector3::one;
}

int ProblemsAccess::MissingWheelTransformsCount() const {
    return CountWheels([](const WheelModule& wheel) { return !wheel.Model(); });
}

int ProblemsAccess::MissingWheelRimsCount() const {
    return CountWheels([](const WheelModule& wheel) { return !wheel.Rim(); });
}

int ProblemsAccess::MissingWheelRimEdgesCount() const {
    // CanExamine() has to come first, so that the settings are consulted only when they report no
    // internal errors. Rim edges matter only while damage and wheel health are both in use.
    if (!CanExamine() || !Toolkit::Settings()->useDamage || !Toolkit::Settings()->useWheelHealth)
        return 0;
    // A wheel without a rim is left to MissingWheelRimsCount(), so one gap isn't reported twice.
    return CountWheels([](const WheelModule& wheel) { return wheel.Rim() && !wheel.RimEdgeRenderer(); });
}

int ProblemsAccess::MissingWheelTiresCount() const {
    return CountWheels([](const WheelModule& wheel) { return !wheel.Tire(); });
}

int ProblemsAccess::MissingWheelBrakeDiscsCount() const {
    return ExpectsBrakes() ? CountWheels([](const WheelModule& wheel) { return !wheel.BrakeDiscRenderer(); }) : 0;
}

int ProblemsAccess::MissingWheelBrakeCallipersCount() const {
    return ExpectsBrakes() ? CountWheels([](const WheelModule& wheel) { return !wheel.BrakeCalliper(); }) : 0;
}

int ProblemsAccess::MissingWheelBehavioursCount() const {
    return CountWheels([](const WheelModule& wheel) { return !wheel.Instance; });
}

bool ProblemsAccess::IsMissingChassis() const {
    return CanExamine() && !vehicle->Chassis();
}

bool ProblemsAccess::HasDisabledWheels() const {
    // A wheel with no component is missing rather than disabled, and is counted by
    // MissingWheelBehavioursCount(). ActiveSelf() looks at the wheel's own switch, so an inactive
    // parent doesn't make its wheels count.
    return 0 < CountWheels([](const WheelModule& wheel) {
               return wheel.Instance && !(wheel.Instance->Enabled() && wheel.Instance->Owner().ActiveSelf());
           });
}

bool ProblemsAccess::HasComponentsIssues() const {
    if (!CanExamine())
        return false;
    // A missing chassis is an error already, so here it is only skipped.
    if (vehicle->Chassis() && !vehicle->Chassis()->GetComponentInChildren<host::Collider>())
        return true;
    if (MissingWheelRimsCount() > 0 || MissingWheelRimEdgesCount() > 0 || MissingWheelTiresCount() > 0 ||
        MissingWheelBrakeCallipersCount() > 0 || MissingWheelBrakeDiscsCount() > 0 || !vehicle->IsAllBalanced())
        return true;
    if (!vehicle->IsTrailer() && (vehicle->Steertrain() == Train::None || vehicle->Drivetrain() == Train::None))
        return true;
    // Exhausts() is null on a trailer, so the trailer test has to stay in front of the
    // dereference.
    if (!vehicle->IsTrailer() && !vehicle->IsElectric() && !vehicle->Exhausts()->empty() && vehicle->Chassis() &&
        !vehicle->Chassis()->ExhaustModel())
        return true;

    // In the game the wheels scale these parts themselves.
    return !host::Application::IsPlaying() && 0 < CountWheels([](const WheelModule& wheel) {
                                                  // Defined inside the test because the outer lambda
                                                  // may not capture it. A part that isn't there has no
                                                  // scale to fault.
                                                  const auto isScaled = [](const host::Ref<host::Component>& part) {
                                                      return part && !HasUnitScale(part->Transform());
                                                  };
                                                  return isScaled(wheel.Rim()) || isScaled(wheel.Tire()) ||
                                                         isScaled(wheel.BrakeDiscRenderer()) ||
                                                         isScaled(wheel.BrakeCalliper());
                                              });
}

bool ProblemsAccess::HasInteriorIssues() const {
    if (!CanExaminePowered() || !Toolkit::Settings()->useInterior || !vehicle->Chassis())
        return false;

    // A part with no transform assigned is simply not in use. One that is assigned has to lie
    // somewhere under the chassis.
    const auto isAstray = [this](const InteriorComponentModule& part) {
        return part.transform && !part.transform->LiesUnder(vehicle->Chassis()->Transform());
    };
    InteriorModule& cockpit = *vehicle->Interior();
    return isAstray(cockpit.SteeringWheel()) || isAstray(cockpit.RPMNeedle()) || isAstray(cockpit.SpeedNeedle());
}

} // namespace Trevant::Core
