#pragma once

#include "vehicle/ai/VehicleAIBehaviour.h"

/// Makes its vehicle count as driven by AI, and touches no control. Lives on the vehicle's own object.
class IdleDriver final : public Trevant::AI::VehicleAIBehaviour {
    void OnUpdate(Trevant::Core::InputsAccess&) override {}
};
