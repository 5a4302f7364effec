#include "content/DefaultInputMap.h"

#include "inputs/InputsManagerData.h"

#include "utilities/DataSerializationUtility.h"

#include "host/system/Application.h"

namespace content {
namespace {

using namespace Utilities::Inputs;
using enum GamepadBinding;

/// What works one side of an input. The key help shows the main key only.
struct Binding {
    Key key;
    GamepadBinding gamepad = None;
    Key altKey = Key::None;
};

void Bind(Input& input, InputAxisSide side, const Binding& binding) {
    input.SetKeyboardKey(InputAxisType::Main, side, binding.key);
    input.SetKeyboardKey(InputAxisType::Alt, side, binding.altKey);
    input.SetGamepadBinding(InputAxisType::Main, side, binding.gamepad);
}

void AddAxis(std::string_view name, const Binding& positive, const Binding& negative) {
    const auto input = InputsManager::AddInput(name);
    Bind(*input, InputAxisSide::Positive, positive);
    Bind(*input, InputAxisSide::Negative, negative);
}

void AddButton(std::string_view name, const Binding& binding,
               InputInterpolation interpolation = InputInterpolation::Instant) {
    const auto input = InputsManager::AddInput(name);
    input->SetType(InputType::Button);
    input->SetInterpolation(interpolation);
    Bind(*input, InputAxisSide::Positive, binding);
}

/// A pedal is a button, because an axis from 0 to 1 would rest half way down.
void AddPedal(std::string_view name, const Binding& binding) {
    AddButton(name, binding, InputInterpolation::Smooth);
}

// N, H, V, B, P, Escape and the clicks of the sticks stay free for the scenes.
void AddInputs() {
    AddAxis("Steering Wheel", {Key::D, LeftStickRight, Key::RightArrow}, {Key::A, LeftStickLeft, Key::LeftArrow});
    AddPedal("Fuel Pedal", {Key::W, RightTrigger, Key::UpArrow});
    AddPedal("Brake Pedal", {Key::S, LeftTrigger, Key::DownArrow});
    AddPedal("Clutch Pedal", {Key::LeftCtrl, ButtonWest});
    AddButton("Handbrake", {Key::Space, ButtonEast});

    AddButton("Start Engine", {Key::F, StartButton});
    AddButton("Gear Shift Up", {Key::E, RightShoulder});
    AddButton("Gear Shift Down", {Key::Q, LeftShoulder});
    AddButton("NOS Boost", {Key::LeftShift, ButtonSouth});
    // The engine's switch works only once it has stalled, so its button arms launch control too.
    AddButton("Switch Launch Control", {Key::G, StartButton});
    AddButton("Reset Vehicle", {Key::R, SelectButton});

    AddButton("Change Camera", {Key::C, ButtonNorth});
    // The camera turns the way the stick or the number pad points: its forward view is the one that looks back, and
    // its sideways view the one that looks to the left.
    AddAxis("Camera Forward", {Key::Numpad2, RightStickDown}, {Key::Numpad8, RightStickUp});
    AddAxis("Camera Sideways", {Key::Numpad4, RightStickLeft}, {Key::Numpad6, RightStickRight});

    // The stick that steers works no lamp, as any angle of it would flick one as it turns. Up on the d-pad works both
    // the lamps and the high beam: at night the lamps are lit whatever their switch says, so a press there shows only
    // the high beam, which flashes while held and stays on after two presses; by day the lamps go on and off, the
    // flash of a press hardly shows, and two presses, which leave the lamps as they were, leave the high beam on only
    // with them.
    AddButton("Switch Light", {Key::L, DpadUp});
    AddButton("Switch High Beam Light", {Key::K, DpadUp});
    // Start's two other switches work only after a stall and at a standstill, and act at a tap of it; held, it switches
    // the cabin light alone.
    AddButton("Switch Interior Light", {Key::I, StartButton});
    AddButton("Switch Left Side Signal Light", {Key::Z, DpadLeft});
    AddButton("Switch Right Side Signal Light", {Key::X, DpadRight});
    AddButton("Switch Hazard Lights", {Key::J, DpadDown});
    // No vehicle has both nitrous and a hitch.
    AddButton("Switch Trailer Link", {Key::T, ButtonSouth});
}

} // namespace

void WriteDefaultInputMap() {
    const bool wasPlaying = host::Application::IsPlaying();
    host::Application::SetPlaying(false);

    // An empty map counts as held, which keeps the asset of an earlier build from being loaded.
    InputsManager::RemoveAll();
    AddInputs();
    const auto data = InputsManagerData::Snapshot();

    host::Application::SetPlaying(wasPlaying);
    Utilities::DataSerializationUtility<InputsManagerData>(InputsManager::DataAssetPath, true).SaveOrCreate(data);
}

} // namespace content
