// The errors and warnings that keep a vehicle from running.

#include "vehicle/physics/ProblemsAccess.h"

#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/SteeringModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant::Core {

using Base::VehicleCharger;

namespace {

// Grades what is wrong with a vehicle as errors or warnings, and switches the vehicle off when
// asked to act on them. The queries pass through CanExamine() or CanExaminePowered() first, so an
// empty reference or an internal error makes them answer false rather than touch the vehicle. The
// three DisableVehicleOn methods share one pattern: ask the queries, call DisableAllBehaviours(),
// then log a message that ends with this sentence.
constexpr const char* whereToLook = "You can check the Vehicle inspector editor log for more information.";

// An empty slot is no misfit. An empty list of compatible engines skips the engine test, while a
// charger that lists engines must include the one at this index.
bool IsMisfitted(VehicleCharger* charger, Base::ChargerType kind, int engineIndex) {
    return charger && (charger->Type() != kind || !charger->IsCompatible() ||
                       (!charger->CompatibleEngineIndexes().empty() && !charger->HasCompatibleEngine(engineIndex)));
}

} // namespace

ProblemsAccess::ProblemsAccess(host::Ref<Vehicle> vehicle) : vehicle(vehicle) {
    if (vehicle && !vehicle->Rigidbody())
        vehicle->GetOrCreateRigidbody();
}

// Values compare equal when they refer to the same vehicle, so the hash comes from the vehicle
// alone; an empty reference hashes to 0.
std::size_t ProblemsAccess::GetHashCode() const {
    return vehicle ? vehicle->Serial() : 0;
}

bool ProblemsAccess::CanExamine() const {
    return vehicle && !Toolkit::HasInternalErrors();
}

bool ProblemsAccess::CanExaminePowered() const {
    return CanExamine() && !vehicle->IsTrailer();
}

// Needs no guard of its own, because each of the three queries checks CanExamine() itself.
bool ProblemsAccess::HasComponentsErrors() const {
    return MissingWheelTransformsCount() > 0 || MissingWheelBehavioursCount() > 0 || IsMissingChassis();
}

bool ProblemsAccess::HasBehaviourErrors() const {
    if (!CanExaminePowered())
        return false;
    const Base::VehicleEngine* engine = vehicle->Engine();
    // For a powered vehicle a missing engine is itself an error, and returning here keeps the
    // limits below from being read through null.
    if (!engine)
        return true;

    // Dereferenced without a test, as CanExaminePowered() has already ruled out a trailer, which
    // may lack the module.
    BehaviourModule& module = *vehicle->Behaviour();
    // Both limits belong to the range: with a redline of 6500, a peak at 6500 passes and one at
    // 6501 fails.
    const auto outOfRange = [&](float rpm) { return rpm < engine->MinimumRPM() || rpm > engine->RedlineRPM(); };
    // The curves have to agree with the stated figures: if Power() is 200 but the power curve
    // gives 190 at the peak RPM, that is an error. The turbocharger is examined on electric
    // vehicles too, the supercharger only on the others.
    return outOfRange(module.PeakTorqueRPM()) || outOfRange(module.PeakPowerRPM()) ||
           !host::Approximately(module.PowerCurve().Evaluate(module.PeakPowerRPM()), module.Power()) ||
           !host::Approximately(module.TorqueCurve().Evaluate(module.PeakTorqueRPM()), module.Torque()) ||
           IsMisfitted(module.Turbocharger(), Base::ChargerType::Turbocharger, module.EngineIndex()) ||
           (!vehicle->IsElectric() &&
            IsMisfitted(module.Supercharger(), Base::ChargerType::Supercharger, module.EngineIndex()));
}

bool ProblemsAccess::HasSteeringErrors() const {
    // Equal angles pass, since a steering angle that doesn't shrink is still consistent.
    return CanExaminePowered() && vehicle->Steering()->MaximumSteerAngle() < vehicle->Steering()->MinimumSteerAngle();
}

bool ProblemsAccess::HasAIErrors() const {
    if (!CanExamine() || !vehicle->IsAI())
        return false;
    // std::ssize is signed, so an index of -1, meaning no active behaviour, stays below the size
    // and passes. With an unsigned size it would turn into a huge number and be reported. With two
    // behaviours, 2 is the first index that fails.
    return vehicle->ActiveAIBehaviourIndex() >= std::ssize(vehicle->AIBehaviours()) ||
           std::ranges::any_of(vehicle->AIBehaviours(),
                               [](auto driver) { return driver && !driver->Errors().empty(); });
}

bool ProblemsAccess::HasComponentsWarnings() const {
    if (!CanExamine())
        return false;
    // A trailer may do without front wheels, but rear wheels are expected of it as well.
    return vehicle->Wheels().empty() || (!vehicle->IsTrailer() && !vehicle->HasFrontWheels()) ||
           !vehicle->HasRearWheels() || HasDisabledWheels() || !HasUnitScale(vehicle->Transform());
}

bool ProblemsAccess::HasBehaviourWarnings() const {
    if (!CanExaminePowered())
        return false;
    // A missing engine is left to HasBehaviourErrors(); only a disagreement between engine and
    // vehicle counts here.
    if (vehicle->Engine() && vehicle->Engine()->IsElectric() != vehicle->IsElectric())
        return true;
    if (vehicle->IsElectric())
        return false;

    BehaviourModule& module = *vehicle->Behaviour();
    const auto unusable = [](VehicleCharger* charger) { return !charger || !charger->IsValid(); };
    // Unlike the misfit test among the errors, an empty slot counts here, but only when the module
    // says that the vehicle has such a charger.
    return (module.IsTurbocharged() && unusable(module.Turbocharger())) ||
           (module.IsSupercharged() && unusable(module.Supercharger()));
}

bool ProblemsAccess::HasTiresWarnings() const {
    return CanExamine() && std::ranges::any_of(vehicle->Wheels(), [](const auto& wheel) {
               // A gap in the wheel list, a wheel without its component and a wheel without a
               // compound all end up as null, and so count as a warning.
               Base::VehicleTireCompound* compound =
                   wheel && wheel->Instance ? wheel->Instance->TireCompound() : nullptr;
               return !compound || !compound->IsValid();
           });
}

bool ProblemsAccess::HasAIWarnings() const {
    return CanExamine() && vehicle->IsAI() && std::ranges::any_of(vehicle->AIBehaviours(), [](auto driver) {
               return driver && !driver->Warnings().empty();
           });
}

void ProblemsAccess::DisableAllBehaviours() const {
    // Expects a vehicle. The callers here get this far only after a check that can't succeed
    // without one.
    for (const auto& behaviour : vehicle->GetComponentsInChildren<ToolkitBehaviour>()) {
        if (behaviour)
            behaviour->SetEnabled(false);
    }
}

bool ProblemsAccess::DisableVehicleOnInternalErrors() const {
    // Reverses the test in CanExamine(): while internal errors stand, the other two
    // DisableVehicleOn methods find nothing, so this one alone acts.
    if (!vehicle || !Toolkit::HasInternalErrors())
        return false;
    DisableAllBehaviours();
    ToolkitDebug::Error(fmt::format("The {}'s Trevant behaviour has been disabled! We have had some internal errors "
                                    "that need to be fixed in order for the Trevant behaviours to work properly. {}",
                                    vehicle->Name(), whereToLook));
    return true;
}

bool ProblemsAccess::DisableVehicleOnWarnings() const {
    if (!HasComponentsWarnings() && !HasBehaviourWarnings() && !HasTiresWarnings() && !HasAIWarnings())
        return false;
    DisableAllBehaviours();
    ToolkitDebug::Warning(
        fmt::format("The {}'s Vehicle component has been disabled! It may have some errors that need to be fixed. {}",
                    vehicle->Name(), whereToLook));
    return true;
}

bool ProblemsAccess::DisableVehicleOnErrors() const {
    // Disabled wheels are asked for separately because HasComponentsErrors() leaves them out. They
    // also count in HasComponentsWarnings(), so either method acts on them.
    if (!HasComponentsErrors() && !HasBehaviourErrors() && !HasSteeringErrors() && !HasAIErrors() &&
        !HasDisabledWheels())
        return false;
    DisableAllBehaviours();
    ToolkitDebug::Error(
        fmt::format("The {}'s Vehicle component has been disabled! It may have some problems that need to be fixed. {}",
                    vehicle->Name(), whereToLook));
    return true;
}

} // namespace Trevant::Core
