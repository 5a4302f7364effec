#include "content/scenes/VehicleSwitcher.h"

#include "content/hud/CanvasSize.h"
#include "content/hud/CornerButtons.h"
#include "content/hud/DeviceHints.h"

#include "game/TrevantDemo.h"

#include "vehicle/core/ToolkitSettings.h"

#include "host/system/Application.h"
#include "host/ui/Elements.h"

namespace content {

namespace {

/// The switcher fills it with the keys; a gamepad, once used, puts its own buttons there. It stands at the top right,
/// clear of the buttons down the left edge.
host::Ref<host::Label> AddKeyList() {
    const auto canvas = host::NewCanvas("KeyHelp", canvasSize);
    const auto label = host::NewLabel("Keys", *canvas, {host::Anchor::topRight, {-22, -20}, host::Vector2{410, 320}},
                                      "", 17, host::Anchor::topLeft);
    label->SetBackdropColor(host::Color::black.WithAlpha(0.55f));
    const auto hints = canvas->Owner().AddComponent<DeviceHints>();
    hints->label = label;
    // Every button that drives, as a pad has no other list of them. The shoulders change gear only in a manual gearbox.
    hints->gamepadText = "Change vehicle: left or right stick click\r\n"
                         "Steer left & right: left stick\r\n"
                         "Fuel pedal: right trigger\r\n"
                         "Brake pedal: left trigger\r\n"
                         "Handbrake: east button\r\n"
                         "Clutch pedal: west button\r\n"
                         "Nitrous, or unhitch: south button\r\n"
                         "Change camera: north button\r\n"
                         "Back on the wheels: select\r\n"
                         "Engine, launch control: start\r\n"
                         "Cabin light: hold start\r\n"
                         "Lights by day, high beam held or twice: d-pad up\r\n"
                         "Indicators: d-pad left & right\r\n"
                         "Hazard lights: d-pad down\r\n";
    if (Trevant::Toolkit::Settings() && Trevant::Toolkit::Settings()->ManualTransmission())
        hints->gamepadText += "Gear shift up & down: right & left shoulder\r\n";
    hints->gamepadText += "Hide/Show tutorial: hold the left stick click";
    return label;
}

/// For the gamepad and the touch screen, which have no V, B or Escape. The clicks of the sticks are free here.
void AddButtons(host::Ref<Trevant::Demo::TrevantDemo> demo) {
    using enum host::GamepadControl;
    const auto canvas = host::NewCanvas("VehicleButtons", canvasSize);
    AddCornerButton(*canvas, 0, "NextButton", "Next car", {.padButton = LeftStickButton}, [demo] { demo->Step(1); });
    AddCornerButton(*canvas, 1, "PreviousButton", "Previous car", {.padButton = RightStickButton},
                    [demo] { demo->Step(-1); });
    if (demo->tutorialText)
        AddCornerButton(*canvas, 2, "HelpButton", "Key help", {.padButton = LeftStickButton, .press = PadPress::Hold},
                        [demo] { demo->ToggleHelp(); });
}

} // namespace

void AddVehicleSwitcher() {
    const auto demo = host::SceneObject::Create("VehicleSwitcher")->AddComponent<Trevant::Demo::TrevantDemo>();
    // A phone has no keys to list, and its touch controls take the corners.
    if (!host::Application::IsMobile())
        demo->tutorialText = AddKeyList();
    AddButtons(demo);
}

} // namespace content
