#pragma once

#include "vehicle/cockpit/InteriorComponentModule.h"
#include "vehicle/cockpit/InteriorLightModule.h"

namespace Trevant::Core {

class Vehicle;

/// A vehicle's cockpit: the steering wheel, three needles and three dashboard lamps. Owned by the vehicle, which
/// restarts it, updates it late in each frame, and replaces one that is not bound.
class InteriorModule {
public:
    using ComponentModule = InteriorComponentModule;
    using LightModule = InteriorLightModule;

    InteriorModule() = default;
    explicit InteriorModule(host::Ref<Vehicle> vehicle) : vehicle(vehicle) {}

    bool IsValid() const { return static_cast<bool>(vehicle); }

    void Restart();
    void Update();
    /// Has the three lamps look their materials over again.
    void RefreshLamps();

    // Each is made on first use, with the vehicle's own limit as its `Target`.
    ComponentModule& SteeringWheel();
    ComponentModule& RPMNeedle();
    ComponentModule& SpeedNeedle();
    ComponentModule& FuelNeedle();

    LightModule& IndicatorLeft() { return indicatorLeft; }
    LightModule& IndicatorRight() { return indicatorRight; }
    LightModule& Handbrake() { return handbrake; }

    void Describe(host::Fields& fields);

private:
    using FullScale = float (*)(Vehicle&);

    ComponentModule& StoredOrNew(std::optional<ComponentModule>& gauge, FullScale fullScale);

    std::optional<ComponentModule> steeringWheel;
    std::optional<ComponentModule> rpmNeedle;
    std::optional<ComponentModule> speedNeedle;
    std::optional<ComponentModule> fuelNeedle;
    LightModule indicatorLeft;
    LightModule indicatorRight;
    LightModule handbrake;
    host::Ref<Vehicle> vehicle;
};

} // namespace Trevant::Core
