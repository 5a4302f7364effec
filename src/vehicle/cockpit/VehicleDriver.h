#pragma once

#include "vehicle/cockpit/DriverSheets.h"
#include "vehicle/core/ToolkitBehaviour.h"

#include "host/math/Bounds.h"

namespace Trevant::Core {
class Vehicle;
}

namespace Trevant::IK {

/// The figure behind the wheel: it looks down the road, and keeps its hands and feet on the pivots that the vehicle's
/// `DriverIK` names. Lives under the vehicle, on the object of the figure's animator.
class VehicleDriver final : public ToolkitBehaviour {
public:
    using AnimationModule = DriverAnimationModule;
    using ProblemsSheet = DriverProblemsSheet;

    static constexpr int executionOrder = 30;

    /// Measures the vehicle again.
    void Restart();
    void Initialize() { bounds = {}; }

    host::Ref<Core::Vehicle> TargetVehicle();
    AnimationModule& Animation();
    ProblemsSheet Problems() { return ProblemsSheet(*this); }

    /// In the world, a little ahead of the vehicle.
    host::Vector3 LookAtPosition() const { return lookAtEndPosition; }
    void RefreshLookAtPosition();
    float LookAtPositionHeight() const { return lookAtPositionHeight; }
    void SetLookAtPositionHeight(float share);

    /// While editing, poses the figure as it will sit.
    void DrawGizmos();
    /// Shows the gaze.
    void DrawGizmosSelected();

    void Describe(host::Fields& fields) override;

    bool forceEditSecondaryPivots = false; // for editing tools only

private:
    void OnFirstFrame() override { Restart(); }
    void OnPose() override;

    void ReportSteeringAngle();

    float lookAtPositionHeight = 0.75f; // 0 at the bottom of the vehicle to 1 at its top

    AnimationModule animation;
    host::Ref<Core::Vehicle> targetVehicle;
    host::Bounds bounds;               // the vehicle's, in its own space
    host::Vector3 lookAtStartPosition; // where the gaze leaves the vehicle
    host::Vector3 lookAtEndPosition;
};

} // namespace Trevant::IK
