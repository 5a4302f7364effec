#include "content/hud/TouchLayout.h"

#include "content/hud/HudColors.h"

#include "vehicle/hud/MobileInputPreset.h"

#include "inputs/mobile/JoystickKinds.h"

#include "host/ui/Elements.h"

namespace content {

using host::Vector2;
using Trevant::UI::MobileInput;
using Trevant::UI::MobileInputPreset;

namespace {

namespace Mobile = ::Utilities::Inputs::Mobile;

constexpr float cornerRadius = 28;
constexpr float reach = 8; // how far beyond its edge a button takes a thumb; half of the gap between two
constexpr host::Color idleColor = hudColors::panel.WithAlpha(0.45f);

struct ButtonLook {
    const char* name;
    const char* caption;
    float fontSize;
    host::Color color;
    Vector2 position; // of its bottom corner, from that corner of the screen; negative x means the right side
    Vector2 size;
};

MobileInput AddButton(const host::RectTransform& group, const ButtonLook& look) {
    const Vector2 corner = look.position.x < 0 ? host::Anchor::bottomRight : host::Anchor::bottomLeft;
    const Vector2 position = look.position - Vector2{host::Sign(look.position.x), 1} * reach;
    const auto area = host::NewGroup(look.name, group, {corner, position, look.size + Vector2::one * 2 * reach});
    const auto panel = host::NewImage("Panel", *area, {.size = look.size}, idleColor, cornerRadius);
    host::NewImage("Edge", *panel, {}, look.color.WithAlpha(0.7f), cornerRadius)->SetOutlineWidth(2.5f);
    const auto caption = host::NewLabel("Caption", *panel, {.size = look.size}, look.caption, look.fontSize);
    caption->SetBold(true);

    const auto button = area->Owner().AddComponent<Mobile::FixedJoystick>();
    button->type = Mobile::JoystickType::Button;
    button->background = panel->RectTransform();
    button->handle = caption->RectTransform();
    button->onPress.Add([panel, color = look.color] { panel->SetColor(color.WithAlpha(0.5f)); });
    button->onRelease.Add([panel] { panel->SetColor(idleColor); });
    return MobileInput(button);
}

} // namespace

std::shared_ptr<MobileInputPreset> NewTouchLayout(const host::Canvas& canvas) {
    using namespace hudColors;

    const auto layout = std::make_shared<MobileInputPreset>();
    layout->group = host::NewGroup("TouchControls", canvas);
    layout->group->Owner().SetActive(false);
    const auto add = [&](const ButtonLook& look) { return AddButton(*layout->group, look); };

    layout->SetSteeringWheelLeft(add({"SteerLeft", "◀", 64, text, {32, 28}, {150, 170}}));
    layout->SetSteeringWheelRight(add({"SteerRight", "▶", 64, text, {198, 28}, {150, 170}}));
    layout->SetChangeCamera(add({"ChangeCamera", "VIEW", 22, faintText, {-32, 346}, {112, 72}}));
    layout->SetReset(add({"Reset", "RESET", 22, faintText, {32, 346}, {112, 72}}));
    // Under the steering thumb, so that the other one can stay on the throttle.
    layout->SetNOS(add({"Nitrous", "NOS", 24, blue, {32, 214}, {150, 100}}));

    layout->SetFuelPedal(add({"Throttle", "GO", 32, green, {-32, 28}, {150, 286}}));
    layout->SetBrakePedal(add({"Brake", "BRAKE", 26, red, {-198, 28}, {150, 170}}));
    layout->SetHandbrake(add({"Handbrake", "HAND\nBRAKE", 22, amber, {-198, 214}, {150, 100}}));
    return layout;
}

} // namespace content
