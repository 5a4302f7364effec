#pragma once

#include "host/scene/Ref.h"

#include <span>

namespace host {
class AnimationClip;
class Animator;
} // namespace host

namespace Trevant::IK {

class VehicleDriver;

/// The way to a driver's animator and its clips. Owned by the driver.
class DriverAnimationModule {
public:
    DriverAnimationModule() = default;
    explicit DriverAnimationModule(host::Ref<VehicleDriver> driver) : driver(driver) {}

    bool IsValid() const { return static_cast<bool>(driver); }

    /// Added when the driver has none. Its root motion is switched off, since the vehicle does the moving.
    host::Ref<host::Animator> Animator();
    std::span<const host::Ref<host::AnimationClip>> AnimationClips();

private:
    host::Ref<host::Animator> controller;
    host::Ref<VehicleDriver> driver;
};

/// Examines how a driver is set up, when a tool asks. A plain value that refers to the driver. While the settings
/// report internal errors, every flag is false.
class DriverProblemsSheet {
public:
    DriverProblemsSheet() = default;
    explicit DriverProblemsSheet(host::Ref<VehicleDriver> driver) : driver(driver) {}

    /// The animator has no controller.
    bool HasAnimationsWarnings() const;
    /// There are no clips.
    bool HasAnimationsErrors() const;
    /// The animator has no avatar.
    bool HasAnimationsIssues() const;

    void DisableAllBehaviours() const;
    // Each disables the driver and says why when it finds something of its grade, and tells whether it did.
    bool DisableDriverOnInternalErrors() const;
    bool DisableDriverOnWarnings() const;
    bool DisableDriverOnErrors() const;

    friend bool operator==(const DriverProblemsSheet&, const DriverProblemsSheet&) = default;

private:
    bool CanExamine() const;

    host::Ref<VehicleDriver> driver;
};

} // namespace Trevant::IK
