/*
 * Answers a query by finding the input's index and passing it, with the current records of both
 * device kinds, to the worker.
 */
#include "inputs/InputQueries.h"

#include "inputs/InputsManager.h"
#include "inputs/ManagerState.h"

namespace Utilities::Inputs {
namespace {

template <class T, class Selector>
T Ask(InputUtilities::Worker<T> worker, const Selector& input, int gamepadIndex) {
    // Comes first so that a manager that has not started is reported before any lookup.
    InputsManager::CheckStarted();
    const int index = InputsManager::GetInputIndex(input);
    const ManagerState& state = ManagerState::Current();
    return worker(state.inputsKeyboardAccess, state.inputsGamepadAccess, index, gamepadIndex);
}

} // namespace

template <class T>
T Query<T>::operator()(const std::shared_ptr<Input>& input, int gamepadIndex) const {
    return Ask(worker, input, gamepadIndex);
}

template <class T>
T Query<T>::operator()(std::string_view name, int gamepadIndex) const {
    return Ask(worker, name, gamepadIndex);
}

template <class T>
T Query<T>::operator()(int index, int gamepadIndex) const {
    return Ask(worker, index, gamepadIndex);
}

// The bodies are visible only here, so each answer type needs its own instantiation to link.
template class Query<bool>;
template class Query<float>;

} // namespace Utilities::Inputs
