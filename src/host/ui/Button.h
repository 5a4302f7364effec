#pragma once

#include "host/ui/CallbackList.h"
#include "host/ui/PointerTarget.h"

namespace host {

/// Is clicked when a pointer that went down on its element comes up on it. Lights up that element's graphic meanwhile.
class Button : public PointerTarget {
public:
    CallbackList<> onClick;

    virtual void Click() { onClick.Invoke(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ShowHeld();

    int heldBy = 0; // pointers
};

/// A button that each click switches on or off, and that shows an object while it is on.
class Toggle final : public Button {
public:
    CallbackList<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetMark(Ref<SceneObject> value);

    void Click() override;
    void Describe(Fields& fields) override;

private:
    bool isOn = false;
    Ref<SceneObject> mark;
};

} // namespace host
