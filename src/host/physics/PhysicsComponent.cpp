#include "host/physics/PhysicsComponent.h"

#include "host/physics/PhysicsSystem.h"
#include "host/scene/Transform.h"
#include "host/system/Console.h"

#include <fmt/format.h>

namespace host {

void PhysicsComponent::Invalidate() {
    if (simulated && !std::exchange(queued, true))
        PhysicsSystem::Get().Enqueue(*this);
}

void PhysicsComponent::OnTransformChanged() {
    // A body that shows where the simulation has it carries its parts as they were. Reading the transform at once is
    // all they need, so as to hear of its next change.
    if (const RigidBody* carrier = simulated ? Carrier() : nullptr; carrier && PhysicsSystem::Get().IsShowing(*carrier))
        Transform().PoseVersion();
    else
        Invalidate();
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
