// The issues in a vehicle's tuning, which it runs in spite of.

#include "vehicle/physics/ProblemsAccess.h"

#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/SteeringModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/Utility.h"

#include "host/graphics/MeshRenderer.h"
#include "host/physics/RigidBody.h"

#include <algorithm>

namespace Trevant::Core {

namespace {

// Looks for settings that leave a feature without effect or out of proportion, and never disables
// the vehicle for them. HasIssues() joins the separate checks and stops at the first that finds
// something; two of them, for components and interior, are defined in ProblemsAccessParts.cpp.
// Each check guards itself, so they can be asked alone and in any order. The helpers in the
// unnamed namespace judge one differential, one wheel, one set of brakes or one axle, and rely on
// their callers for the guards.
bool IsMistuned(const VehicleDifferential* differential, bool mustSplitEvenly) {
    if (!differential)
        return false;
    if (differential->GearRatio() <= 0)
        return true;

    const auto isZero = [](float value) { return host::Approximately(value, 0); };
    // A locked differential is judged by its stiffness alone. It returns before the bias test, so
    // an uneven bias on it is no issue.
    if (differential->Type() == VehicleDifferentialType::Locked)
        return isZero(differential->Stiffness());
    // Asked of the front and rear differentials. The center one may divide unevenly, for example
    // with a bias of 0.4.
    if (mustSplitEvenly && !host::Approximately(differential->BiasAB(), 0.5f))
        return true;
    // One working ramp is enough: a power ramp of 0.6 with a coast ramp of 0 passes, while both at
    // 0 do not. The remaining types have nothing more to check.
    return differential->Type() == VehicleDifferentialType::LimitedSlip &&
           (isZero(differential->SlipTorque()) ||
            (isZero(differential->PowerRamp()) && isZero(differential->CoastRamp())));
}

// Also serves as the null check for FillsARim(), which follows wheel->Instance without testing it.
// A wheel that has no brake disc renderer can still be in sight.
bool IsOutOfSight(const std::shared_ptr<WheelModule>& wheel) {
    return !wheel || !wheel->Instance || !wheel->Instance->Owner().ActiveInHierarchy() ||
           (wheel->BrakeDiscRenderer() && !wheel->BrakeDiscRenderer()->Owner().ActiveInHierarchy());
}

// Every wheel given must exist and have its Instance. A disc exactly as large as the wheel's
// diameter already counts, and one such wheel is enough.
bool FillsARim(const BrakeModule& brakes, const WheelList& wheels) {
    const float inches =
        brakes.Diameter() * 100 * Utility::UnitMultiplier(Utility::Units::Size, Utility::UnitType::Imperial);
    return std::ranges::any_of(wheels, [&](const auto& wheel) { return inches >= wheel->Instance->Diameter(); });
}

// A bar joins two sides, so an axle with wheels on one side only has none. A trailer never has a
// front bar, which also keeps callers from reading its front suspension; HasRearBar() makes no
// such exception.
bool HasFrontBar(Vehicle& vehicle) {
    return !vehicle.IsTrailer() && !vehicle.FrontLeftWheels().empty() && !vehicle.FrontRightWheels().empty();
}

bool HasRearBar(Vehicle& vehicle) {
    return !vehicle.RearLeftWheels().empty() && !vehicle.RearRightWheels().empty();
}

} // namespace

bool ProblemsAccess::HasIssues() const {
    return HasBehaviourIssues() || HasBrakingIssues() || HasComponentsIssues() || HasInteriorIssues() ||
           HasStabilityIssues() || HasSteeringIssues() || HasSuspensionsIssues() || HasTrailerJointIssues() ||
           HasTrailerLinkIssues() || HasTransmissionIssues() || HasAIIssues();
}

bool ProblemsAccess::HasBehaviourIssues() const {
    if (!CanExaminePowered())
        return false;

    BehaviourModule& module = *vehicle->Behaviour();
    const float torque = module.Torque();
    const float power = module.Power();
    // The first test wants torque times ten to reach a third of the curb weight: at 1500, a torque
    // of 40 gives about 0.27 and is an issue. For a positive weight it also catches zero torque
    // before the division by torque. The other two keep power and torque within a factor of three
    // of each other, so 400 against 100 is an issue.
    if (torque * 10 / module.CurbWeight() < 1.0f / 3 || power / torque > 3 || torque / power > 3)
        return true;

    const auto hasIssues = [](Base::VehicleCharger* charger) { return charger && charger->HasIssues(); };
    if (!vehicle->IsElectric() && (hasIssues(module.Turbocharger()) || hasIssues(module.Supercharger())))
        return true;

    // One consumption figure other than zero is enough for the engine to count as burning fuel.
    const bool burnsNothing = module.FuelConsumptionCity() == 0 && module.FuelConsumptionCombined() == 0 &&
                              module.FuelConsumptionHighway() == 0;
    return Toolkit::Settings()->useFuelSystem && (module.FuelCapacity() == 0 || burnsNothing);
}

bool ProblemsAccess::HasTransmissionIssues() const {
    if (!CanExaminePowered())
        return false;
    TransmissionModule& gearbox = *vehicle->Transmission();
    // An efficiency of exactly 0.5 passes, and a differential that isn't there is not an issue.
    return gearbox.Efficiency() < 0.5f || IsMistuned(gearbox.FrontDifferential(), true) ||
           IsMistuned(gearbox.CenterDifferential(), false) || IsMistuned(gearbox.RearDifferential(), true);
}

bool ProblemsAccess::HasBrakingIssues() const {
    // One wheel out of sight calls off the whole comparison, rather than just that wheel's part of
    // it. This test must stay ahead of the FillsARim() calls, which depend on it.
    if (!ExpectsBrakes() || !vehicle->Owner().ActiveInHierarchy() ||
        std::ranges::any_of(vehicle->Wheels(), IsOutOfSight))
        return false;
    // A trailer has one set of brakes, compared with all its wheels; otherwise each axle is
    // compared with its own brakes.
    if (vehicle->IsTrailer())
        return FillsARim(*vehicle->TrailerInstance()->Brakes(), vehicle->Wheels());
    return FillsARim(*vehicle->Behaviour()->FrontBrakes(), vehicle->FrontWheels()) ||
           FillsARim(*vehicle->Behaviour()->RearBrakes(), vehicle->RearWheels());
}

bool ProblemsAccess::HasSteeringIssues() const {
    if (!CanExaminePowered())
        return false;
    const SteeringModule& module = *vehicle->Steering();
    const bool narrowsWithSpeed = module.Method() != SteerMethod::Simple;
    // With a top speed of 200, a low-angle speed of 250 lies out of reach and is an issue. The
    // simple method is spared both low-angle tests, but the maximum angle has to be positive under
    // every method.
    return (narrowsWithSpeed &&
            (module.LowSteerAngleSpeed() > vehicle->TopSpeed() || module.MinimumSteerAngle() <= 0)) ||
           module.MaximumSteerAngle() <= 0 || (module.UseDynamicSteering() && module.DynamicSteeringIntensity() <= 0);
}

bool ProblemsAccess::HasSuspensionsIssues() const {
    if (!CanExamine() || !vehicle->Stability()->useAntiSwayBars)
        return false;
    constexpr float leastStiffness = 33333; // for each metre of travel
    const StabilityModule& module = *vehicle->Stability();
    // The least stiffness grows with the travel: 0.2 m asks for about 6667, so a bar of 6000 is
    // too soft. An axle without a bar is skipped before its suspension is read.
    return (HasFrontBar(*vehicle) && module.AntiSwayFront() < vehicle->FrontSuspension()->Travel() * leastStiffness) ||
           (HasRearBar(*vehicle) && module.AntiSwayRear() < vehicle->RearSuspension()->Travel() * leastStiffness);
}

bool ProblemsAccess::HasStabilityIssues() const {
    if (!CanExamine())
        return false;
    // A vehicle without a body isn't faulted for it here; the check goes on to the aids.
    if (const auto body = vehicle->Rigidbody();
        body && (body->Interpolation() == host::Interpolation::None || body->MaxAngularVelocity() <= 0))
        return true;

    // An aid that is on, and tuned to do nothing.
    const StabilityModule& module = *vehicle->Stability();
    const bool powered = !vehicle->IsTrailer();
    // One slack bar is enough for an issue, whereas the steer helpers below, and the downforce,
    // have to be without effect in both of their values.
    const bool slackBar =
        (HasFrontBar(*vehicle) && module.AntiSwayFront() <= 0) || (HasRearBar(*vehicle) && module.AntiSwayRear() <= 0);
    const bool idleHelpers =
        module.ArcadeLinearSteerHelperIntensity() <= 0 && module.ArcadeAngularSteerHelperIntensity() <= 0;
    // On a trailer the anti-sway and steer helper tests are left out, while ESP and downforce are
    // still judged.
    return (powered && module.useAntiSwayBars && slackBar) || (module.useESP && module.ESPStrength() <= 0) ||
           (powered && module.useArcadeSteerHelpers && idleHelpers) ||
           (module.useDownforce && module.FrontDownforce() == 0 && module.RearDownforce() == 0);
}

bool ProblemsAccess::HasTrailerJointIssues() const {
    // IsTrailer() comes first, because a trailer is its own TrailerInstance(), which makes the
    // dereference valid.
    return CanExamine() && vehicle->IsTrailer() &&
           vehicle->TrailerInstance()->Joint().Position() == host::Vector3::zero;
}

bool ProblemsAccess::HasTrailerLinkIssues() const {
    // The extents are half the size of the box: a chassis 1.8 wide has 0.9 here, so a link radius
    // of 1 is an issue.
    return CanExamine() && vehicle->Chassis() && vehicle->TrailerLink() &&
           vehicle->TrailerLink()->LinkRadius() > vehicle->ChassisBounds().extents.x;
}

bool ProblemsAccess::HasAIIssues() const {
    return CanExamine() && vehicle->IsAI() && std::ranges::any_of(vehicle->AIBehaviours(), [](auto driver) {
               return driver && !driver->Issues().empty();
           });
}

} // namespace Trevant::Core
