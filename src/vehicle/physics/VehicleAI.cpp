// Who drives: the player, or one of the vehicle's AI behaviours.

#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/system/Errors.h"

namespace Trevant::Core {

using AI::VehicleAIBehaviour;
using UpdateMethod = VehicleAIBehaviour::UpdateMethod;
using UpdateType = VehicleAIBehaviour::UpdateType;

namespace {

// An index outside the list yields null instead of an error, so -1 can stand for nobody driving.
// The size is signed, which lets a negative index compare correctly.
host::Ref<VehicleAIBehaviour> BehaviourAt(const std::vector<host::Ref<VehicleAIBehaviour>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

// Derives the flags by comparing two successive states, replacing whatever a behaviour wrote into
// them.
void MarkPedalEdges(InputsAccess& now, const InputsAccess& before) {
    now.FuelPedalWasPressed = Utility::IsDownFromLastState(now.FuelPedal, before.FuelPedal);
    now.FuelPedalWasReleased = Utility::IsUpFromLastState(now.FuelPedal, before.FuelPedal);
    now.BrakePedalWasPressed = Utility::IsDownFromLastState(now.BrakePedal, before.BrakePedal);
    now.ClutchPedalWasPressed = Utility::IsDownFromLastState(now.ClutchPedal, before.ClutchPedal);
    now.HandbrakeWasPressed = Utility::IsDownFromLastState(now.Handbrake, before.Handbrake);
}

} // namespace

bool Vehicle::IsAI() {
    isAI = !AIBehaviours().empty();
    return isAI;
}

// The empty list is static so that the returned reference outlives the call.
const std::vector<host::Ref<VehicleAIBehaviour>>& Vehicle::AIBehaviours() const {
    static const std::vector<host::Ref<VehicleAIBehaviour>> none;
    return isTrailer ? none : aiBehaviours;
}

host::Ref<VehicleAIBehaviour> Vehicle::AI() const {
    return BehaviourAt(AIBehaviours(), 0);
}

host::Ref<VehicleAIBehaviour> Vehicle::ActiveAIBehaviour() {
    const auto active = BehaviourAt(AIBehaviours(), activeAIBehaviourIndex);
    isAIActive = static_cast<bool>(active);
    return active;
}

void Vehicle::SetActiveAIBehaviourIndex(int index) {
    // Rebuilt first, so that the index is checked against the behaviours enabled now. The
    // activation callbacks wait for the next UpdateAI.
    RefreshAIBehaviours();
    if (index >= std::ssize(aiBehaviours))
        host::ThrowIndexError(index, aiBehaviours.size());
    activeAIBehaviourIndex = host::Max(index, -1);
    isAIActive = activeAIBehaviourIndex >= 0;
}

void Vehicle::RefreshAIBehaviours() {
    aiBehaviours = GetComponents<VehicleAIBehaviour>();
    // Indices count only what is left here: with the first of three components disabled, index 0
    // means the second.
    std::erase_if(aiBehaviours, [](const auto& driver) { return !driver || !driver->Enabled(); });
    isAIActive = static_cast<bool>(BehaviourAt(aiBehaviours, activeAIBehaviourIndex));
    isAI = !aiBehaviours.empty();
}

void Vehicle::ReadInputs(UpdateType pass) {
    // With AI, the inputs are processed only in a pass where the active behaviour produced some;
    // without it, only in the normal update.
    if (isAI ? UpdateAI(pass) : pass == UpdateType::NormalUpdate)
        inputs.Update(*this);
}

void Vehicle::FollowActiveAIBehaviour() {
    if (activeAIBehaviourIndex == lastActiveAIBehaviourIndex)
        return;

    const auto leaving = BehaviourAt(aiBehaviours, lastActiveAIBehaviourIndex);
    const auto entering = BehaviourAt(aiBehaviours, activeAIBehaviourIndex);
    // Recorded before the callbacks, so that an index picked by one of them still counts as a
    // change at the next call.
    lastActiveAIBehaviourIndex = activeAIBehaviourIndex;
    // With nobody at the wheel the inputs are no longer processed, and would keep their last throttle.
    if (activeAIBehaviourIndex < 0)
        inputs.ResetInputs(*this);
    else
        inputs.LeaveParked();
    if (leaving)
        leaving->OnDeactivation();
    if (entering)
        entering->OnActivation();
}

bool Vehicle::UpdateAI(UpdateType updateType) {
    FollowActiveAIBehaviour();

    bool producedInputs = false;
    // By index, as a behaviour may rebuild the list.
    for (int index = 0; index < std::ssize(aiBehaviours); ++index) {
        // A copy of the handle, since a reference into the list would dangle if OnUpdate rebuilt
        // it.
        const auto driver = aiBehaviours[index];
        if (!driver) {
            RefreshAIBehaviours();
            return false;
        }

        const bool active = index == activeAIBehaviourIndex;
        // An inactive behaviour set to Always still runs, but what it writes to its copy of the
        // inputs is dropped.
        if (driver->updateType != updateType || !(active || driver->updateMethod == UpdateMethod::Always))
            continue;

        InputsAccess wanted = inputs;
        driver->OnUpdate(wanted);
        if (active) {
            // Must come before the assignment, while inputs still holds the previous state.
            MarkPedalEdges(wanted, inputs);
            inputs = wanted;
            producedInputs = true;
        }
    }
    return producedInputs;
}

} // namespace Trevant::Core
