/*
 * Keeps a zone's trigger collider in line with its shape, and the zone's size in the object's
 * scale alone. `RecreateCollider` makes the collider, and `Shape`, `SetShape` and `OnEnable` call
 * it when one is needed. The typed getters cast that collider, cache the result and move its size
 * into the scale, so code here that reads the scale calls a getter first.
 */
#include "vehicle/zones/VehicleZone.h"

#include "vehicle/zones/VehicleZonesContainer.h"

#include "utilities/DebugDrawing.h"
#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/SphereCollider.h"

namespace Trevant::Base {

using host::Vector3;

namespace {

float LargestOf(const Vector3& scale) {
    return Utility::Max(scale.x, scale.y, scale.z);
}

} // namespace

ZoneShape VehicleZone::Shape() {
    // A collider on an object outside this one's hierarchy counts as missing too.
    if (!collider || !collider->Transform().LiesUnder(Transform()))
        RecreateCollider();
    return shape;
}

void VehicleZone::SetShape(ZoneShape value) {
    // The new shape is stored before the comparison, so `RecreateCollider` already sees it;
    // setting the same shape again changes nothing.
    if (std::exchange(shape, value) != value)
        RecreateCollider();
}

VehicleZone::ZoneType VehicleZone::Type() {
    // `Unknown` also means not yet looked up, so a class derived from one of the four is looked up
    // again at each call.
    if (type == ZoneType::Unknown) {
        const std::type_info& kind = typeid(*this);
        type = kind == typeid(AI::VehicleAIZone)    ? ZoneType::AI
               : kind == typeid(VehicleAudioZone)   ? ZoneType::Audio
               : kind == typeid(VehicleDamageZone)  ? ZoneType::Damage
               : kind == typeid(VehicleWeatherZone) ? ZoneType::Weather
                                                    : ZoneType::Unknown;
    }
    return type;
}

host::Ref<VehicleZonesContainer> VehicleZone::ContainerInstance() {
    if (!containerInstance)
        containerInstance = GetComponentInParent<VehicleZonesContainer>();
    return containerInstance;
}

host::Ref<host::BoxCollider> VehicleZone::BoxCollider() {
    if (!boxCollider)
        boxCollider = collider.As<host::BoxCollider>();
    if (boxCollider && boxCollider->Size() != Vector3::one) {
        // A size of (2, 1, 3) at a scale of 10 becomes a scale of (20, 10, 30). The scale must
        // change first, as it is worked out from the size that the next line resets.
        Transform().SetLocalScale(Scale(Transform().LocalScale(), boxCollider->Size()));
        boxCollider->SetSize(Vector3::one);
    }
    return boxCollider;
}

host::Ref<host::SphereCollider> VehicleZone::SphereCollider() {
    if (!sphereCollider)
        sphereCollider = collider.As<host::SphereCollider>();
    if (sphereCollider && sphereCollider->Radius() != 1) {
        Transform().SetLocalScale(Transform().LocalScale() * sphereCollider->Radius());
        sphereCollider->SetRadius(1);
    }
    return sphereCollider;
}

float VehicleZone::SphereRadius() {
    // The getter has moved the radius into the scale by the time that is read: (4, 6, 5) gives 6.
    return SphereCollider() ? LargestOf(Transform().LocalScale()) : 0;
}

void VehicleZone::RecreateCollider() {
    // With no collider on record, one already on the object is removed instead, so that it does
    // not stay beside the new one.
    host::DestroyNow(collider ? collider : GetComponent<host::Collider>());
    // Both caches are dropped, or a getter could go on using the collider of the former shape.
    boxCollider = nullptr;
    sphereCollider = nullptr;

    if (shape == ZoneShape::Sphere) {
        collider = sphereCollider = Owner().AddComponent<host::SphereCollider>();
        sphereCollider->SetRadius(1);
    } else {
        collider = boxCollider = Owner().AddComponent<host::BoxCollider>();
    }
    collider->SetTrigger(true);
}

bool VehicleZone::Overlaps(const host::Bounds& bounds) const {
    return collider && collider->WorldBounds().Intersects(bounds);
}

void VehicleZone::OnEnable() {
    if (!collider)
        RecreateCollider();
}

void VehicleZone::OnDestroy() {
    host::Destroy(collider);
}

void VehicleZone::DrawVolume(const host::Color& color) {
    const host::Transform& place = Transform();
    if (SphereCollider())
        Utility::DrawSphere(place.Position(), LargestOf(place.WorldScale()), color);
    else if (BoxCollider())
        Utility::DrawBox(place.Position(), place.Rotation(), place.WorldScale(), color);
}

void VehicleZone::Describe(host::Fields& fields) {
    fields("collider", collider);
    fields("shape", shape);
}

} // namespace Trevant::Base
