/*
 * Gathers the manager's current map and settings into one storable object, and names its fields
 * for storage. `Snapshot` starts from the defaults of a new object and overwrites those the
 * manager has set, while `Describe` passes each member on under its own name.
 */
#include "inputs/InputsManagerData.h"

#include "inputs/ManagerState.h"

#include "host/assets/Fields.h"

namespace Utilities::Inputs {
namespace {

// Unset settings are negative, so −1 leaves the default in place while 0 is taken as a real value.
// An interpolation time of −1 thus stays 0.25 s, but 0 replaces it.
template <class T>
void TakeIfSet(T& field, T setting) {
    if (!(setting < T{}))
        field = setting;
}

} // namespace

std::shared_ptr<InputsManagerData> InputsManagerData::Snapshot() {
    InputsManager::Inputs(); // loads the map if none is held yet
    const auto& map = ManagerState::Current().inputs;

    auto data = std::make_shared<InputsManagerData>();
    // The list is shared, not copied. Without a map an empty list is used, so a snapshot never
    // holds null.
    data->inputs = map ? map : std::make_shared<InputList>();
    TakeIfSet(data->inputSourcePriority, InputsManager::InputSourcePriority());
    TakeIfSet(data->interpolationTime, InputsManager::InterpolationTime());
    TakeIfSet(data->holdTriggerTime, InputsManager::HoldTriggerTime());
    TakeIfSet(data->holdWaitTime, InputsManager::HoldWaitTime());
    TakeIfSet(data->doublePressTimeout, InputsManager::DoublePressTimeout());
    TakeIfSet(data->gamepadThreshold, InputsManager::GamepadThreshold());
    TakeIfSet(data->defaultGamepadIndex, InputsManager::DefaultGamepadIndex());
    return data;
}

// A new setting needs a line here as well as one in `Snapshot`.
void InputsManagerData::Describe(host::Fields& fields) {
    fields("inputs", inputs);
    fields("inputSourcePriority", inputSourcePriority);
    fields("interpolationTime", interpolationTime);
    fields("holdTriggerTime", holdTriggerTime);
    fields("holdWaitTime", holdWaitTime);
    fields("doublePressTimeout", doublePressTimeout);
    fields("gamepadThreshold", gamepadThreshold);
    fields("defaultGamepadIndex", defaultGamepadIndex);
}

} // namespace Utilities::Inputs
