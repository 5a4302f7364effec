#pragma once

#include "host/ui/RectTransform.h"

#include <functional>

namespace host {

class Camera;

/// Either way a canvas covers the screen and is drawn over the scene, so points convert alike in both.
enum class CanvasMode { Overlay, CameraSpace };

/// The root of a tree of elements, which are drawn parents first and then in the order of the children. It is shown,
/// and takes pointers, while it is active and enabled.
class Canvas final : public Component {
public:
    using Visitor = std::function<void(const RectTransform&, const host::Layout&)>;

    /// Visits the active elements of all shown canvases, from the back to the front. The scene must not change
    /// meanwhile.
    static void VisitShownElements(const Visitor& visit);

    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode value) { mode = value; }

    /// The camera that a camera-space canvas belongs to.
    Ref<host::Camera> Camera() const { return camera; }
    void SetCamera(Ref<host::Camera> value) { camera = value; }

    /// The canvas is scaled so that this many units just fit on the screen. While it is zero, a unit is a pixel.
    Vector2 ReferenceSize() const { return referenceSize; }
    void SetReferenceSize(Vector2 value) { referenceSize = value; }

    /// Higher is nearer. Among equals, the canvas that was made later is in front.
    int SortOrder() const { return sortOrder; }

    /// Pixels per unit.
    float ScaleFactor() const;
    host::Layout Layout() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode mode = CanvasMode::Overlay;
    Ref<host::Camera> camera;
    Vector2 referenceSize;
    int sortOrder = 0;
};

} // namespace host
