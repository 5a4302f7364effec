#pragma once

#include "host/scene/Ref.h"

namespace host {
class Transform;
}

namespace Trevant::Core {

class Vehicle;
class WheelModule;

/// Examines how a vehicle is set up. A plain value that refers to the vehicle and works every answer out afresh.
///
/// Errors and warnings keep the vehicle from running; with issues it runs, short of some features. While the settings
/// report internal errors, every count is 0 and every flag false.
class ProblemsAccess {
public:
    ProblemsAccess() = default;
    /// Gives the vehicle its rigid body if it has none yet.
    explicit ProblemsAccess(host::Ref<Vehicle> vehicle);

    bool IsSheetValid() const { return static_cast<bool>(vehicle); }

    int MissingWheelTransformsCount() const;
    int MissingWheelRimsCount() const;
    int MissingWheelRimEdgesCount() const;
    int MissingWheelTiresCount() const;
    int MissingWheelBrakeDiscsCount() const;
    int MissingWheelBrakeCallipersCount() const;
    int MissingWheelBehavioursCount() const;
    bool IsMissingChassis() const;
    bool HasDisabledWheels() const;

    bool HasComponentsErrors() const;
    bool HasBehaviourErrors() const;
    bool HasSteeringErrors() const;
    bool HasAIErrors() const;

    bool HasComponentsWarnings() const;
    bool HasBehaviourWarnings() const;
    bool HasTiresWarnings() const;
    bool HasAIWarnings() const;

    bool HasIssues() const;
    bool HasComponentsIssues() const;
    bool HasInteriorIssues() const;
    bool HasBehaviourIssues() const;
    bool HasTransmissionIssues() const;
    bool HasBrakingIssues() const;
    bool HasSteeringIssues() const;
    bool HasSuspensionsIssues() const;
    bool HasStabilityIssues() const;
    bool HasTrailerJointIssues() const;
    bool HasTrailerLinkIssues() const;
    bool HasAIIssues() const;

    /// Disables every component of the package on the vehicle and on its active children.
    void DisableAllBehaviours() const;
    // Each disables the vehicle and says why when it finds something of its grade, and tells whether it did.
    bool DisableVehicleOnInternalErrors() const;
    bool DisableVehicleOnWarnings() const;
    bool DisableVehicleOnErrors() const;

    friend bool operator==(const ProblemsAccess&, const ProblemsAccess&) = default;
    std::size_t GetHashCode() const;

private:
    bool CanExamine() const;
    /// A trailer has no powertrain and no steering to examine.
    bool CanExaminePowered() const;
    bool ExpectsBrakes() const;
    int CountWheels(bool (*test)(const WheelModule&)) const;
    static bool HasUnitScale(const host::Transform& part);

    host::Ref<Vehicle> vehicle;
};

} // namespace Trevant::Core
