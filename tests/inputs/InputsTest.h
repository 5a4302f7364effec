#pragma once

#include "inputs/InputsManagerData.h"

#include "host/input/Devices.h"
#include "host/system/Application.h"
#include "support/Keys.h"
#include "support/WorldTest.h"

namespace Utilities::Inputs {

/// A world out of play, with no stored map, and an axis "Steer" and a button "Fuel" that follow their keys at once.
class InputsTest : public WorldTest {
protected:
    InputsTest() {
        UseEmptyResources();
        host::Application::SetPlaying(false);

        steer = InputsManager::AddInput("Steer");
        steer->SetInterpolation(InputInterpolation::Instant);
        steer->Main()->SetPositive(Key::D);
        steer->Main()->SetNegative(Key::A);
        steer->Main()->SetGamepadPositive(GamepadBinding::LeftStickRight);
        steer->Main()->SetGamepadNegative(GamepadBinding::LeftStickLeft);
        steer->Alt()->SetPositive(Key::RightArrow);
        steer->Alt()->SetNegative(Key::LeftArrow);

        fuel = InputsManager::AddInput("Fuel");
        fuel->SetType(InputType::Button);
        fuel->SetInterpolation(InputInterpolation::Instant);
        fuel->Main()->SetPositive(Key::W);
        fuel->Main()->SetGamepadPositive(GamepadBinding::RightTrigger);
    }

    /// Starts the manager with the default settings, and lets it see everything at rest.
    void Play() {
        InputsManager::LoadDataFromSheet(InputsManagerData::Snapshot());
        host::Application::SetPlaying(true);
        InputsManager::Start();
        Frame();
    }

    void Frame(double seconds = 0.05) {
        world->Frame(seconds);
        InputsManager::Update();
    }

    static host::Devices& Devices() { return host::Devices::Current(); }

    std::shared_ptr<Input> steer;
    std::shared_ptr<Input> fuel;
};

} // namespace Utilities::Inputs
