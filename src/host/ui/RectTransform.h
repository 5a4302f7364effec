#pragma once

#include "host/scene/SceneObject.h"
#include "host/ui/Layout.h"

namespace host {

/// Makes its object an element of the interface: a rectangle that is anchored in the nearest element or canvas above
/// it, with y up. It takes its rotation about z and its scale from the object's transform, but not its position. An
/// element without a graphic is a group, shown and hidden with its object.
class RectTransform final : public Component {
public:
    /// Two corners in the parent's rectangle, as shares of its size. Apart, they stretch the element with its parent.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 value) { anchorMin = value; }
    void SetAnchorMax(Vector2 value) { anchorMax = value; }

    /// The point that is positioned and turned about, as a share of the element's own size.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { pivot = value; }

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }

    /// How much larger the element is than the span of its anchors: its size, while they are together.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { sizeDelta = value; }

    /// Gives it a fixed size, with the anchors and the pivot all at `anchor`.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    /// Makes it fill its parent, but for a margin on each side.
    void Stretch(Vector2 margin = {});

    /// In its own units, around the pivot.
    Rect LocalRect() const { return Layout().rect; }

    /// The pivot, in pixels of the screen.
    Vector2 ScreenPosition() const { return Layout().origin; }
    void SetScreenPosition(Vector2 screenPoint);

    /// A point of the screen in the space of `LocalRect`, inside it or not. None when the element is scaled to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const { return Layout().ToLocal(screenPoint); }

    /// On a canvas' own object, that is the whole screen.
    host::Layout Layout() const;
    host::Layout LayoutIn(const host::Layout& parent) const;

    void Describe(Fields& fields) override;

private:
    host::Layout ParentLayout() const;
    Vector2 AnchorPointIn(const Rect& parent) const;

    Vector2 anchorMin = Anchor::center;
    Vector2 anchorMax = Anchor::center;
    Vector2 pivot = Anchor::center;
    Vector2 anchoredPosition;    // units of the parent
    Vector2 sizeDelta{100, 100}; // units of the parent
};

} // namespace host
