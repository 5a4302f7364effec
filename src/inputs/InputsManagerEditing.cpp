// Looking up the inputs of the map, and editing it.

#include "inputs/InputsManager.h"

#include "inputs/Input.h"
#include "inputs/ManagerState.h"

#include "host/system/Application.h"
#include "host/system/Console.h"
#include "host/system/Errors.h"
#include "host/system/Unicode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Utilities::Inputs {
namespace {

// Shared by the lookup by name and by `AddInput`, so both report the same text.
constexpr const char* emptyName = "The input name cannot be empty or `null`";

void RequireInput(const std::shared_ptr<Input>& input) {
    if (!input)
        throw host::ArgumentError("The argument `input` cannot be `null`", "input");
}

// Logs and returns true in play, and the caller must then leave without touching the map. Outside
// play it has no effect.
bool RefusedInPlay(std::string_view message) {
    if (!host::Application::IsPlaying())
        return false;
    host::Console::Error(message);
    return true;
}

// Every edit ends here, so the map is never replaced without the flag that makes a running
// `Update` rebuild its records.
void Commit(std::shared_ptr<InputList> map) {
    ManagerState& state = ManagerState::Current();
    state.ReplaceMap(std::move(map));
    state.dataChanged = true;
}

/// An edit that changes the length works on a new list, so data that shares the old one keeps what it had.
std::shared_ptr<InputList> CopyOfMap() {
    // Copies the list but not the inputs: both lists point to the same `Input` objects, so a
    // change inside one of them shows in both.
    return std::make_shared<InputList>(InputsManager::Inputs());
}

// Callers must have checked that `index` lies between 0 and the count. The count itself is allowed
// and appends.
void Insert(int index, std::shared_ptr<Input> input) {
    auto map = CopyOfMap();
    map->insert(map->begin() + index, std::move(input));
    Commit(std::move(map));
}

// `Selector` is a name or an index, and picks the matching `GetInputIndex`, which throws if there
// is no such input.
template <class Selector>
void Replace(Selector old, std::shared_ptr<Input> input) {
    if (RefusedInPlay("<b>Inputs Manager:</b> Cannot set input in Play Mode"))
        return;
    RequireInput(input);
    const int index = InputsManager::GetInputIndex(old);
    // Taken after the lookup, which loads the map if needed. The length stays the same, so the
    // slot is written in place, and data that shares the list sees the new input.
    const auto map = ManagerState::Current().inputs;
    (*map)[index] = std::move(input);
    Commit(map);
}

template <class Selector>
void Remove(Selector input) {
    if (RefusedInPlay("<b>Inputs Manager:</b> Cannot remove input in Play Mode"))
        return;
    // Looked up before the copy is made, so a wrong name or index throws with the map unchanged.
    // Later inputs move down: after removing index 1, the input at 2 is found at 1.
    const int index = InputsManager::GetInputIndex(input);
    auto map = CopyOfMap();
    map->erase(map->begin() + index);
    Commit(std::move(map));
}

// Both axes are tested in one condition, so an input that matches on main and alt is still listed
// once. The result keeps the order of the map.
template <class Predicate>
InputList InputsWithAxis(Predicate matches) {
    InputList found;
    for (const auto& input : InputsManager::Inputs())
        if (matches(*input->Main()) || matches(*input->Alt()))
            found.push_back(input);
    return found;
}

} // namespace

int InputsManager::Count() {
    return static_cast<int>(Inputs().size());
}

const std::vector<std::string>& InputsManager::GetInputsNames() {
    // Fetched before the cache is looked at, because this call may load the map.
    const InputList& inputs = Inputs();
    auto& names = ManagerState::Current().inputNames;
    if (!names) {
        names.emplace();
        // Blank and repeated names are kept, so positions here match the indexes of the map.
        for (const auto& input : inputs)
            names->push_back(input->Name());
    }
    return *names;
}

const InputIndexes& InputsManager::GetInputsNamesAndIndexesAsDictionary() {
    const InputList& inputs = Inputs();
    auto& cached = ManagerState::Current().inputNamesDictionary;
    if (cached)
        return *cached;

    // Built in a local, so a repeated name throws before anything is cached, and the next call
    // checks again.
    InputIndexes indexes;
    for (int index = 0; index < std::ssize(inputs); ++index) {
        const std::string& name = inputs[index]->Name();
        // Inputs without a name are skipped but still use up an index: for `A`, an empty name and
        // `B`, the result is A at 0 and B at 2.
        if (!name.empty() && !indexes.emplace(name, index).second)
            throw std::invalid_argument(fmt::format("More than one input has the name `{}`", name));
    }
    return cached.emplace(std::move(indexes));
}

int InputsManager::IndexOf(std::string_view name) {
    if (name.empty())
        throw host::ArgumentError(emptyName, "name");
    const InputIndexes& indexes = GetInputsNamesAndIndexesAsDictionary();
    // The map's transparent comparison lets a `string_view` be searched for without building a
    // string.
    const auto found = indexes.find(name);
    return found != indexes.end() ? found->second : -1;
}

// Finds the input by its name, not by its address, so a different object with the same name yields
// the index of the one in the map.
int InputsManager::GetInputIndex(const std::shared_ptr<Input>& input) {
    RequireInput(input);
    return GetInputIndex(input->Name());
}

int InputsManager::GetInputIndex(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0)
        throw std::invalid_argument(
            fmt::format("We couldn't find an input with the name of `{}` in the inputs list!", name));
    return GetInputIndex(index);
}

// Returns the index unchanged after checking it, which lets templates accept a name or an index
// alike. An empty map rejects every index.
int InputsManager::GetInputIndex(int index) {
    if (index < 0 || index >= Count())
        throw std::out_of_range(fmt::format("The argument `index` is {}, but the map has {} inputs", index, Count()));
    return index;
}

std::shared_ptr<Input> InputsManager::GetInput(std::string_view name) {
    return GetInput(GetInputIndex(name));
}

// Access by index never builds the name dictionary, so it still works while two inputs share a
// name.
std::shared_ptr<Input> InputsManager::GetInput(int index) {
    return Inputs()[GetInputIndex(index)];
}

InputList InputsManager::KeyUsed(Key key) {
    // Otherwise every axis with an unassigned side would match.
    if (key == Key::None)
        return {};
    return InputsWithAxis([key](const InputAxis& axis) { return axis.Positive() == key || axis.Negative() == key; });
}

InputList InputsManager::GamepadBindingUsed(GamepadBinding binding) {
    if (binding == GamepadBinding::None)
        return {};
    // Only the gamepad sides are compared; the keyboard keys of the same axis play no part.
    return InputsWithAxis([binding](const InputAxis& axis) {
        return axis.GamepadPositive() == binding || axis.GamepadNegative() == binding;
    });
}

std::shared_ptr<Input> InputsManager::AddInput(std::shared_ptr<Input> input) {
    if (RefusedInPlay("<b>Inputs Manager:</b> Cannot add input in Play Mode"))
        return nullptr;
    RequireInput(input);
    // Stricter than `IndexOf`, which refuses only an empty name: one made of spaces is turned away
    // here as well.
    if (host::IsBlank(input->Name()))
        throw host::ArgumentError(emptyName, "input.name");
    // The lookup also throws if the map already holds two inputs of one name, so nothing can be
    // added until that is resolved.
    if (IndexOf(input->Name()) >= 0)
        throw host::ArgumentError(
            fmt::format("We couldn't add the input `{}` to the list because its name matches another one",
                        input->Name()),
            "input");
    Insert(Count(), input);
    return input;
}

// The name is not checked here; the overload above does that on the new input.
std::shared_ptr<Input> InputsManager::AddInput(std::string_view name) {
    return AddInput(std::make_shared<Input>(std::string(name)));
}

std::shared_ptr<Input> InputsManager::DuplicateInput(const std::shared_ptr<Input>& input) {
    RequireInput(input);
    if (RefusedInPlay("<b>Inputs Manager:</b> Cannot duplicate input in Play Mode"))
        return nullptr;

    auto copy = Input::Clone(*input);
    // Clones the clone until its name is free, which relies on `Clone` giving each copy a new
    // name. The plain list of names is used because the dictionary throws on repeated names.
    while (std::ranges::count(GetInputsNames(), copy->Name()) > 0)
        copy = Input::Clone(*copy);
    Insert(Count(), copy);
    return copy;
}

std::shared_ptr<Input> InputsManager::DuplicateInput(std::string_view name) {
    // The lookup runs first, so an unknown name throws even in play, where a known one is only
    // logged.
    return DuplicateInput(GetInput(name));
}

std::shared_ptr<Input> InputsManager::DuplicateInput(int index) {
    return DuplicateInput(GetInput(index));
}

void InputsManager::SetInput(std::string_view name, std::shared_ptr<Input> input) {
    Replace(name, std::move(input));
}

void InputsManager::SetInput(int index, std::shared_ptr<Input> input) {
    Replace(index, std::move(input));
}

void InputsManager::InsertInput(int index, std::shared_ptr<Input> input) {
    if (RefusedInPlay("<b>Inputs Manager:</b> Cannot insert input in Play Mode"))
        return;
    RequireInput(input);
    // The count is a valid position: with three inputs, 0 to 3 are accepted and 3 appends.
    if (index < 0 || index > Count())
        throw std::out_of_range(
            fmt::format("We couldn't insert the `{}` because the index value is out range", input->Name()));
    Insert(index, std::move(input));
}

void InputsManager::RemoveInput(std::string_view name) {
    Remove(name);
}

void InputsManager::RemoveInput(int index) {
    Remove(index);
}

void InputsManager::RemoveAll() {
    if (RefusedInPlay("<b>Inputs Manager:</b> Cannot remove inputs in Play Mode"))
        return;
    // Data that shares the list loses its inputs too.
    if (const auto& map = ManagerState::Current().inputs)
        std::ranges::fill(*map, nullptr);
    // Leaves an empty list rather than null, so a map is still held afterwards.
    Commit(std::make_shared<InputList>());
}

} // namespace Utilities::Inputs
