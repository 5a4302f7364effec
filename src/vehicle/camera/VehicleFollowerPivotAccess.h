#pragma once

#include "vehicle/camera/VehicleFollowerPivot.h"

#include "utilities/TransformAccess.h"

namespace Trevant::Base {

/// One moment of a camera pivot, for the rig's jobs. All zero when the pivot is gone.
struct VehicleFollowerPivotAccess {
    Utility::TransformAccess transform;
    bool isInsideVehicle = false;
    int cameraIndex = 0;

    VehicleFollowerPivotAccess() = default;
    VehicleFollowerPivotAccess(const host::Ref<VehicleFollowerPivot>& pivot) {
        if (!pivot)
            return;
        transform = Utility::TransformAccess(pivot->Transform());
        isInsideVehicle = pivot->IsInsideVehicle();
        cameraIndex = pivot->CameraIndex();
    }
};

} // namespace Trevant::Base
