/*
 * Measures boxes around scene objects and interface elements, and tests points against colliders.
 * The renderer and collider queries differ only in the part type and the filter they hand to
 * Measure, which poses the object, joins the boxes of the parts that pass and lets the pose go
 * back as it returns. Interface boxes come from each element's layout instead and move nothing.
 * Except for a missing interface element, references are used unchecked.
 */
#include "utilities/ObjectBounds.h"

#include "utilities/Vectors.h"

#include "host/graphics/ParticleRenderer.h"
#include "host/graphics/TrailRenderer.h"
#include "host/physics/Collider.h"
#include "host/scene/SceneObject.h"
#include "host/ui/RectTransform.h"

namespace Utilities::Utility {

using host::Bounds;
using host::Collider;
using host::Ref;
using host::SceneObject;
using host::Vector3;

namespace {

/// Takes the rotation or the scale off a transform while it lives. It puts back the very same local values, so that a
/// rigid body sees no move.
class MeasuringPose {
public:
    // Only the object's own local scale becomes one, so its parents' scale still counts. The
    // rotation is cleared in world space, which undoes the parents' turn as well. A kept value
    // leaves its optional empty, and that tells the destructor to leave it alone.
    MeasuringPose(host::Transform& transform, bool keepRotation, bool keepScale) : transform(transform) {
        if (!keepScale) {
            scale = transform.LocalScale();
            transform.SetLocalScale(Vector3::one);
        }
        if (!keepRotation) {
            rotation = transform.LocalRotation();
            transform.SetRotation(host::Quaternion::identity);
        }
    }
    MeasuringPose(const MeasuringPose&) = delete;
    MeasuringPose& operator=(const MeasuringPose&) = delete;

    ~MeasuringPose() {
        if (scale)
            transform.SetLocalScale(*scale);
        if (rotation)
            transform.SetLocalRotation(*rotation);
    }

private:
    host::Transform& transform;
    std::optional<Vector3> scale;
    std::optional<host::Quaternion> rotation;
};

template <class Part, class Filter>
Bounds Measure(SceneObject& object, bool keepRotation, bool keepScale, Filter counts) {
    const MeasuringPose pose{object.Transform(), keepRotation, keepScale};
    Bounds bounds;
    for (const Ref<Part>& part : object.GetComponentsInChildren<Part>()) {
        if (!counts(part))
            continue;
        // The first box is taken whole: joining it to the zero box would stretch the result to the
        // world's origin.
        if (bounds.Size() == Vector3::zero)
            bounds = part->WorldBounds();
        else
            bounds.Encapsulate(part->WorldBounds());
    }
    return bounds;
}

// The origin is divided by the lengths of the element's axes, but the size is not. With an origin
// of (200, 100), axes of length 2 and a factor of 1, the centre is (100, 50).
Bounds ElementBounds(const host::RectTransform& element, float scaleFactor) {
    const host::Layout layout = element.Layout();
    const Vector3 scale{layout.right.Magnitude(), layout.up.Magnitude(), 1.0f};
    return Bounds::FromSize(Divide(ToVector3(layout.origin) * scaleFactor, scale),
                            ToVector3(layout.rect.Size()) * scaleFactor);
}

} // namespace

Bounds GetObjectBounds(Ref<SceneObject> sceneObject, bool keepRotation, bool keepScale) {
    return Measure<host::Renderer>(*sceneObject, keepRotation, keepScale, [](Ref<host::Renderer> renderer) {
        return !renderer.As<host::TrailRenderer>() && !renderer.As<host::ParticleRenderer>();
    });
}

Bounds GetObjectPhysicsBounds(Ref<SceneObject> sceneObject, bool includeTriggers, bool keepRotation, bool keepScale) {
    return Measure<Collider>(*sceneObject, keepRotation, keepScale,
                             [&](Ref<Collider> collider) { return includeTriggers || !collider->IsTrigger(); });
}

Bounds GetUIBounds(Ref<host::RectTransform> rectTransform, float scaleFactor) {
    if (!rectTransform)
        return {};
    Bounds bounds = ElementBounds(*rectTransform, scaleFactor);
    for (const auto& element : rectTransform->GetComponentsInChildren<host::RectTransform>())
        bounds.Encapsulate(ElementBounds(*element, scaleFactor));
    return bounds;
}

bool CheckPointInCollider(Ref<Collider> collider, Vector3 point, Vector3& closestPoint) {
    // Relies on the closest point to a point inside being that point itself. It is written on
    // either outcome, and since the point comes by value, one variable may serve for both.
    closestPoint = collider->ClosestPoint(point);
    return closestPoint == point;
}

bool CheckPointInCollider(Ref<Collider> collider, Vector3 point) {
    return collider->ClosestPoint(point) == point;
}

} // namespace Utilities::Utility
