/*
 * Counts the pointers held on a button, lights its graphic while the count is above zero, and
 * clicks on release. With two pointers down, lifting one leaves it lit. Toggle's Click changes the
 * state first, so onValueChanged runs before onClick.
 */
#include "host/ui/Button.h"

#include "host/assets/Fields.h"
#include "host/ui/Graphic.h"

namespace host {

void Button::OnPointerDown(const PointerEvent&) {
    ++heldBy;
    ShowHeld();
}

void Button::OnPointerUp(const PointerEvent& event) {
    --heldBy;
    ShowHeld();
    if (!event.cancelled && GetComponent<RectTransform>()->Layout().Covers(event.position))
        Click();
}

void Button::ShowHeld() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>())
        graphic->SetHighlighted(heldBy > 0);
}

void Toggle::SetOn(bool value) {
    // Setting the present value calls nobody.
    if (value == isOn)
        return;
    isOn = value;
    if (mark)
        mark->SetActive(isOn);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetMark(Ref<SceneObject> value) {
    mark = value;
    if (mark)
        mark->SetActive(isOn);
}

void Toggle::Click() {
    SetOn(!isOn);
    Button::Click();
}

void Toggle::Describe(Fields& fields) {
    fields("isOn", isOn);
    fields("mark", mark);
}

} // namespace host
