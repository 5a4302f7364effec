#pragma once

#include "vehicle/core/ToolkitBehaviour.h"

#include "host/assets/Enum.h"
#include "host/math/Color.h"

namespace host {
struct Bounds;
class BoxCollider;
class SphereCollider;
} // namespace host

namespace Trevant::Base {

class VehicleZonesContainer;

enum class ZoneShape { Box, Sphere };
HOST_ENUM(ZoneShape, Box, Sphere)

/// Base of the invisible volumes that change how vehicles behave inside them. From the moment it is enabled until it is
/// destroyed it owns a trigger collider of unit size: the zone's size is its object's scale.
class VehicleZone : public ToolkitBehaviour {
public:
    using ZoneShape = Base::ZoneShape;
    enum class ZoneType { Unknown, AI, Audio, Damage, Weather };

    /// Recreates a collider that has gone missing.
    ZoneShape Shape();
    void SetShape(ZoneShape value);
    /// Goes by the exact class.
    ZoneType Type();
    host::Ref<VehicleZonesContainer> ContainerInstance();

    const host::Ref<host::Collider>& Collider() const { return collider; }
    // None for the other shape. Reading one moves any size that it was given into the object's scale.
    host::Ref<host::BoxCollider> BoxCollider();
    host::Ref<host::SphereCollider> SphereCollider();
    /// In the parent's space; 0 for a box.
    float SphereRadius();
    /// Replaces the collider with one of unit size.
    void RecreateCollider();

    /// Whether the box round the collider touches another; false without a collider.
    bool Overlaps(const host::Bounds& bounds) const;

    virtual void DrawGizmosSelected() { DrawVolume(host::Color::white); }
    void Describe(host::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

    void DrawVolume(const host::Color& color);

private:
    host::Ref<host::Collider> collider;
    host::Ref<VehicleZonesContainer> containerInstance;
    host::Ref<host::BoxCollider> boxCollider;
    host::Ref<host::SphereCollider> sphereCollider;
    ZoneShape shape = ZoneShape::Box;
    ZoneType type = ZoneType::Unknown;
};

} // namespace Trevant::Base
