#include "content/hud/TouchLayout.h"

#include "content/hud/HudColors.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/hud/MobileInputPreset.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "inputs/mobile/JoystickKinds.h"

#include "utilities/Numeric.h"

#include "host/ui/Elements.h"

namespace content {

using host::Vector2;
using Trevant::UI::AxisPolarity;
using Trevant::UI::JoystickAxis;
using Trevant::UI::MobileInput;
using Trevant::UI::MobileInputPreset;

namespace {

namespace Mobile = ::Utilities::Inputs::Mobile;

constexpr float cornerRadius = 28;
constexpr float reach = 8; // how far beyond its edge a control takes a thumb; half of the gap between two
constexpr host::Color idleColor = hudColors::panel.WithAlpha(0.45f);

struct Look {
    const char* name;
    const char* caption;
    float fontSize;
    host::Color color;
};

/// Where a control lies: `position` is that of its corner `corner`, from the same corner of the screen.
struct Spot {
    Vector2 corner;
    Vector2 position;
    Vector2 size;
};

/// The area that takes the thumb: the spot and its reach on every side.
host::Ref<host::RectTransform> NewArea(const host::RectTransform& group, const char* name, const Spot& spot) {
    const Vector2 outwards = spot.corner * 2 - Vector2::one;
    return host::NewGroup(name, group,
                          {spot.corner, spot.position + outwards * reach, spot.size + Vector2::one * 2 * reach});
}

struct Panel {
    host::Ref<host::Image> image;
    host::Ref<host::Label> caption;
};

Panel NewPanel(const host::RectTransform& area, const Look& look, const host::Placement& placement) {
    const auto image = host::NewImage(look.name, area, placement, idleColor, cornerRadius);
    host::NewImage("Edge", *image, {}, look.color.WithAlpha(0.7f), cornerRadius)->SetOutlineWidth(2.5f);
    const auto caption = host::NewLabel("Caption", *image, {.size = placement.size}, look.caption, look.fontSize);
    caption->SetBold(true);
    return {image, caption};
}

void Light(host::Image& panel, host::Color color, bool on) {
    panel.SetColor(on ? color.WithAlpha(0.5f) : idleColor);
}

MobileInput AddButton(const host::RectTransform& group, const Look& look, const Spot& spot) {
    const auto area = NewArea(group, look.name, spot);
    const auto [panel, caption] = NewPanel(*area, look, {.size = spot.size});

    const auto button = area->Owner().AddComponent<Mobile::FixedJoystick>();
    button->type = Mobile::JoystickType::Button;
    button->background = panel->RectTransform();
    button->handle = caption->RectTransform();
    button->onPress.Add([panel, color = look.color] { Light(*panel, color, true); });
    button->onRelease.Add([panel] { Light(*panel, idleColor, false); });
    return MobileInput(button);
}

/// Two panels side by side that one thumb slides across: the left one is the negative half of the horizontal axis,
/// the right one the positive half. The finger belongs to the pair from its down to its up, so a slide from one
/// panel onto the other changes the value at once, where two buttons would keep the first one held. Where the thumb
/// rests sets how much it asks for: nothing in the gap between the panels, about half in the middle of a panel, and
/// all of it over the outer tenth, so that the outer end is a firm stop for a full lock or a full pedal.
struct Pair {
    MobileInput negative;
    MobileInput positive;
};

Pair AddPair(const host::RectTransform& group, const char* name, const Spot& spot, const Look& left, Vector2 leftSize,
             const Look& right, Vector2 rightSize) {
    const auto area = NewArea(group, name, spot);
    const auto leftPanel = NewPanel(*area, left, {host::Anchor::bottomLeft, Vector2::one * reach, leftSize}).image;
    const auto rightPanel =
        NewPanel(*area, right, {host::Anchor::bottomRight, Vector2{-reach, reach}, rightSize}).image;

    // The middle of the background is the middle of the gap between the panels, so its sign tells them apart, and
    // its half width is the reach of a full value.
    constexpr float fullAt = 0.9f; // of the way across a panel
    const float halfGap = (spot.size.x - leftSize.x - rightSize.x) / 2;
    const float radius = halfGap + fullAt * Utility::Min(leftSize.x, rightSize.x);
    const auto background = host::NewGroup("Background", *area, {.size = Vector2{2 * radius, spot.size.y}});
    const auto pair = area->Owner().AddComponent<Mobile::FixedJoystick>();
    pair->type = Mobile::JoystickType::Handle;
    pair->SetAxisOptions(Mobile::JoystickAxis::Horizontal);
    pair->SetHandleRange(0);
    pair->background = background;
    pair->handle = host::NewGroup("Handle", *background, {.size = Vector2{}});
    pair->onXValueChanged.Add([=](Utility::float1 x) {
        Light(*leftPanel, left.color, x < 0);
        Light(*rightPanel, right.color, x > 0);
    });
    return {MobileInput(pair, JoystickAxis::Horizontal, AxisPolarity::Negative),
            MobileInput(pair, JoystickAxis::Horizontal, AxisPolarity::Positive)};
}

/// What a tap on the hitch does now, or null when it would do nothing: a trailer that links itself on contact needs
/// no tap, and one that is lowering its stands is on its way off already.
const char* HitchAction(Trevant::Base::VehicleTrailerLink& link) {
    const auto trailer = link.ConnectedTrailer;
    if (!trailer)
        return link.TrailerWaits() ? "HITCH" : nullptr;
    return trailer->LiftStands || !trailer->Stands() ? "UNHITCH" : nullptr;
}

/// A switch that stays lit while what it switches is on, and not only while it is pressed.
struct Switch {
    MobileInput input;
    host::Ref<host::Image> panel;
    host::Color color;
    bool (*isOn)(const Trevant::Core::StatsAccess&);
};

// The indicators' switches blink with their lamps, as a car's own tell-tales do; the hazards light both at once.
bool LeftIndicatorOn(const Trevant::Core::StatsAccess& stats) {
    return stats.isSignalLeftLightsOn && !stats.isSignalRightLightsOn;
}
bool RightIndicatorOn(const Trevant::Core::StatsAccess& stats) {
    return stats.isSignalRightLightsOn && !stats.isSignalLeftLightsOn;
}
bool HazardsOn(const Trevant::Core::StatsAccess& stats) {
    return stats.isSignalLeftLightsOn && stats.isSignalRightLightsOn;
}

/// Nitrous and the trailer's hitch share a place, because no vehicle has both: it shows the one that the player's
/// vehicle has, if any. The hitch shows only while a tap does something, and its caption says what; so does the
/// engine's switch, which does nothing while the settings keep every engine running. The switches show whether they
/// are on.
class VehicleButtons final : public host::Script {
public:
    host::Ref<host::SceneObject> nitrous;
    host::Ref<host::SceneObject> hitch;
    host::Ref<host::Label> hitchCaption;
    host::Ref<host::SceneObject> engine;
    std::vector<Switch> switches;

private:
    void OnFrame() override {
        const auto& manager = Trevant::VehicleManager::Instance();
        const auto vehicle = manager ? manager->PlayerVehicle() : nullptr;
        const bool hasNitrous = vehicle && vehicle->Behaviour() && vehicle->Behaviour()->useNOS;
        nitrous->SetActive(hasNitrous);
        const auto link = vehicle ? vehicle->TrailerLink() : nullptr;
        const char* action = link && !hasNitrous ? HitchAction(*link) : nullptr;
        hitch->SetActive(action != nullptr);
        if (action)
            hitchCaption->SetText(action);

        engine->SetActive(vehicle && Trevant::Core::StartSwitchWorks(*vehicle));
        for (const Switch& toggle : switches)
            Light(*toggle.panel, toggle.color, toggle.input.IsPressed() || (vehicle && toggle.isOn(vehicle->Stats())));
    }
};

/// A control in slot (`column`, `row`) by the left edge, or by the right one.
Spot LeftSlot(int column, int row) {
    return {host::Anchor::bottomLeft, touchSlots.Place(column, row), touchSlots.size};
}
Spot RightSlot(int column, int row) {
    const Vector2 place = touchSlots.Place(column, row);
    return {host::Anchor::bottomRight, {-place.x, place.y}, touchSlots.size};
}

/// The lamps and switches, a row along the top edge from its right end, away from the thumbs that drive and from the
/// scene's own buttons on the left. The engine's switch is its left end, so that the row has no gap while it is away.
void AddSwitches(MobileInputPreset& layout, VehicleButtons& buttons) {
    using namespace hudColors;
    using Stats = Trevant::Core::StatsAccess;
    constexpr Vector2 size{touchSwitches.size, touchSwitches.size};
    constexpr float pitch = size.x + touchSwitches.inset;
    constexpr float fontSize = 18;
    const host::RectTransform& group = *layout.group;
    int slot = 0;
    const auto add = [&](const Look& look) {
        const float x = -touchSwitches.inset - static_cast<float>(slot++) * pitch;
        return AddButton(group, look, {host::Anchor::topRight, {x, -touchSwitches.inset}, size});
    };
    const auto addSwitch = [&](const Look& look, bool (*isOn)(const Stats&)) {
        const MobileInput input = add(look);
        buttons.switches.push_back(
            {input, input.Source()->background->Owner().GetComponent<host::Image>(), look.color, isOn});
        return input;
    };
    layout.SetLaunchControlSwitch(addSwitch({"LaunchControl", "LAUNCH", fontSize, amber},
                                            [](const Stats& s) { return s.isLaunchControlActive; }));
    layout.SetRightSideSignalSwitch(addSwitch({"RightSignal", "IND ▶", fontSize, green}, RightIndicatorOn));
    layout.SetHazardLightsSwitch(addSwitch({"Hazards", "HAZARD", fontSize, red}, HazardsOn));
    layout.SetLeftSideSignalSwitch(addSwitch({"LeftSignal", "◀ IND", fontSize, green}, LeftIndicatorOn));
    layout.SetInteriorLightSwitch(
        addSwitch({"CabinLight", "CABIN", fontSize, amber}, [](const Stats& s) { return s.isInteriorLightsOn; }));
    layout.SetHighBeamLightSwitch(
        addSwitch({"HighBeam", "HIGH", fontSize, blue}, [](const Stats& s) { return s.isHighBeamHeadlightsOn; }));
    layout.SetLightSwitch(
        addSwitch({"Lights", "LIGHTS", fontSize, amber}, [](const Stats& s) { return s.isLightsOn; }));
    layout.SetEngineStartSwitch(add({"Engine", "ENGINE", fontSize, faintText}));
    buttons.engine = layout.EngineStartSwitch().Source()->Owner();
}

} // namespace

std::shared_ptr<MobileInputPreset> NewTouchLayout(const host::Canvas& canvas) {
    using namespace hudColors;
    using host::Anchor::bottomLeft;
    using host::Anchor::bottomRight;

    const auto layout = std::make_shared<MobileInputPreset>();
    layout->group = host::NewGroup("TouchControls", canvas);
    layout->group->Owner().SetActive(false);
    const host::RectTransform& group = *layout->group;

    const auto steering = AddPair(group, "Steering", {bottomLeft, {32, 28}, {316, 170}}, {"SteerLeft", "◀", 64, blue},
                                  {150, 170}, {"SteerRight", "▶", 64, blue}, {150, 170});
    layout->SetSteeringWheelLeft(steering.negative);
    layout->SetSteeringWheelRight(steering.positive);
    // Under the steering thumb, so that the other one can stay on the throttle; the clutch too, which the throttle
    // works against.
    const float fontSize = touchSlots.fontSize;
    layout->SetNOS(AddButton(group, {"Nitrous", "NOS", 24, blue}, LeftSlot(0, 1)));
    layout->SetTrailerLinkSwitch(AddButton(group, {"Hitch", "HITCH", fontSize, amber}, LeftSlot(0, 1)));
    layout->SetClutchPedal(AddButton(group, {"Clutch", "CLUTCH", fontSize, faintText}, LeftSlot(1, 1)));
    layout->SetReset(AddButton(group, {"Reset", "RESET", fontSize, faintText}, LeftSlot(0, 2)));

    const auto pedals = AddPair(group, "Pedals", {bottomRight, {-32, 28}, {316, 286}}, {"Brake", "BRAKE", 26, red},
                                {150, 170}, {"Throttle", "GO", 32, green}, {150, 286});
    layout->SetBrakePedal(pedals.negative);
    layout->SetFuelPedal(pedals.positive);
    // In front of the pedals' upper left corner, which is empty above the brake.
    layout->SetHandbrake(AddButton(group, {"Handbrake", "HAND\nBRAKE", fontSize, amber}, RightSlot(1, 1)));
    layout->SetChangeCamera(AddButton(group, {"ChangeCamera", "VIEW", fontSize, faintText}, RightSlot(0, 2)));

    const auto& settings = Trevant::Toolkit::Settings();
    if (settings && settings->transmissionType == Trevant::TransmissionType::Manual) {
        layout->SetGearShiftDown(AddButton(group, {"ShiftDown", "▼", 30, text}, LeftSlot(1, 2)));
        layout->SetGearShiftUp(AddButton(group, {"ShiftUp", "▲", 30, text}, RightSlot(1, 2)));
    }
    const auto buttons = layout->group->Owner().AddComponent<VehicleButtons>();
    AddSwitches(*layout, *buttons);
    buttons->nitrous = layout->NOS().Source()->Owner();
    buttons->hitch = layout->TrailerLinkSwitch().Source()->Owner();
    buttons->hitchCaption = layout->TrailerLinkSwitch().Source()->handle->Owner().GetComponent<host::Label>();
    return layout;
}

} // namespace content
