#pragma once

#include "vehicle/core/VehicleManager.h"

namespace host {
class Label;
}

namespace Trevant::Demo {

/// Lets the player step through the scene's vehicles with V and B, and shows the keys in a label that Escape hides.
/// One lives in the scene. It knows the vehicles that are there on its first frame, and passes over those of them
/// that have gone since.
class TrevantDemo final : public ToolkitBehaviour {
public:
    static constexpr int executionOrder = 10000;

    void Describe(host::Fields& fields) override;

    /// Steps that many vehicles on, or back for a negative number, as V and B do.
    void Step(int by);
    /// Shows or hides the key help, as Escape does.
    void ToggleHelp();

    host::Ref<host::Label> tutorialText; // optional
    int playerVehicleIndexAtStart = 0;   // where the stepping starts from
    bool followAI = true;                // when there is nothing to drive, step through the AI vehicles

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowKeys();
    /// Whether there is more than one vehicle to switch between.
    bool CanSwitch();
    /// The vehicles to step through: those without AI or, with none, the AI vehicles that were there at the start.
    const VehicleManager::Vehicles& Choices() const { return activeVehicles.empty() ? aiVehicles : activeVehicles; }
    /// Whether the choice at an index is there to be driven.
    bool IsThere(int index) const;

    VehicleManager::Vehicles activeVehicles; // those without AI at the start
    // The AI vehicles at the start, taken only when there are no others and `followAI` is set. The choices' number is
    // the round that the index wraps in, whatever has gone since.
    VehicleManager::Vehicles aiVehicles;
    int vehiclesCount = 0;
    int playerVehicleIndex = 0;
};

} // namespace Trevant::Demo
