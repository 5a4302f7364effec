/*
 * Picks the camera that fills the screen and converts points between the world, the viewport and
 * the screen. Screen conversions go through viewport ones, and these share one size for the view
 * at a given depth. The target texture, or else the screen, sets the pixel size and so the aspect.
 */
#include "host/graphics/Camera.h"

#include "host/assets/Fields.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/Screen.h"
#include "host/graphics/Texture.h"
#include "host/scene/Transform.h"

namespace host {

Ref<Camera> Camera::Main() {
    // Pairs compare priority first. The complement turns the order of serials round, so among
    // equal priorities the lowest serial wins.
    const auto rank = [](const Camera* camera) { return std::pair(camera->priority, ~camera->Serial()); };
    Camera* main = nullptr;
    for (Camera* camera : AllEnabled()) {
        if (!camera->targetTexture && (!main || rank(camera) > rank(main)))
            main = camera;
    }
    return main;
}

void Camera::SetFieldOfView(float degrees) {
    if (!std::isnan(degrees))
        fieldOfView = Clamp(degrees, 0.01f, 179.0f);
}

void Camera::Render() const {
    if (targetTexture)
        targetTexture->Receive(Graphics::DrawCamera(*this));
}

Vector2Int Camera::PixelSize() const {
    if (targetTexture)
        return {targetTexture->Width(), targetTexture->Height()};
    return {Screen::Width(), Screen::Height()};
}

float Camera::Aspect() const {
    const Vector2Int size = PixelSize();
    return static_cast<float>(size.x) / size.y;
}

float Camera::HalfHeightAtOneMetre() const {
    return std::tan(fieldOfView * 0.5f * degreesToRadians);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    // Only position and direction are used, so that the object's scale cannot distort the view.
    const Vector3 local = Transform().InverseTransformDirection(point - Transform().Position());
    // In the camera's own plane the view has no height to divide by, so such points give zero.
    if (local.z == 0.0f)
        return {};
    // At 90 degrees the half height at one metre is 1, so at z = 5 the view is 10 high, and a
    // local y of 2.5 lands at 0.5 + 0.25 = 0.75.
    const float height = 2.0f * HalfHeightAtOneMetre() * local.z;
    return {0.5f + local.x / (height * Aspect()), 0.5f + local.y / height, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    const float height = 2.0f * HalfHeightAtOneMetre() * point.z;
    const Vector3 local{(point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z};
    return Transform().Position() + Transform().TransformDirection(local);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Vector2Int size = PixelSize();
    const Vector3 viewport = WorldToViewportPoint(point);
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    const Vector2Int size = PixelSize();
    return ViewportToWorldPoint({point.x / size.x, point.y / size.y, point.z});
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    const Vector3 start = ScreenToWorldPoint({point.x, point.y, nearClipPlane});
    // Both points share a pixel and differ only in depth, so their difference runs along the line
    // of sight.
    return {start, ScreenToWorldPoint({point.x, point.y, farClipPlane}) - start};
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("nearClipPlane", nearClipPlane);
    fields("farClipPlane", farClipPlane);
    fields("cullingMask", cullingMask);
    fields("backgroundColor", backgroundColor);
    fields("priority", priority);
    fields("targetTexture", targetTexture);
}

} // namespace host
