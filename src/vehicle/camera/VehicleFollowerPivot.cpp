/*
 * Ties a pivot to a preset and repairs the link on each read. CameraIndex checks the stored index
 * against the current catalogue, goes by the name when the two disagree, and stores the result
 * through SetCameraIndex, which writes index and name together. IsInsideVehicle relies on it for
 * -1 or an index in range.
 */
#include "vehicle/camera/VehicleFollowerPivot.h"

#include "vehicle/camera/VehicleCamera.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "host/assets/Fields.h"

#include <algorithm>

namespace Trevant::Base {

const host::Ref<Core::Vehicle>& VehicleFollowerPivot::VehicleInstance() {
    if (!vehicle)
        vehicle = GetComponentInParent<Core::Vehicle>(host::Inactive::Include);
    return vehicle;
}

int VehicleFollowerPivot::CameraIndex() {
    if (HasInternalErrors())
        return -1;

    const auto& presets = Settings()->Cameras();
    // Without a usable index or name the index decides: of three presets, 7 becomes 2, and the
    // name is taken from there.
    if (cameraIndex < -1 || cameraIndex >= std::ssize(presets) || (cameraIndex >= 0 && cameraName.empty())) {
        SetCameraIndex(cameraIndex);
    } else if (cameraIndex >= 0 && presets[cameraIndex]->Name() != cameraName) {
        const auto moved = std::ranges::find(presets, cameraName, &Core::VehicleCamera::Name);
        SetCameraIndex(moved == presets.end() ? -1 : static_cast<int>(moved - presets.begin()));
    }
    return cameraIndex;
}

void VehicleFollowerPivot::SetCameraIndex(int value) {
    if (HasInternalErrors())
        return;

    const auto& presets = Settings()->Cameras();
    // An empty catalogue makes both bounds -1, so nothing is read from it.
    cameraIndex = Utility::Clamp(value, -1, static_cast<int>(presets.size()) - 1);
    cameraName = cameraIndex < 0 ? "" : presets[cameraIndex]->Name();
}

bool VehicleFollowerPivot::IsInsideVehicle() {
    const int index = CameraIndex();
    return index >= 0 &&
           Settings()->Cameras()[index]->PivotPosition() == Core::VehicleCamera::PivotPositionType::Inside;
}

void VehicleFollowerPivot::Describe(host::Fields& fields) {
    fields("cameraName", cameraName);
    fields("cameraIndex", cameraIndex);
}

} // namespace Trevant::Base
