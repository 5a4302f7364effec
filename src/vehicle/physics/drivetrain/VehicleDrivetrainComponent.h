#pragma once

#include "vehicle/core/ToolkitComponent.h"

namespace Trevant::Core {

/// A part that takes a torque and passes it on. Owned by a vehicle's transmission, and stepped with the engine.
class VehicleDrivetrainComponent : public ToolkitComponent {
public:
    virtual ~VehicleDrivetrainComponent() = default;

    // What the part looks like from its input: rad/s, kg·m² and N·m.
    virtual float OutputAngularVelocity() const = 0;
    virtual float OutputInertia() const = 0;
    virtual float OutputTorque() const = 0;

    virtual void Initialize() = 0;
    virtual void Step(float deltaTime) = 0;

    float inputTorque = 0; // N·m
};

} // namespace Trevant::Core
