/*
 * Builds interface objects in code. Images and labels start from `NewGroup`, which creates the
 * object and places or stretches it; buttons and toggles start from a panel image and put their
 * own component on the panel's object. The proportions of these controls are worked out from the
 * panel's height while they are built, so a later resize leaves the corner radius, font size and
 * box as they were.
 */
#include "host/ui/Elements.h"

namespace host {
namespace {

constexpr Color controlColor{0.06f, 0.07f, 0.1f, 0.7f};

// As shares of a control's height.
constexpr float cornerShare = 0.22f;
constexpr float captionShare = 0.42f;
constexpr float boxShare = 0.5f;
constexpr float boxEdgeShare = 0.05f;
constexpr float markShare = 0.28f;

// Computed through the parents on the spot, so the control must be placed, and its parent sized,
// before this is asked. A stretched control gets its height from its parent.
float HeightOf(const Graphic& graphic) {
    return graphic.RectTransform().LocalRect().height;
}

Ref<Image> NewControlPanel(std::string name, const Component& parent, const Placement& placement) {
    const Ref<Image> panel = NewImage(std::move(name), parent, placement, controlColor);
    panel->SetCornerRadius(HeightOf(*panel) * cornerShare);
    return panel;
}

} // namespace

Ref<Canvas> NewCanvas(std::string name, Vector2 referenceSize, Ref<Transform> parent) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>();
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->SetReferenceSize(referenceSize);
    return canvas;
}

Ref<RectTransform> NewGroup(std::string name, const Component& parent, const Placement& placement) {
    const auto element = SceneObject::Create(std::move(name), parent.Transform())->AddComponent<RectTransform>();
    // Without a size, the anchor and position are ignored too, so `{}` means filling the parent.
    if (placement.size)
        element->Place(placement.anchor, placement.position, *placement.size);
    else
        element->Stretch();
    return element;
}

Ref<Image> NewImage(std::string name, const Component& parent, const Placement& placement, Color color,
                    float cornerRadius) {
    const Ref<Image> image = NewGroup(std::move(name), parent, placement)->Owner().AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

Ref<Label> NewLabel(std::string name, const Component& parent, const Placement& placement, std::string_view text,
                    float fontSize, Vector2 alignment) {
    const Ref<Label> label = NewGroup(std::move(name), parent, placement)->Owner().AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    return label;
}

Ref<Button> NewButton(std::string name, const Component& parent, const Placement& placement, std::string_view caption,
                      std::function<void()> onClick) {
    const Ref<Image> panel = NewControlPanel(std::move(name), parent, placement);
    // The empty placement stretches the caption over the whole panel. A button 50 high gets a font
    // size of 21.
    NewLabel("Caption", *panel, {}, caption, HeightOf(*panel) * captionShare);

    const Ref<Button> button = panel->Owner().AddComponent<Button>();
    button->onClick.Add(std::move(onClick));
    return button;
}

Ref<Toggle> NewToggle(std::string name, const Component& parent, const Placement& placement, std::string_view caption,
                      bool isOn, std::function<void(bool)> onValueChanged) {
    const Ref<Image> panel = NewControlPanel(std::move(name), parent, placement);
    const float height = HeightOf(*panel);
    // `Place` puts the pivot at the anchor, so the x here is the gap between the left edges of
    // panel and box. For a height of 40 the box is 20 square and starts at 10, which also leaves
    // 10 above and below.
    const Placement boxPlacement{Anchor::left, {height * (1 - boxShare) / 2, 0}, Vector2::one * height * boxShare};
    const Ref<Image> box = NewImage("Box", *panel, boxPlacement, Color::white, height * boxEdgeShare * 2);
    box->SetOutlineWidth(height * boxEdgeShare);
    const Ref<Image> mark = NewImage("Mark", *box, {.size = Vector2::one * height * markShare}, Color::white);
    const Ref<Label> label = NewLabel("Caption", *panel, {}, caption, height * captionShare, Anchor::left);
    // The label is stretched, so this makes it narrower than the panel by one height, and moving
    // its centre by half of that takes the whole cut from the left. In a panel of 200 by 40 the
    // caption spans 40 to 200, clear of the box, which ends at 30.
    label->RectTransform().SetSizeDelta({-height, 0});
    label->RectTransform().SetAnchoredPosition({height / 2, 0});

    const Ref<Toggle> toggle = panel->Owner().AddComponent<Toggle>();
    // The callback is added after this, so it is not yet listening while the starting state is
    // set.
    toggle->SetOn(isOn);
    toggle->SetMark(mark->Owner());
    toggle->onValueChanged.Add(std::move(onValueChanged));
    return toggle;
}

} // namespace host
