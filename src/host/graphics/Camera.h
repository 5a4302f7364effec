#pragma once

#include "host/math/Color.h"
#include "host/math/IntVectors.h"
#include "host/math/Ray.h"
#include "host/math/Vector2.h"
#include "host/scene/Component.h"
#include "host/scene/Layers.h"
#include "host/scene/Roster.h"

namespace host {

class RenderTexture;

/// A perspective view along its object's forward axis, whatever the object's scale.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points likewise in pixels. The z of both is
/// the distance along the forward axis, negative behind the camera.
class Camera final : public Component, public Roster<Camera> {
public:
    /// The one that fills the screen: of the enabled cameras without a target texture, the one of the highest priority,
    /// and the oldest among equals.
    static Ref<Camera> Main();

    float FieldOfView() const { return fieldOfView; }
    /// Limited to [0.01, 179] degrees; a value that is not a number is ignored.
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float metres) { nearClipPlane = Max(metres, 0.01f); }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float metres) { farClipPlane = metres; }

    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask layers) { cullingMask = layers; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Color& value) { backgroundColor = value; }
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    Ref<RenderTexture> TargetTexture() const { return targetTexture; }
    void SetTargetTexture(Ref<RenderTexture> value) { targetTexture = value; }

    /// Draws into the target texture now, enabled or not; see `Graphics::SetCameraDrawer`. Nothing without a target.
    void Render() const;

    /// That of the target texture, or else of the screen.
    Vector2Int PixelSize() const;
    float Aspect() const;
    float HalfHeightAtOneMetre() const;

    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// It starts on the near plane.
    Ray ScreenPointToRay(const Vector2& point) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { JoinRoster(); }
    void OnDisable() override { LeaveRoster(); }

    float fieldOfView = 60.0f;    // degrees, from bottom to top
    float nearClipPlane = 0.3f;   // m
    float farClipPlane = 1000.0f; // m
    LayerMask cullingMask = LayerMask::All();
    Color backgroundColor{0.2f, 0.3f, 0.47f}; // shows when there is no sky
    int priority = 0;
    Ref<RenderTexture> targetTexture;
};

} // namespace host
