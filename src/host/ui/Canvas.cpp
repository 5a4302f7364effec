/*
 * Keeps the enabled canvases in one list, which OnEnable and OnDisable maintain, and walks their
 * element trees. A canvas derives its layout from the screen size, and the layouts below it are
 * worked out anew on each visit, parent before child.
 */
#include "host/ui/Canvas.h"

#include "host/assets/Fields.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Screen.h"
#include "host/scene/WorldLocal.h"
#include "host/ui/Pointers.h"

#include <algorithm>

namespace host {
namespace {

WorldLocal<std::vector<Canvas*>> shownCanvases; // from the back to the front

// Serial settles equal sort orders. Removing a canvas needs no new sort.
void SortShownCanvases() {
    std::ranges::sort(*shownCanvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->SortOrder(), canvas->Serial()); });
}

void VisitTree(const Transform& node, const Layout& layout, const Canvas::Visitor& visit) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Transform& child = node.Child(i);
        // A canvas inside another has a turn of its own.
        if (!child.Owner().ActiveSelf() || child.GetComponent<Canvas>())
            continue;
        const Ref<RectTransform> element = child.GetComponent<RectTransform>();
        // A child without a RectTransform is not visited, but hands its parent's layout on to its
        // own children.
        const Layout childLayout = element ? element->LayoutIn(layout) : layout;
        if (element)
            visit(*element, childLayout);
        VisitTree(child, childLayout, visit);
    }
}

} // namespace

void Canvas::VisitShownElements(const Visitor& visit) {
    for (const Canvas* canvas : *shownCanvases) {
        const host::Layout layout = canvas->Layout();
        if (const Ref<RectTransform> root = canvas->GetComponent<RectTransform>())
            visit(*root, layout);
        VisitTree(canvas->Transform(), layout, visit);
    }
}

float Canvas::ScaleFactor() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0)
        return 1;
    const Vector2 screen = Screen::Size();
    // The smaller ratio lets both sides fit: with a reference of 1000 by 500 on a 2000 by 1500
    // screen, the ratios are 2 and 3, so the scale is 2.
    return Min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

Layout Canvas::Layout() const {
    const float scale = ScaleFactor();
    // Units count from the middle of the screen. At scale 2 on a 2000 by 1500 screen, the rect
    // runs from (-500, -375) to (500, 375).
    const Vector2 middle = Screen::Size() / 2;
    return {.rect = Rect::FromMinMax(-middle / scale, middle / scale),
            .origin = middle,
            .right = Vector2::right * scale,
            .up = Vector2::up * scale};
}

void Canvas::OnEnable() {
    shownCanvases->push_back(this);
    SortShownCanvases();
    Pointers::Start();
}

void Canvas::OnDisable() {
    std::erase(*shownCanvases, this);
}

void Canvas::Describe(Fields& fields) {
    fields("mode", mode);
    fields("camera", camera);
    fields("referenceSize", referenceSize);
    fields("sortOrder", sortOrder);
}

} // namespace host
