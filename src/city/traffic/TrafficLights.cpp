/*
 * Steps a crossing through its signal codes and shows each by switching sets of objects. The first
 * frame sets and shows the starting code before the ticking begins; after that `Semaforo` redraws
 * only when `CountSecond` returns true.
 */
#include "city/traffic/TrafficLights.h"

#include "host/assets/Fields.h"

namespace Carvik {

void TrafficLights::OnFirstFrame() {
    tState.status = Restart();
    EnabledObjects(tState.status);
    StartTicking([this] { Semaforo(); });
}

void TrafficLights::Semaforo() {
    if (CountSecond(tState.status, {.green = 16.0f, .yellow = 3.0f, .pedestrians = 7.0f}))
        EnabledObjects(tState.status);
}

// Codes 11, 14 and 41 share one set of lamps. Each stop collider opens for a single code, so at 12
// or 21 both are closed.
void TrafficLights::EnabledObjects(int habilita) {
    tState.t12->SetActive(habilita == 12);
    tState.t21->SetActive(habilita == 21);
    tState.t13->SetActive(habilita == 13);
    tState.t31->SetActive(habilita == 31);
    tState.t11->SetActive(habilita == 11 || habilita == 14 || habilita == 41);
    tState.stop13->SetActive(habilita != 31);
    tState.stop31->SetActive(habilita != 13);
}

void TrafficLights::Describe(host::Fields& fields) {
    fields("tState", tState);
}

void TrafficLights::TrafficLightState::Describe(host::Fields& fields) {
    fields("status", status);
    fields("t31", t31);
    fields("t13", t13);
    fields("t21", t21);
    fields("t12", t12);
    fields("t11", t11);
    fields("stop31", stop31);
    fields("stop13", stop13);
}

} // namespace Carvik
