#include "content/scenes/CameraRig.h"

#include "content/city/TrafficCars.h"
#include "content/meshes/Models.h"

#include "city/traffic/TrafficCar.h"
#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "host/audio/AudioListener.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"

#include <array>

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

/// Draws a traffic car see-through while it stands between the camera and the player's car, as one queued close
/// behind does: the chase views keep their place and look through it. It fades in and out over a moment.
class SeeThroughTraffic final : public host::Script {
public:
    static constexpr int executionOrder = VehicleFollower::executionOrder + 1; // where the camera has gone this frame

    static constexpr float fadedOpacity = 0.3f;
    static constexpr float fadeRate = 4; // 1/s

private:
    struct Faded {
        host::Ref<Carvik::TrafficCar> car;
        float opacity = 1;
        bool inTheWay = false;
        std::vector<std::pair<host::Ref<host::Renderer>, std::vector<host::Ref<host::Material>>>> originals;
        std::vector<std::pair<host::Ref<host::Material>, host::Ref<host::Material>>> copies; // of each original
    };

    void OnLateFrame() override {
        for (Faded& faded : fadedCars)
            faded.inTheWay = false;
        if (const auto camera = GetComponentInChildren<host::Camera>())
            FindCarsInTheWay(camera->Transform().Position());

        for (Faded& faded : fadedCars) {
            const float target = faded.inTheWay ? fadedOpacity : 1;
            faded.opacity = host::MoveTowards(faded.opacity, target, fadeRate * host::Time::DeltaTime());
            for (const auto& [original, copy] : faded.copies)
                copy->Look().color.a = faded.opacity;
            if (!faded.car || faded.opacity >= 1)
                Restore(faded);
        }
        std::erase_if(fadedCars, [](const Faded& faded) { return faded.originals.empty(); });
    }

    void OnDisable() override {
        for (Faded& faded : fadedCars)
            Restore(faded);
        fadedCars.clear();
    }

    /// Looks from the player's car back to the camera, so that a camera that has sunk into a car finds it too.
    void FindCarsInTheWay(host::Vector3 eye) {
        const auto manager = Trevant::Toolkit::Manager();
        const auto player = manager ? manager->PlayerVehicle() : nullptr;
        if (!player)
            return;

        const host::Bounds body = player->Bounds();
        const host::Vector3 middle = body.center;
        const std::array<host::Vector3, 4> sights{{{middle.x, body.Max().y, middle.z},
                                                   middle,
                                                   {middle.x, middle.y, body.Min().z},
                                                   {middle.x, middle.y, body.Max().z}}};
        for (const host::Vector3& sight : sights) {
            const host::Vector3 from = player->Transform().TransformPoint(sight);
            const host::Vector3 toEye = eye - from;
            const int count = host::Physics::RaycastAll(
                {from, toEye, toEye.Magnitude(), host::LayerMask::Of(trafficLayer), host::Triggers::Ignore}, hits);
            for (const host::RaycastHit& hit : std::span(hits).first(count))
                if (const auto car = hit.collider->GetComponentInParent<Carvik::TrafficCar>())
                    Fade(car).inTheWay = true;
        }
    }

    Faded& Fade(const host::Ref<Carvik::TrafficCar>& car) {
        const auto known = std::ranges::find(fadedCars, car, &Faded::car);
        if (known != fadedCars.end())
            return *known;

        Faded& faded = fadedCars.emplace_back(Faded{.car = car});
        for (const auto& renderer : car->GetComponentsInChildren<host::MeshRenderer>(host::Inactive::Include)) {
            std::vector<host::Ref<host::Material>> materials = renderer->SharedMaterials();
            faded.originals.emplace_back(renderer, materials);
            for (auto& material : materials)
                material = SeeThroughCopy(faded, material);
            renderer->SetSharedMaterials(std::move(materials));
        }
        return faded;
    }

    static host::Ref<host::Material> SeeThroughCopy(Faded& faded, const host::Ref<host::Material>& original) {
        if (!original)
            return original;
        const auto known = std::ranges::find(faded.copies, original, &decltype(faded.copies)::value_type::first);
        if (known != faded.copies.end())
            return known->second;

        const auto copy = original->Copy();
        copy->Look().blend = host::Blend::Alpha;
        copy->Look().smoothness = 0; // gloss would show less of what is behind
        faded.copies.emplace_back(original, copy);
        return copy;
    }

    static void Restore(Faded& faded) {
        for (auto& [renderer, materials] : faded.originals)
            if (renderer)
                renderer->SetSharedMaterials(std::move(materials));
        for (const auto& [original, copy] : faded.copies)
            if (copy)
                host::Destroy(copy);
        faded.originals.clear();
        faded.copies.clear();
    }

    std::vector<Faded> fadedCars;
    std::array<host::RaycastHit, 8> hits;
};

} // namespace

host::Ref<VehicleFollower> AddCameraRig() {
    host::Ref<VehicleFollower> rig;
    host::Assemble([&] {
        const auto object = host::SceneObject::Create("VehicleFollower");
        AddObject("Camera", object->Transform())->AddComponent<host::Camera>()->SetNearClipPlane(nearClipPlane);
        object->AddComponent<host::AudioListener>();

        rig = object->AddComponent<VehicleFollower>();
        object->AddComponent<SeeThroughTraffic>();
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
