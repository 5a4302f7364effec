/*
 * Switches signal layouts by number, through the objects that own their TrafficLights2 scripts.
 */
#include "city/traffic/TFShiftHand2.h"

#include "city/traffic/TrafficLights2.h"

#include "host/assets/Fields.h"

namespace Carvik {

void TFShiftHand2::RightHand(int active) {
    rightHandObjects->Owner().SetActive(active == 0);
    leftHandObjects->Owner().SetActive(active == 1);
    // Without the third layout, the number 2 switches the other two off and leaves none active.
    if (leftHandObjectsJapan)
        leftHandObjectsJapan->Owner().SetActive(active == 2);
}

void TFShiftHand2::Describe(host::Fields& fields) {
    fields("rightHandObjects", rightHandObjects);
    fields("leftHandObjects", leftHandObjects);
    fields("leftHandObjectsJapan", leftHandObjectsJapan);
}

} // namespace Carvik
