#pragma once

#include "vehicle/core/ToolkitBehaviourExtension.h"

#include "host/assets/Enum.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Trevant::Core {
struct InputsAccess;
class Vehicle;
} // namespace Trevant::Core

namespace Trevant::AI {

class VehicleAILayer;

/// The vehicle's frame pass, physics step or late pass.
enum class UpdateType { NormalUpdate, FixedUpdate, LateUpdate };
HOST_ENUM(UpdateType, NormalUpdate, FixedUpdate, LateUpdate)

/// A driver that always runs has its inputs thrown away unless it is the vehicle's active one.
enum class UpdateMethod { WhenActive, Always };
HOST_ENUM(UpdateMethod, WhenActive, Always)

/// Base of the drivers that write a vehicle's inputs in the player's place. Lives on the vehicle's own object, and has
/// no passes of its own: the vehicle restarts it, and runs it in the pass that `updateType` names.
class VehicleAIBehaviour : public ToolkitBehaviourExtension<Core::Vehicle> {
public:
    using UpdateType = AI::UpdateType;
    using UpdateMethod = AI::UpdateMethod;

    static constexpr int executionOrder = -60;

    // Reading the layer repairs the reference to it after the catalogue was edited: by name first, then by index.
    virtual std::shared_ptr<VehicleAILayer> AILayer();
    virtual int AILayerIndex();
    virtual const std::string& AILayerName();
    virtual void SetAILayerName(std::string_view value);

    // What the vehicle's setup checks report about this driver.
    virtual std::vector<std::string> Errors() { return {}; }
    virtual std::vector<std::string> Warnings();
    virtual std::vector<std::string> Issues() { return {}; }

    /// Returns whether the driver is ready.
    virtual bool Restart();
    /// Follows every `Restart`.
    virtual void OnStart() {}
    /// Reads and writes a copy of the vehicle's inputs.
    virtual void OnUpdate(Core::InputsAccess& inputs) = 0;
    virtual void OnActivation() {}
    virtual void OnDeactivation() {}

    void Describe(host::Fields& fields) override;

    UpdateType updateType = UpdateType::NormalUpdate;
    UpdateMethod updateMethod = UpdateMethod::WhenActive;

protected:
    void OnDestroy() override;

private:
    int aiLayerIndex = -1; // -1: not resolved yet
    std::string aiLayerName;
};

} // namespace Trevant::AI
