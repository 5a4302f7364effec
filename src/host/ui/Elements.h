#pragma once

#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

// Short ways to build an interface in code. Each makes a new object under the object of `parent`.

namespace host {

/// The arguments of `RectTransform::Place`. Without a size, the element fills its parent.
struct Placement {
    Vector2 anchor = Anchor::center;
    Vector2 position;
    std::optional<Vector2> size;
};

/// With a zero reference size, a unit is a pixel.
Ref<Canvas> NewCanvas(std::string name, Vector2 referenceSize = {}, Ref<Transform> parent = {});

Ref<RectTransform> NewGroup(std::string name, const Component& parent, const Placement& placement = {});

Ref<Image> NewImage(std::string name, const Component& parent, const Placement& placement, Color color,
                    float cornerRadius = 0);

Ref<Label> NewLabel(std::string name, const Component& parent, const Placement& placement, std::string_view text,
                    float fontSize, Vector2 alignment = Anchor::center);

/// A dark rounded `Image`, with a child "Caption" whose size follows the button's height.
Ref<Button> NewButton(std::string name, const Component& parent, const Placement& placement, std::string_view caption,
                      std::function<void()> onClick);

/// Like a button, with a check box before the caption.
Ref<Toggle> NewToggle(std::string name, const Component& parent, const Placement& placement, std::string_view caption,
                      bool isOn, std::function<void(bool)> onValueChanged);

} // namespace host
