#include "content/vehicles/CameraPivots.h"

#include "content/meshes/Models.h"
#include "content/vehicles/VehicleModels.h"

#include "vehicle/camera/VehicleFollowerPivot.h"
#include "vehicle/core/ToolkitSettings.h"

#include <algorithm>

namespace content {

namespace {

// Degrees, nose down.
constexpr float bonnetPitch = 3;
constexpr float cabinPitch = 7; // takes in the instruments

// A screen shows less of the road than eyes do, so both views sit a little high.
constexpr host::Vector3 bonnetRise{0, 0.14f, 0};    // m
constexpr host::Vector3 cabinRise{0, 0.04f, 0.05f}; // m

void AddPivot(const std::string& preset, host::Transform& chassis, host::Vector3 position, float pitch) {
    const auto names = Trevant::Toolkit::Settings()->GetCamerasNames(false);
    if (const auto found = std::ranges::find(names, preset); found != names.end()) {
        const auto object = AddObject(preset + "Pivot", chassis, position, {pitch, 0, 0});
        object->AddComponent<Trevant::Base::VehicleFollowerPivot>()->SetCameraIndex(
            static_cast<int>(found - names.begin()));
    }
}

} // namespace

void AddCameraPivots(const BodyModel& body, host::Transform& chassis) {
    if (Trevant::Toolkit::HasInternalErrors())
        return;
    AddPivot("Bonnet", chassis, body.bonnetView + bonnetRise, bonnetPitch);
    AddPivot("Cabin", chassis, body.eyes + cabinRise, cabinPitch);
}

} // namespace content
