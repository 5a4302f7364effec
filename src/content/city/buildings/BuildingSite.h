#pragma once

#include "content/city/buildings/Facades.h"
#include "content/meshes/MeshBuilder.h"
#include "host/scene/SceneObject.h"

namespace content {

/// A rectangle moved in by the same distance on every side; a negative one makes it larger.
constexpr host::Rect Inset(const host::Rect& plan, float distance) {
    return {plan.x + distance, plan.y + distance, plan.width - 2 * distance, plan.height - 2 * distance};
}

/// A rectangle around a point.
constexpr host::Rect Around(host::Vector2 center, float width, float depth) {
    return {center.x - width / 2, center.y - depth / 2, width, depth};
}

/// Raises one building template, tier upon tier, as a single mesh with box colliders. Lives until `Finish`.
///
/// A plan is a rectangle on the ground, whose y is z. Tiers start at the current level and leave it at their top;
/// roofs and fittings stand on it and leave it alone.
class BuildingSite {
public:
    explicit BuildingSite(const Facades& facades) : facades(facades) {}

    float Level() const { return level; }
    void SetLevel(float height) { level = height; }

    /// Runs `parts` from the ground up, in a place that is turned by a multiple of 90°.
    void At(host::Vector2 position, float yaw, const std::function<void()>& parts);

    /// Four walls with windows. Returns how many bays the front has.
    int Storeys(const host::Rect& plan, Facade facade, const host::Color& tint, int count = 1);
    /// A plain, closed tier.
    void Slab(const host::Rect& plan, const host::Color& color, float height);
    /// A tier that is a parapet round a flat roof; the level ends on that roof.
    void Parapet(const host::Rect& plan, const host::Color& color, float height);
    /// A tier whose sides lean in to a smaller top.
    void Taper(const host::Rect& plan, const host::Color& color, float height, float inset);

    enum class Ridge : bool { AlongX, AlongZ };
    void GableRoof(const host::Rect& plan, const host::Color& tiles, const host::Color& gables, float height,
                   Ridge ridge);

    /// Makes the plan solid from the ground to the current level.
    void Obstruct(const host::Rect& plan);

    /// The builder, ready for shapes without windows.
    MeshBuilder& Plain(const host::Color& color);
    /// A point at a height above the current level.
    host::Vector3 Above(host::Vector2 point, float height = 0.0f) const { return {point.x, level + height, point.y}; }

    host::Ref<host::SceneObject> Finish(const std::string& name);

private:
    int Wall(host::Vector2 left, host::Vector2 right, const FacadeStyle& style, int storeys);
    MeshBuilder& Wear(host::Ref<host::Material> material, const host::Color& color);

    const Facades& facades;
    MeshBuilder mesh;
    std::vector<host::Ref<host::Material>> materials; // by sub-mesh
    std::vector<host::Bounds> solids;
    host::Matrix4 place;
    float level = 0.0f; // m
};

} // namespace content
