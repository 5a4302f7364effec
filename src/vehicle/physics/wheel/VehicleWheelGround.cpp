/*
 * Works out which of the settings' grounds the wheel stands on and how wet it is there, which the
 * friction curves then use. RefreshGround keeps the mapper while the wheel stays on one collider,
 * but samples terrain on every call, because the surface changes within it.
 */
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"

#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/physics/Terrain.h"
#include "host/system/Errors.h"

#include <algorithm>

namespace Trevant::Core {

using GroundType = VehicleGroundMapper::GroundType;

void VehicleWheel::RefreshGround(const host::Transform& probe) {
    if (!isGrounded) {
        // Forgetting the collider makes the next landing count as a new one, even on the same
        // surface, so the index is worked out again.
        groundCollider = nullptr;
        groundMapper = nullptr;
        currentGroundIndex = -1;
        groundMapIndex = 0;
        isOffRoading = false;
        return;
    }

    // Compared before the stored collider is overwritten, as the result also decides below whether
    // the index can stay.
    const bool isSameCollider = hitInfo.collider == groundCollider;
    if (!isSameCollider || !groundMapper)
        FindGroundMapper(*hitInfo.collider);
    groundCollider = hitInfo.collider;

    const GroundType type = groundMapper->Type();
    if (type == GroundType::Terrain) {
        SampleTerrain(probe.Position());
    } else {
        groundMapIndex = 0;
        if (isSameCollider)
            return;
        currentGroundIndex = type == GroundType::Collider ? host::At(groundMapper->Map(), 0).index : -1;
    }
    // An index of -1 is clamped to 0, so a surface that cannot be mapped is judged by the first
    // ground.
    isOffRoading = host::At(Settings()->Grounds(), ClampedCurrentGroundIndex()).isOffRoad;
}

void VehicleWheel::FindGroundMapper(host::Collider& touched) {
    groundMapper = touched.GetComponent<VehicleGroundMapper>();
    if (groundMapper)
        return;

    // A surface without a mapper is given one on first touch, and later lookups find it there.
    groundMapper = touched.Owner().AddComponent<VehicleGroundMapper>();
    if (Manager())
        Manager()->RefreshGroundMappers();
    if (!vehicle->Chassis() || !groundMapper->ColliderInstance())
        return;
    for (const host::Ref<host::Collider>& ignored : vehicle->Chassis()->ignoredColliders) {
        if (ignored)
            host::Physics::IgnoreCollision(*ignored, *groundMapper->ColliderInstance(), true);
    }
}

void VehicleWheel::SampleTerrain(const host::Vector3& point) {
    const auto weights = VehicleGroundMapper::GetTerrainSplatMapMix(*groundMapper->TerrainInstance(), point);
    const auto& slots = groundMapper->Map();
    float heaviest = 0;
    // Stops at the shorter of the two lists. Weights of 0.2, 0.5 and 0.3 choose slot 1; on a tie
    // the earlier slot wins, and if no weight is above 0 the previous indices stay.
    for (std::size_t slot = 0; slot < std::min(slots.size(), weights.size()); ++slot) {
        if (weights[slot] > heaviest) {
            heaviest = weights[slot];
            currentGroundIndex = slots[slot].index;
            groundMapIndex = static_cast<int>(slot);
        }
    }
}

float VehicleWheel::Wetness() const {
    if (!groundMapper)
        return 0;
    const auto& slots = groundMapper->Map();
    return groundMapIndex < std::ssize(slots) ? slots[groundMapIndex].Wetness() : 0;
}

} // namespace Trevant::Core
