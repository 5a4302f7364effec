#include "content/scenes/CameraRig.h"

#include "content/city/TrafficCars.h"
#include "content/meshes/Models.h"

#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"

#include "host/audio/AudioListener.h"
#include "host/graphics/Camera.h"
#include "host/scene/Scene.h"

namespace content {

using Trevant::Core::VehicleFollower;

namespace {

constexpr float nearClipPlane = 0.15f; // m; the cabin's roof and pillars are close to the eyes

/// The vehicles must not count as ground, or the cabin's camera would be lifted onto the roof; nor may the traffic
/// count as walls, or a car that stops behind the player would push the camera onto the rear deck.
host::LayerMask SceneryMask() {
    const auto& settings = Trevant::Toolkit::Settings();
    const host::LayerMask traffic = host::LayerMask::Of(trafficLayer);
    if (!settings)
        return ~traffic;
    return ~(host::LayerMask::Of(settings->vehiclesLayer) | host::LayerMask::Of(settings->vehicleWheelsLayer) |
             traffic);
}

} // namespace

host::Ref<VehicleFollower> AddCameraRig() {
    host::Ref<VehicleFollower> rig;
    host::Assemble([&] {
        const auto object = host::SceneObject::Create("VehicleFollower");
        AddObject("Camera", object->Transform())->AddComponent<host::Camera>()->SetNearClipPlane(nearClipPlane);
        object->AddComponent<host::AudioListener>();

        rig = object->AddComponent<VehicleFollower>();
        // A view from the car's own body is cut to: on the way there the straight path runs through the body.
        rig->ignorePivotsSmoothing = true;
        rig->autoSetDimensions = true;
        rig->SetDistanceMultiplier(3);
        rig->SetHeightMultiplier(2.1f);
        rig->SetIdleHeightMultiplier(0.9f);
        rig->SetLookPointOffset({0, 0.65f, 0});
        rig->SetRotationDamping(4);
        rig->SetObstaclesMask(SceneryMask());
        rig->SetObstaclesOffset(2 * nearClipPlane);
    });
    return rig;
}

} // namespace content
