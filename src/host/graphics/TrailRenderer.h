#pragma once

#include "host/graphics/Renderer.h"
#include "host/math/Gradient.h"
#include "host/scene/Roster.h"

namespace host {

struct TrailPoint {
    Vector3 position;
    float age = 0.0f; // s
};

/// Shows the way that its object came as a ribbon that faces the camera, with its first material. The ribbon is lost
/// when the component is disabled.
class TrailRenderer final : public Renderer, public Roster<TrailRenderer> {
public:
    float Lifetime() const { return lifetime; }
    void SetLifetime(float seconds) { lifetime = seconds; }
    float Width() const { return width; }
    void SetWidth(float metres) { width = metres; }
    const Gradient& Colors() const { return colors; }
    void SetColors(Gradient value) { colors = std::move(value); }

    /// In the world, the oldest first.
    std::span<const TrailPoint> Points() const { return points; }
    void Clear() { points.clear(); }

    void Advance(float seconds);

    Bounds WorldBounds() const override;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float lifetime = 5.0f; // s
    float width = 1.0f;    // m
    Gradient colors;       // from the object, at 0, to the end of the lifetime, at 1
    bool emitting = true;

    std::vector<TrailPoint> points;
};

} // namespace host
