/*
 * Works out where an element lies from its anchors, pivot and offsets within the nearest element
 * or canvas above. Nothing is cached: each query climbs to the canvas and combines the layouts on
 * the way back, so a change to a parent shows in the next query.
 */
#include "host/ui/RectTransform.h"

#include "host/assets/Fields.h"
#include "host/ui/Canvas.h"

namespace host {

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    // With anchor {1, 1} and position {-10, -10}, the element's top right corner lies 10 units
    // inside its parent's.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(Vector2 margin) {
    anchorMin = Anchor::bottomLeft;
    anchorMax = Anchor::topRight;
    anchoredPosition = {};
    pivot = Anchor::center;
    // A margin of 10 in a parent 200 wide gives a width of 180, centred.
    sizeDelta = margin * -2;
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const host::Layout parent = ParentLayout();
    // Undoes the origin computed in `LayoutIn`. If the parent is scaled to nothing, the position
    // stays as it was.
    if (const std::optional<Vector2> point = parent.ToLocal(screenPoint))
        anchoredPosition = *point - AnchorPointIn(parent.rect);
}

Layout RectTransform::Layout() const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->Layout() : LayoutIn(ParentLayout());
}

Layout RectTransform::LayoutIn(const host::Layout& parent) const {
    const Vector2 size = Scale(parent.rect.Size(), anchorMax - anchorMin) + sizeDelta;
    const Quaternion rotation = Transform().LocalRotation();
    const Vector3 scale = Transform().LocalScale();
    return {.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
            .origin = parent.ToScreen(AnchorPointIn(parent.rect) + anchoredPosition),
            .right = parent.ToScreenVector(ToVector2(rotation * Vector3::right) * scale.x),
            .up = parent.ToScreenVector(ToVector2(rotation * Vector3::up) * scale.y)};
}

Layout RectTransform::ParentLayout() const {
    // Objects with neither component are passed over, and their rotation and scale have no effect.
    for (Ref<host::Transform> above = Transform().Parent(); above; above = above->Parent()) {
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>())
            return canvas->Layout();
        if (const Ref<RectTransform> element = above->GetComponent<RectTransform>())
            return element->Layout();
    }
    return {};
}

Vector2 RectTransform::AnchorPointIn(const Rect& parent) const {
    // Between separate anchors the pivot picks the point: anchors at 0 and 1 with a pivot of 0.5
    // give the middle. When they coincide, the pivot plays no part.
    return parent.Min() + Scale(parent.Size(), anchorMin + Scale(anchorMax - anchorMin, pivot));
}

void RectTransform::Describe(Fields& fields) {
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("anchoredPosition", anchoredPosition);
    fields("sizeDelta", sizeDelta);
}

} // namespace host
