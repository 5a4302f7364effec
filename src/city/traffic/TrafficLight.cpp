/*
 * Turns a signal code into the lamps and stop colliders of one head, setting all six objects on
 * each call so that the previous state does not matter.
 */
#include "city/traffic/TrafficLight.h"

#include "host/assets/Fields.h"

namespace Carvik {

void TrafficLight::SetStatus(std::string_view status) {
    Red->SetActive(status == "1");
    Yellow->SetActive(status == "2");
    Green->SetActive(status == "3");
    Pedestrians->SetActive(status == "4");
    // A code outside the four darkens all lamps and leaves both colliders in place.
    StopCollider->SetActive(status != "3");
    StopPedestrianCollider->SetActive(status != "4");
}

void TrafficLight::Describe(host::Fields& fields) {
    fields("Green", Green);
    fields("Yellow", Yellow);
    fields("Red", Red);
    fields("Pedestrians", Pedestrians);
    fields("StopCollider", StopCollider);
    fields("StopPedestrianCollider", StopPedestrianCollider);
}

} // namespace Carvik
