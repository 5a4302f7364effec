#pragma once

#include "host/math/Matrix4.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

/// Which pose survives a change of parent.
enum class Keep : bool { WorldPose, LocalPose };

/// Whose axes a movement is given in.
enum class Space : bool { Self, World };

/// The place of a scene object in the hierarchy and in space. Every object has one, for as long as it lives.
///
/// World poses are worked out when they are first read after a change. A pose that is not finite is refused.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 value);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return Current().position; }
    Quaternion Rotation() const { return Current().rotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The scale along the object's own axes; exact unless a parent's uneven scale shears it.
    Vector3 WorldScale() const;
    const Matrix4& LocalToWorld() const { return Current().matrix; }
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    /// Differs whenever the world pose may have changed, for caches that depend on it.
    std::uint32_t PoseVersion() const { return Current().version; }

    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Forward() const { return Rotation() * Vector3::forward; }

    // Points take position, rotation and scale; vectors take rotation and scale; directions take rotation only.
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint(point); }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorld().MultiplyVector(vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Inverse(Rotation()) * direction; }

    void Translate(Vector3 movement, Space space = Space::Self);
    void Rotate(Vector3 degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    /// Does nothing when the target is the object's own position.
    void LookAt(Vector3 target, Vector3 up = Vector3::up);

    Ref<Transform> Parent() const { return parent; }
    Transform& Root();
    /// The object becomes the last child. Throws for a parent that lies under it, and between scene and template.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool LiesUnder(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> Children() const;
    /// The first direct child of that name, active or not.
    Ref<Transform> Find(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class Component;
    friend class Lifecycle;
    friend class SceneObject;

    struct WorldPose {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 position;
        std::uint32_t version = 0;
    };

    Transform() = default;

    const WorldPose& Current() const {
        if (stale)
            Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();
    void MarkStale(bool value) const;
    bool Accepts(bool isFinite);
    void Link(Transform* newParent);
    void Unlink();
    void Renumber();
    /// Leaves no children, for an object that is going away with them.
    std::vector<Transform*> TakeChildren();
    void Dispose() override;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one;
    mutable WorldPose world;
    mutable bool stale = true; // if so, everything below is stale as well
    bool hasRefusedPose = false;
    Transform* parent = nullptr;
    int siblingIndex = 0; // the place among the parent's children
    std::vector<Transform*> children;
    // Each child's `stale`, kept beside the list: a change walks past the stale children of a large hierarchy without
    // reaching into each of them.
    mutable std::vector<std::uint8_t> staleChildren;
    std::vector<Component*> watchers;
};

} // namespace host
