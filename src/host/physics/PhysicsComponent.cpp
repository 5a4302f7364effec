#include "host/physics/PhysicsComponent.h"

#include "host/physics/PhysicsSystem.h"
#include "host/system/Console.h"

#include <fmt/format.h>

namespace host {

void PhysicsComponent::Invalidate() {
    if (simulated && !std::exchange(queued, true))
        PhysicsSystem::Get().Enqueue(*this);
}

void PhysicsComponent::OnEnable() {
    simulated = true;
    Invalidate();
}

void PhysicsComponent::Refuse(std::string_view what) {
    if (!std::exchange(hasRefused, true))
        Console::Error(fmt::format("The physics refused an impossible {}", what), Name());
}

} // namespace host
