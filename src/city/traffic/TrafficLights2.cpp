/*
 * Steps a crossing through two-digit signal codes and hands one digit to each pair of facing
 * heads. The starting code is shown before the ticking begins, and later ones whenever
 * `CountSecond` returns true.
 */
#include "city/traffic/TrafficLights2.h"

#include "city/traffic/TrafficLight.h"

#include "host/assets/Fields.h"

namespace Carvik {

namespace {

constexpr int everyoneWalks = 44;

void Show(host::Ref<TrafficLight> head, int digit) {
    if (head)
        head->SetStatus(std::to_string(digit));
}

} // namespace

void TrafficLights2::OnFirstFrame() {
    status = Restart();
    EnabledObjects(status);
    StartTicking([this] { TrafficLightTurn(); });
}

void TrafficLights2::TrafficLightTurn() {
    // While everyone walks, the stored code remembers which direction is next.
    if (CountSecond(status, {.green = 17.0f, .yellow = 5.0f, .pedestrians = 7.0f}))
        EnabledObjects(step == pedestrianStep ? everyoneWalks : status);
}

// Code 31 sends 3, green, to north and south and 1, red, to east and west; 44 sends the
// pedestrians' phase to all. Heads that are not set are skipped.
void TrafficLights2::EnabledObjects(int st) {
    Show(trafficLight_N, st / 10);
    Show(trafficLight_S, st / 10);
    Show(trafficLight_E, st % 10);
    Show(trafficLight_W, st % 10);
}

void TrafficLights2::Describe(host::Fields& fields) {
    fields("trafficLight_N", trafficLight_N);
    fields("trafficLight_S", trafficLight_S);
    fields("trafficLight_E", trafficLight_E);
    fields("trafficLight_W", trafficLight_W);
}

} // namespace Carvik
