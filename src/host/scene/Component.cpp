/*
 * Passes a component's changes of state on to Lifecycle, registers it with its transform, and logs
 * exceptions that escape its callbacks.
 */
#include "host/scene/Component.h"

#include "host/scene/Lifecycle.h"
#include "host/system/Console.h"
#include "host/system/Errors.h"

#include <algorithm>
#include <fmt/format.h>

namespace host {

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool value) {
    // The flag is stored even when this returns early, so a component switched off under an
    // inactive owner is still found disabled when Wake later tests it.
    if (std::exchange(enabled, value) == value || !ownerIsActive || !componentType)
        return;
    if (!value)
        Lifecycle::Sleep(*this);
    else if (created) // otherwise its turn to wake is still to come
        Lifecycle::Wake(*this);
}

void Component::WatchTransform() {
    if (std::ranges::find(transform->watchers, this) == transform->watchers.end())
        transform->watchers.push_back(this);
}

void Component::Dispose() {
    Lifecycle::Destroy(*this);
}

void ReportException(const Component& source) {
    Console::Exception(fmt::format("{} on {}", TypeName(typeid(source)), source.Name()));
}

} // namespace host
