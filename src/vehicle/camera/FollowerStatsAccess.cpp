/*
 * Copies the list's entry at the index and the one before it into the stats, the two ends of a
 * camera change. The index must lie within both spans, which run in parallel.
 */
#include "vehicle/camera/FollowerStatsAccess.h"

#include "vehicle/camera/VehicleFollower.h"

namespace Trevant::Core {

void FollowerStatsAccess::SelectCamera(int index, std::span<const VehicleCameraAccess> cameras,
                                       std::span<const int> pivotIndexes) {
    currentCameraIndex = index;
    lastCameraIndex = VehicleFollower::LoopCameraIndex(index - 1, static_cast<int>(cameras.size()));
    currentCamera = cameras[currentCameraIndex];
    lastCamera = cameras[lastCameraIndex];
    if (currentCamera.isPivotCamera)
        currentPivotIndex = pivotIndexes[currentCameraIndex];
    if (lastCamera.isPivotCamera)
        lastPivotIndex = pivotIndexes[lastCameraIndex];
}

} // namespace Trevant::Core
