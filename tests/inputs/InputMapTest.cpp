/*
 * Edits the list of inputs, saves it, loads it into a fresh world and checks what is kept, refused
 * or reported. Outside play mode edits take effect and bad ones throw; in play mode they are
 * refused, with errors logged. Loading checks the data before taking it over, so a damaged map
 * leaves the current one as it was. The tests start from the two inputs of the fixture, `Steer`
 * and then `Fuel`.
 */
#include "inputs/InputsTest.h"

#include "utilities/DataSerializationUtility.h"

namespace Utilities::Inputs {
namespace {

using namespace testing;
using host::Application;
using Manager = InputsManager;

class InputMapTest : public InputsTest {
protected:
    // Writes the current state to the path from which a later world loads it; without this call a
    // change is lost with the world.
    static void Save() {
        DataSerializationUtility<InputsManagerData>(Manager::DataAssetPath, true)
            .SaveOrCreate(InputsManagerData::Snapshot());
    }
};

TEST_F(InputMapTest, TrimFillsMainSlotsAndStripsAButton) {
    steer->Main()->SetPositive(Key::None);
    steer->Alt()->SetStrongSide(InputAxisStrongSide::Negative);
    steer->Start();
    // The empty main slot has taken over the alternative key, so the alternative axis can no
    // longer be bound on its positive side but still can on its negative one. The strong side is
    // not carried over with the key.
    EXPECT_EQ(steer->Main()->Positive(), Key::RightArrow);
    EXPECT_EQ(steer->Main()->StrongSide(), InputAxisStrongSide::None);
    EXPECT_FALSE(steer->KeyboardPositiveAltBindable);
    EXPECT_TRUE(steer->KeyboardAltBindable);

    steer->SetType(InputType::Button);
    steer->SetValueInterval({-1, 1});
    // The clone is trimmed as a button: its interval is cut from -1..1 to 0..1 and its negative
    // side is emptied. The source keeps its negative binding, as the last check shows.
    const auto copy = Input::Clone(*steer);
    EXPECT_EQ(copy->ValueInterval(), (host::Vector2{0, 1}));
    EXPECT_EQ(copy->Main()->Negative(), Key::None);
    EXPECT_EQ(copy->Main()->GamepadNegative(), GamepadBinding::None);
    EXPECT_EQ(steer->Main()->GamepadNegative(), GamepadBinding::LeftStickLeft);
}

TEST_F(InputMapTest, NamesFollowEveryEdit) {
    Manager::DuplicateInput("Fuel");
    // Index 1 is `Fuel` again. Its first clone name is taken by now, so the suffix is added twice.
    Manager::DuplicateInput(1);
    EXPECT_THAT(Manager::GetInputsNames(), ElementsAre("Steer", "Fuel", "Fuel (Clone)", "Fuel (Clone) (Clone)"));
    EXPECT_EQ(Manager::KeyUsed(Key::W).size(), 3u);
    // An unbound slot does not count as a use of the key None.
    EXPECT_THAT(Manager::KeyUsed(Key::None), IsEmpty());
    EXPECT_THAT(Manager::GamepadBindingUsed(GamepadBinding::LeftStickLeft), ElementsAre(steer));

    // Reordering passes through a duplicate name.
    Manager::InsertInput(4, steer);
    // `Steer` is in the list twice at this moment, and a lookup by name throws even for another
    // name. Removing the first entry makes names usable again.
    EXPECT_THROW(Manager::IndexOf("Fuel"), std::invalid_argument);
    Manager::RemoveInput(0);
    EXPECT_EQ(Manager::IndexOf("Steer"), 3);

    // The rename goes through the input, not the manager, and the manager's index of names must
    // still follow it.
    steer->SetName("Wheel");
    EXPECT_EQ(Manager::IndexOf("Steer"), -1);
    Manager::SetInput("Fuel", std::make_shared<Input>("Throttle"));
    Manager::RemoveInput("Fuel (Clone)");
    EXPECT_THAT(Manager::GetInputsNames(), ElementsAre("Throttle", "Fuel (Clone) (Clone)", "Wheel"));
}

TEST_F(InputMapTest, BadEditsAreRefused) {
    EXPECT_THAT([] { Manager::AddInput("Fuel"); },
                ThrowsMessage<std::invalid_argument>(
                    "We couldn't add the input `Fuel` to the list because its name matches another one"));
    EXPECT_THROW(Manager::AddInput("   "), std::invalid_argument);
    EXPECT_THROW(Manager::InsertInput(0, nullptr), std::invalid_argument);
    // With two inputs, 2 would be the end of the list and 3 lies beyond it.
    EXPECT_THAT([&] { Manager::InsertInput(3, fuel); }, ThrowsMessage<std::out_of_range>(HasSubstr("`Fuel`")));
    EXPECT_THAT(Manager::Inputs(), ElementsAre(steer, fuel));
}

TEST_F(InputMapTest, NothingIsEditedWhilePlaying) {
    Application::SetPlaying(true);
    EXPECT_EQ(Manager::AddInput("Horn"), nullptr);
    EXPECT_EQ(Manager::DuplicateInput(fuel), nullptr);
    Manager::SetInput(0, fuel);
    Manager::InsertInput(0, fuel);
    Manager::RemoveInput("Fuel");
    Manager::RemoveAll();
    fuel->SetName("Throttle");

    // Seven edits are tried and six errors logged, so one refusal is silent. The names show that
    // none of the edits took effect.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(6), Each(MatchesRegex("<b>Inputs Manager:</b> Cannot .* in Play Mode"))));
    EXPECT_THAT(Manager::GetInputsNames(), ElementsAre("Steer", "Fuel"));
}

TEST_F(InputMapTest, SettingsAreClampedAndStored) {
    Manager::SetInterpolationTime(-2);
    Manager::SetGamepadThreshold(1.5f);
    Manager::SetInputSourcePriority(InputSource::Gamepad);
    Application::SetPlaying(true);
    // Comes after play mode has begun, so it must not reach the saved data: the threshold loaded
    // below is still the clamped 1.
    Manager::SetGamepadThreshold(0.1f);
    Save();

    NewWorld();
    Devices().AddGamepad("Pad");
    Manager::Start();
    EXPECT_EQ(Manager::LastDefaultInputSource(), InputSource::Gamepad);
    EXPECT_EQ(Manager::InterpolationTime(), 0);
    EXPECT_EQ(Manager::GamepadThreshold(), 1);
    EXPECT_EQ(Manager::DefaultGamepadIndex(), 127);
    EXPECT_EQ(Manager::DefaultGamepadIndexFallback(), 0);
}

TEST_F(InputMapTest, EditorLoadsOnFirstUseAndKeepsUnsavedEdits) {
    Save();
    NewWorld();
    Application::SetPlaying(false);
    Application::SetInsideEditor(true);
    // No load is asked for here; in the editor this first query brings in the saved map, which the
    // edits below rely on.
    EXPECT_EQ(Manager::InputSourcePriority(), InputSource::Keyboard);

    Manager::GetInput(0)->SetName("Wheel");
    Manager::SetDefaultGamepadIndex(-1);
    EXPECT_EQ(Manager::DefaultGamepadIndex(), -1);
    // Later queries must not load again, or the unsaved name would be lost. The explicit LoadData
    // does drop it.
    EXPECT_EQ(Manager::IndexOf("Wheel"), 0);

    EXPECT_TRUE(Manager::LoadData());
    EXPECT_EQ(Manager::IndexOf("Wheel"), -1);
}

TEST_F(InputMapTest, UnsoundMapIsRefusedWithOneErrorThatNamesTheFault) {
    // Empties the `alt` axis through the reflected fields.
    const auto dropAxis = [](Input& input) {
        for (const host::Field& field : host::Fields::Of(host::ValueOf(input)))
            if (field.name == "alt")
                field.value.type->reset(field.value.address, 0);
    };
    const std::pair<std::function<void(Input&)>, const char*> cases[] = {
        {[](Input& input) { input.Main()->SetNegative(Key{112}); }, "`main` axis of `Horn` has the unknown key 112."},
        {[](Input& input) { input.Alt()->SetGamepadPositive(GamepadBinding{-1}); }, "unknown gamepad binding -1."},
        {dropAxis, "`alt` axis of `Horn` is missing."},
    };
    for (const auto& [damage, error] : cases) {
        // Edits are refused in play mode, so it has to be off before the list is rebuilt for the
        // next case.
        Application::SetPlaying(false);
        Manager::RemoveAll();
        damage(*Manager::AddInput("Horn"));
        Save();

        NewWorld();
        // The damage was saved as it stood and is found on loading: one error, and no part of the
        // map is taken over.
        EXPECT_FALSE(Manager::LoadData());
        EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(error)));
        EXPECT_EQ(Manager::Count(), 0);
    }
}

TEST_F(InputMapTest, DataWithoutItsInputsChangesNothing) {
    const auto emptied = InputsManagerData::Snapshot();
    Manager::RemoveAll();
    Manager::AddInput("Horn");
    // A snapshot taken before the list was cleared, a sheet that was never filled, and no sheet at
    // all: each gives the same single error and leaves `Horn` in place.
    for (const auto& data : {emptied, std::make_shared<InputsManagerData>(), {}}) {
        EXPECT_FALSE(Manager::LoadDataFromSheet(data));
        EXPECT_THAT(TakeErrors(), ElementsAre("<b>Inputs Manager:</b> We've had some issues while loading data!"));
    }
    EXPECT_THAT(Manager::GetInputsNames(), ElementsAre("Horn"));
}

} // namespace
} // namespace Utilities::Inputs
