#pragma once

#include "city/traffic/SignalCycle.h"

namespace Carvik {

/// The older controller of a crossing, which switches whole sets of objects where `TrafficLights2` drives heads. It
/// runs from its first frame on, for as long as its object is active.
class TrafficLights final : public SignalCycle {
public:
    struct TrafficLightState {
        int status = 0;                   // the signal code
        host::Ref<host::SceneObject> t31; // the lamps of each code
        host::Ref<host::SceneObject> t13;
        host::Ref<host::SceneObject> t21;
        host::Ref<host::SceneObject> t12;
        host::Ref<host::SceneObject> t11;    // those of the pedestrians' phase
        host::Ref<host::SceneObject> stop31; // stop colliders that open on code 13
        host::Ref<host::SceneObject> stop13; // and on code 31

        void Describe(host::Fields& fields);
    };

    TrafficLightState tState;

    /// One second of the cycle.
    void Semaforo();
    /// Shows a signal code.
    void EnabledObjects(int habilita);

    void Describe(host::Fields& fields) override;

private:
    void OnFirstFrame() override;
};

} // namespace Carvik
