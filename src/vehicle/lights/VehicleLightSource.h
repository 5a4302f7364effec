#pragma once

#include "vehicle/core/ToolkitBehaviour.h"

#include <memory>

namespace host {
class Light;
}

namespace Trevant::Core {
class Vehicle;
class VehicleChassis;
} // namespace Trevant::Core

namespace Trevant::Base {

class VehicleLight;

/// Makes the scene light on its object follow one of the vehicle's lamps. Lives under the chassis. It has no frame of
/// its own: its lamp disables it, restarts it and updates it. The light's intensity at the restart is the full one.
class VehicleLightSource final : public ToolkitBehaviour {
public:
    void Restart();
    /// Gives the light its full intensity back.
    void Initialize();
    void OnUpdate();
    /// Decides whether the light shines.
    void State();
    /// Brings the light's intensity in line.
    void Source();

    // Each is looked for until it is found.
    host::Ref<Core::Vehicle> VehicleInstance();
    host::Ref<Core::VehicleChassis> ChassisInstance();
    host::Ref<host::Light> Instance();
    std::shared_ptr<VehicleLight> Light();

    bool IsOn() const { return isOn; }

    /// Marks the vehicle's other scene lights.
    void DrawGizmosSelected();

    void Describe(host::Fields& fields) override;

private:
    host::Ref<Core::Vehicle> vehicleInstance;
    host::Ref<Core::VehicleChassis> chassisInstance;
    host::Ref<host::Light> instance;
    std::weak_ptr<VehicleLight> light;
    float intensity = 0; // the full one; 0 while none is recorded
    bool hasHighBeamHeadlights = false;
    bool isOn = false;
};

} // namespace Trevant::Base
