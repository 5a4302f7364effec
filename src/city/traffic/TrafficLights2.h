#pragma once

#include "city/traffic/SignalCycle.h"

namespace Carvik {

class TrafficLight;

/// Runs up to four signal heads of a crossing, from its first frame on and for as long as its object is active.
class TrafficLights2 final : public SignalCycle {
public:
    int status = 0; // the signal code: north and south first, then east and west
    host::Ref<TrafficLight> trafficLight_N;
    host::Ref<TrafficLight> trafficLight_S;
    host::Ref<TrafficLight> trafficLight_E;
    host::Ref<TrafficLight> trafficLight_W;

    /// One second of the cycle.
    void TrafficLightTurn();
    /// Shows a signal code.
    void EnabledObjects(int st);

    void Describe(host::Fields& fields) override;

private:
    void OnFirstFrame() override;
};

} // namespace Carvik
