#include "content/scenes/CameraRig.h"

#include "content/city/TrafficCars.h"
#include "content/meshes/Models.h"

#include "city/traffic/TrafficCar.h"
#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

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

/// Draws a traffic car or a vehicle see-through while it stands between the camera and the player's car, as one
/// queued or parked close behind does: the chase views keep their place and look through it. It fades in and out over
/// a moment. The player's vehicle and the trailer that it tows are drawn as they are.
///
/// A material that others share is replaced by a see-through copy, which is dropped once the body is clear. A
/// renderer's own copy, such as a lamp's, is faded where it is, so that what its owner writes to it goes on showing.
class SeeThroughOthers final : public host::Script {
public:
    static constexpr int executionOrder = VehicleFollower::executionOrder + 1; // where the camera has gone this frame

    static constexpr float fadedOpacity = 0.3f;
    static constexpr float fadeRate = 4; // 1/s

private:
    /// A slot of a renderer, with what comes back to it once the body is clear.
    struct Slot {
        host::Ref<host::Renderer> renderer;
        int index = 0;
        host::Ref<host::Material> original;
        host::Ref<host::Material> shown; // a see-through copy of the original, or the original itself when own
        host::Blend blend = host::Blend::Opaque;
        float alpha = 1, smoothness = 0;

        bool FadesInPlace() const { return shown == original; }
    };

    struct Faded {
        host::Ref<host::SceneObject> body;
        float opacity = 1;
        bool inTheWay = false;
        std::vector<Slot> slots;
        std::vector<std::pair<host::Ref<host::Material>, host::Ref<host::Material>>> copies; // of each original
    };

    void OnLateFrame() override {
        for (Faded& faded : fadedBodies)
            faded.inTheWay = false;
        if (const auto camera = GetComponentInChildren<host::Camera>())
            FindBodiesInTheWay(camera->Transform().Position());

        for (Faded& faded : fadedBodies) {
            const float target = faded.inTheWay ? fadedOpacity : 1;
            faded.opacity = host::MoveTowards(faded.opacity, target, fadeRate * host::Time::DeltaTime());
            for (Slot& slot : faded.slots)
                Show(slot, faded.opacity);
            if (!faded.body || faded.opacity >= 1)
                Restore(faded);
        }
        std::erase_if(fadedBodies, [](const Faded& faded) { return !faded.body; });
    }

    void OnDisable() override {
        for (Faded& faded : fadedBodies)
            Restore(faded);
        fadedBodies.clear();
    }

    /// Looks from the player's car back to the camera, so that a camera that has sunk into a car finds it too.
    void FindBodiesInTheWay(host::Vector3 eye) {
        const auto manager = Trevant::Toolkit::Manager();
        const auto player = manager ? manager->PlayerVehicle() : nullptr;
        const auto& settings = Trevant::Toolkit::Settings();
        if (!player || !settings)
            return;
        const auto link = player->TrailerLink();
        const auto towed = link ? link->ConnectedTrailer : nullptr;
        const host::LayerMask bodies = host::LayerMask::Of(trafficLayer) | host::LayerMask::Of(settings->vehiclesLayer);

        const host::Bounds body = player->Bounds();
        const host::Vector3 middle = body.center;
        const std::array<host::Vector3, 4> sights{{{middle.x, body.Max().y, middle.z},
                                                   middle,
                                                   {middle.x, middle.y, body.Min().z},
                                                   {middle.x, middle.y, body.Max().z}}};
        for (const host::Vector3& sight : sights) {
            const host::Vector3 from = player->Transform().TransformPoint(sight);
            const host::Vector3 toEye = eye - from;
            const int count =
                host::Physics::RaycastAll({from, toEye, toEye.Magnitude(), bodies, host::Triggers::Ignore}, hits);
            for (const host::RaycastHit& hit : std::span(hits).first(count)) {
                if (const auto car = hit.collider->GetComponentInParent<Carvik::TrafficCar>())
                    Fade(car->Owner()).inTheWay = true;
                else if (const auto vehicle = hit.collider->GetComponentInParent<Trevant::Core::Vehicle>();
                         vehicle && vehicle != player && vehicle != towed)
                    Fade(vehicle->Owner()).inTheWay = true;
            }
        }
    }

    Faded& Fade(host::SceneObject& body) {
        const auto known = std::ranges::find(fadedBodies, &body, [](const Faded& faded) { return faded.body.Get(); });
        if (known != fadedBodies.end())
            return *known;

        Faded& faded = fadedBodies.emplace_back(Faded{.body = body});
        for (const auto& renderer : body.GetComponentsInChildren<host::MeshRenderer>(host::Inactive::Include)) {
            for (int index = 0; index < std::ssize(renderer->SharedMaterials()); ++index) {
                const auto material = renderer->SharedMaterial(index);
                if (!material || material->Look().blend == host::Blend::Additive) // it hides nothing
                    continue;
                Slot slot{.renderer = renderer, .index = index, .original = material, .shown = material};
                slot.blend = material->Look().blend;
                slot.alpha = material->Look().color.a;
                slot.smoothness = material->Look().smoothness;
                if (!renderer->HasOwnMaterial(index)) {
                    slot.shown = SeeThroughCopy(faded, material);
                    renderer->SetSharedMaterial(slot.shown, index);
                }
                faded.slots.push_back(slot);
            }
        }
        return faded;
    }

    static host::Ref<host::Material> SeeThroughCopy(Faded& faded, const host::Ref<host::Material>& original) {
        const auto known = std::ranges::find(faded.copies, original, &decltype(faded.copies)::value_type::first);
        if (known != faded.copies.end())
            return known->second;
        return faded.copies.emplace_back(original, original->Copy()).second;
    }

    static void Show(Slot& slot, float opacity) {
        if (!slot.renderer)
            return;
        const auto held = slot.renderer->SharedMaterial(slot.index);
        if (held != slot.shown) {
            // A copy that the renderer took of the see-through one for itself is faded where it is from now on;
            // anything else that took the slot is left alone.
            if (!held || !slot.renderer->HasOwnMaterial(slot.index)) {
                slot.renderer = nullptr;
                return;
            }
            slot.original = slot.shown = held;
        }
        host::Look& look = slot.shown->Look();
        look.blend = host::Blend::Alpha;
        look.smoothness = 0; // gloss would show less of what is behind
        // An opaque surface's alpha scales its gloss; it is wholly opaque all the same.
        look.color.a = (slot.blend == host::Blend::Opaque ? 1 : slot.alpha) * opacity;
    }

    static void Restore(Faded& faded) {
        for (const Slot& slot : faded.slots) {
            if (!slot.renderer || !slot.shown)
                continue;
            if (slot.FadesInPlace()) {
                host::Look& look = slot.shown->Look();
                look.blend = slot.blend;
                look.color.a = slot.alpha;
                look.smoothness = slot.smoothness;
            } else if (slot.renderer->SharedMaterial(slot.index) == slot.shown) {
                slot.renderer->SetSharedMaterial(slot.original, slot.index);
            }
        }
        for (const auto& [original, copy] : faded.copies)
            if (copy)
                host::Destroy(copy);
        faded.slots.clear();
        faded.copies.clear();
        faded.body = nullptr;
    }

    std::vector<Faded> fadedBodies;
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
        object->AddComponent<SeeThroughOthers>();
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
