#pragma once

#include "vehicle/core/ToolkitBehaviour.h"

#include <string>

namespace Trevant::Core {
class Vehicle;
}

namespace Trevant::Base {

/// A place on a vehicle where a camera can sit, such as the bonnet or the driver's eyes. Lives under the chassis.
///
/// It is bound to a preset of the settings' camera catalogue by index and by name. The name wins: the pivot follows a
/// preset that is moved, and loses one that is renamed.
class VehicleFollowerPivot final : public ToolkitBehaviour {
public:
    const host::Ref<Core::Vehicle>& VehicleInstance();

    /// -1 while it is bound to none, and while there are internal errors.
    int CameraIndex();
    /// An index past the end means the last preset, and a negative one none.
    void SetCameraIndex(int value);
    bool IsInsideVehicle();

    void Describe(host::Fields& fields) override;

private:
    host::Ref<Core::Vehicle> vehicle;
    std::string cameraName; // as last seen
    int cameraIndex = 0;
};

} // namespace Trevant::Base
