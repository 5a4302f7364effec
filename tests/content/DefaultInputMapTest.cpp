/*
 * Checks the default input bindings from two sides: how the started manager answers to key
 * presses, and whether writing the map yields the expected bytes. The first test drives the
 * keyboard through the emulated devices, frame by frame. The second compares files and needs no
 * input.
 */
#include "content/DefaultInputMap.h"

#include "inputs/Input.h"
#include "inputs/InputsManager.h"

#include "host/input/Devices.h"
#include "host/system/Files.h"
#include "support/WorldTest.h"

namespace {

using namespace Utilities::Inputs;
using DefaultInputMapTest = WorldTest;

TEST_F(DefaultInputMapTest, EveryInputRestsAtZeroAndAnswersToAKeyOfItsOwn) {
    InputsManager::Start();
    EXPECT_THAT((std::array{InputsManager::InterpolationTime(), InputsManager::HoldTriggerTime(),
                            InputsManager::HoldWaitTime(), InputsManager::DoublePressTimeout()}),
                testing::ElementsAre(0.25f, 0.3f, 0.1f, 0.2f));
    EXPECT_EQ(InputsManager::Count(), 21);

    for (const auto& input : InputsManager::Inputs()) {
        SCOPED_TRACE(input->Name());
        EXPECT_EQ(InputsManager::InputValue(input), 0);
        // Keys are not released between passes, so an input sharing an earlier one's key would
        // already be off zero at its own rest check.
        host::Devices::Current().Keyboard().Feed(input->Main()->Positive(), true);
        // One frame of 0.25 s matches the interpolation time checked above, enough to go from 0 to
        // 1.
        RunFrames(1, 0.25);
        InputsManager::Update();
        EXPECT_EQ(InputsManager::InputValue(input), 1);
    }
    for (const Key sceneKey : {Key::N, Key::H, Key::V, Key::B, Key::P, Key::Escape})
        EXPECT_THAT(InputsManager::KeyUsed(sceneKey), testing::IsEmpty());
    for (const GamepadBinding sceneButton : {GamepadBinding::LeftStickButton, GamepadBinding::RightStickButton})
        EXPECT_THAT(InputsManager::GamepadBindingUsed(sceneButton), testing::IsEmpty());
}

TEST_F(DefaultInputMapTest, WritingOverAnEarlierMapGivesTheSameFile) {
    constexpr const char* file = "resources/Settings/InputsManager_Data.bytes";
    // Emptied once, outside the loop, so the second pass writes over the first one's file.
    UseEmptyResources();
    for (int build = 0; build < 2; ++build) {
        NewWorld();
        content::WriteDefaultInputMap();
        EXPECT_EQ(host::ReadFile(folder.Path() / file), host::ReadFile(BuildFolder() / file));
    }
}

} // namespace
