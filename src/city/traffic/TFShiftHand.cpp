/*
 * Switches three required objects by a number, and describes them to the host.
 */
#include "city/traffic/TFShiftHand.h"

#include "host/assets/Fields.h"

namespace Carvik {

// A number outside 0 to 2 leaves all three inactive.
void TFShiftHand::rightHand(int active) {
    rightHandObjects->SetActive(active == 0);
    leftHandObjects->SetActive(active == 1);
    leftHandObjectsJapan->SetActive(active == 2);
}

void TFShiftHand::Describe(host::Fields& fields) {
    fields("rightHandObjects", rightHandObjects);
    fields("leftHandObjects", leftHandObjects);
    fields("leftHandObjectsJapan", leftHandObjectsJapan);
}

} // namespace Carvik
