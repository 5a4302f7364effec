/*
 * Finds a driver's animator and clips, and switches the driver off when its setup falls short. The
 * checks go through the driver's own animation module, so merely asking about a controller or
 * clips can add an animator to the object. Each conditional disabling call runs its check,
 * disables the driver, then logs with the driver as context and returns true.
 */
#include "vehicle/cockpit/DriverSheets.h"

#include "vehicle/cockpit/VehicleDriver.h"
#include "vehicle/internal/ToolkitDebug.h"

#include "host/animation/Animator.h"

#include <fmt/format.h>

namespace Trevant::IK {

namespace {

constexpr std::string_view advice = "You can check the Vehicle inspector editor log for more information.";

} // namespace

host::Ref<host::Animator> DriverAnimationModule::Animator() {
    if (!controller && driver)
        controller = driver->Owner().GetOrAddComponent<host::Animator>();
    // Repeated on every call, so root motion switched on elsewhere is off again once the animator
    // is asked for.
    if (controller)
        controller->SetAppliesRootMotion(false);
    return controller;
}

std::span<const host::Ref<host::AnimationClip>> DriverAnimationModule::AnimationClips() {
    // `Animator()` has to come first, since it fills the `controller` that the second test reads.
    if (!Animator() || !controller->Controller())
        return {};
    return controller->Controller()->Clips();
}

bool DriverProblemsSheet::CanExamine() const {
    // The driver test guards the dereferences in the three checks below.
    return driver && !Toolkit::HasInternalErrors();
}

bool DriverProblemsSheet::HasAnimationsWarnings() const {
    return CanExamine() && !driver->Animation().Animator()->Controller();
}

bool DriverProblemsSheet::HasAnimationsErrors() const {
    // Also true when the animator has no controller, because the clip list is then empty. Such a
    // driver has both the warning and the error.
    return CanExamine() && driver->Animation().AnimationClips().empty();
}

bool DriverProblemsSheet::HasAnimationsIssues() const {
    return CanExamine() && !driver->Animation().Animator()->Avatar();
}

void DriverProblemsSheet::DisableAllBehaviours() const {
    if (driver)
        driver->SetEnabled(false);
}

bool DriverProblemsSheet::DisableDriverOnInternalErrors() const {
    if (!driver || !Toolkit::HasInternalErrors())
        return false;
    DisableAllBehaviours();
    ToolkitDebug::Error(fmt::format("The {}'s Trevant Driver behaviour has been disabled! We have had some internal "
                                    "errors that need to be fixed in order for the Trevant behaviours to work "
                                    "properly. {}",
                                    driver->Name(), advice),
                        driver);
    return true;
}

bool DriverProblemsSheet::DisableDriverOnWarnings() const {
    // A true check implies a driver, so the lines below use it without another test.
    if (!HasAnimationsWarnings())
        return false;
    DisableAllBehaviours();
    ToolkitDebug::Warning(fmt::format("The {}'s Vehicle Driver component has been disabled! It may have some errors "
                                      "that need to be fixed. {}",
                                      driver->Name(), advice),
                          driver);
    return true;
}

bool DriverProblemsSheet::DisableDriverOnErrors() const {
    if (!HasAnimationsErrors())
        return false;
    DisableAllBehaviours();
    ToolkitDebug::Error(fmt::format("The {}'s Vehicle Driver component has been disabled! It may have some problems "
                                    "that need to be fixed. {}",
                                    driver->Name(), advice),
                        driver);
    return true;
}

} // namespace Trevant::IK
