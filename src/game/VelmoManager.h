#pragma once

#include "host/scene/Script.h"

#include <vector>

namespace Trevant {
class VehicleManager;
}

/// What the city's two buttons do: change the player's car, and take it to the ramp. One lives in the scene.
class VelmoManager final : public host::Script {
public:
    /// Moves the player's vehicle to `hedef`. It keeps its speed, but not its spin.
    void RampayaGit();
    /// Puts the player into the next of the `cars`, wherever that was left, and hides the others.
    void carSwap();
    void refVec();
    void refPlayer();

    void Describe(host::Fields& fields) override;

    host::Ref<Trevant::VehicleManager> vehicle;     // the scene's registry
    host::Ref<host::Transform> hedef;               // the start of the run-up to the ramp
    int carNo = 0;                                  // which of the cars is driven
    std::vector<host::Ref<host::SceneObject>> cars; // each carries a vehicle

private:
    void OnFirstFrame() override;
};
