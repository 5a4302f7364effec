/*
 * Casts a fixed set of rays in one batch and keeps the nearest foreign hit of each. `Closeness`
 * and `Draw` work from the rays and hits stored by the latest `Cast`.
 */
#include "vehicle/ai/ObstacleSensors.h"

#include "host/physics/Collider.h"
#include "host/scene/Transform.h"
#include "host/system/DebugLines.h"

namespace Trevant::AI {

void ObstacleSensors::Cast(const std::array<host::RaycastCommand, count>& rays, int maximumHits,
                           const host::Transform& own) {
    commands = rays;
    hits = {};
    if (maximumHits <= 0)
        return;

    candidates.resize(static_cast<std::size_t>(maximumHits) * count);
    host::Physics::RaycastBatch(commands, candidates, maximumHits);
    // Each ray owns `maximumHits` slots in a row: with 4, slots 8 to 11 belong to ray 2. Hits
    // under `own` are skipped, and of two equally near ones the later wins.
    for (std::size_t slot = 0; slot < candidates.size(); ++slot) {
        const host::RaycastHit& candidate = candidates[slot];
        host::RaycastHit& nearest = hits[slot / maximumHits];
        if (candidate && !candidate.transform->LiesUnder(own) && (!nearest || candidate.distance <= nearest.distance))
            nearest = candidate;
    }
}

// Rises from 0 at the end of the ray to 1 at its origin: a hit at 2.5 on a ray of 10 gives 0.75.
// No hit gives 0.
float ObstacleSensors::Closeness(Sensor sensor) const {
    return hits[sensor] ? 1 - hits[sensor].distance / commands[sensor].distance : 0;
}

void ObstacleSensors::Draw(const host::Color& clearColor, const host::Color& hitColor) const {
    for (int sensor = 0; sensor < count; ++sensor) {
        const host::RaycastCommand& ray = commands[sensor];
        if (hits[sensor])
            host::DebugLines::Add(ray.origin, hits[sensor].point, hitColor);
        else
            host::DebugLines::Add(ray.origin, ray.origin + ray.direction * ray.distance, clearColor);
    }
}

} // namespace Trevant::AI
