#include "platform/drawing/View.h"

#include "host/graphics/Camera.h"
#include "host/scene/Transform.h"

namespace platform {
namespace {

constexpr float smallestRadius = 0.8f; // pixels; anything smaller would only flicker

/// The world is left-handed and so is clip space, so depth is simply the distance along +z.
host::Matrix4 Projection(float halfWidth, float halfHeight, float near, float far) {
    return {{{1.0f / halfWidth, 0, 0, 0},
             {0, 1.0f / halfHeight, 0, 0},
             {0, 0, (far + near) / (far - near), 1.0f},
             {0, 0, -2.0f * far * near / (far - near), 0}}};
}

} // namespace

View::View(const host::Camera& camera, int width, int height) : layers(camera.CullingMask()) {
    const host::Quaternion rotation = camera.Transform().Rotation();
    eye = camera.Transform().Position();
    right = rotation * host::Vector3::right;
    up = rotation * host::Vector3::up;
    forward = rotation * host::Vector3::forward;

    halfHeight = camera.HalfHeightAtOneMetre();
    halfWidth = halfHeight * width / height;
    worldToClip = Projection(halfWidth, halfHeight, camera.NearClipPlane(), camera.FarClipPlane()) *
                  host::Matrix4::Trs(eye, rotation, host::Vector3::one).Inverse();
    frustum = Frustum(worldToClip);

    const float smallestAngle = smallestRadius * 2.0f * halfHeight / height;
    smallestSquaredAngle = smallestAngle * smallestAngle;
}

} // namespace platform
