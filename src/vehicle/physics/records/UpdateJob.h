#pragma once

#include "vehicle/physics/records/InputsAccess.h"

namespace Trevant::Core {

struct StatsAccess;
struct TransmissionAccess;

/// Turns the raw pedals into the throttle, brake and clutch that the powertrain uses, and works the automatic clutch.
/// Lives for one call.
struct InputsAccess::UpdateJob {
    InputsAccess& inputs;
    const TransmissionAccess& transmission;
    const StatsAccess& stats;
    float deltaTime = 0;             // s
    bool manualTransmission = false; // the driver picks the gears, so the pedals never swap

    void Execute();

private:
    void ApplyOverrides();
    void ProcessPedals();
    void ProcessClutch();
    float MovingOffClutch() const;
};

} // namespace Trevant::Core
