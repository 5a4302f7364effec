#pragma once

#include "platform/drawing/Frustum.h"

#include "host/scene/Layers.h"

namespace host {
class Camera;
}

namespace platform {

/// What one camera sees of the world in one picture. A plain value.
struct View {
    View(const host::Camera& camera, int width, int height);

    /// Whether anything inside the box could cover enough of the picture to be worth drawing.
    bool Shows(const host::Bounds& box, float squaredDistance) const {
        return box.extents.SqrMagnitude() >= squaredDistance * smallestSquaredAngle && frustum.Touches(box);
    }

    host::Vector3 eye;
    host::Vector3 right;
    host::Vector3 up;
    host::Vector3 forward;
    float halfHeight; // of the picture, one metre in front of the eye
    float halfWidth;
    host::Matrix4 worldToClip;
    Frustum frustum;
    host::LayerMask layers;
    float smallestSquaredAngle; // of an object's radius, in radians
};

} // namespace platform
