/*
 * Records where an object has been as ageing points, dropping old ones and adding new ones in
 * `Advance`. Enabling joins the roster and starts the effect clock; disabling undoes the joining
 * and clears the points.
 */
#include "host/graphics/TrailRenderer.h"

#include "host/assets/Fields.h"
#include "host/graphics/EffectClock.h"
#include "host/scene/Transform.h"

namespace host {

void TrailRenderer::Advance(float seconds) {
    constexpr float spacing = 0.1f; // m between points

    for (TrailPoint& point : points)
        point.age += seconds;
    std::erase_if(points, [&](const TrailPoint& point) { return point.age > lifetime; });

    const Vector3 position = Transform().Position();
    // An empty trail takes a point at once. After that the object must be 0.1 m from the newest,
    // so standing still adds none until that point expires.
    if (emitting && (points.empty() || Distance(points.back().position, position) >= spacing))
        points.push_back({position});
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{Transform().Position(), {}};
    for (const TrailPoint& point : points)
        bounds.Encapsulate(point.position);
    bounds.Expand(width);
    return bounds;
}

void TrailRenderer::OnEnable() {
    JoinRoster();
    StartEffectClock();
}

void TrailRenderer::OnDisable() {
    LeaveRoster();
    Clear();
}

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("lifetime", lifetime);
    fields("width", width);
    fields("colors", colors);
    fields("emitting", emitting);
}

} // namespace host
