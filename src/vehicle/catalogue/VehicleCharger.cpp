/*
 * Holds a charger's settings and keeps three verdicts on them: valid, compatible and having
 * issues. Setters that bear on a verdict end in RefreshValidity(), which collects the engine
 * bounds and lets Judge() decide. The verdict getters judge again only while the stored answer is
 * a bad one.
 */
#include "vehicle/catalogue/VehicleCharger.h"

#include "vehicle/catalogue/UniqueName.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioClip.h"

#include <algorithm>

namespace Trevant::Base {

VehicleCharger::VehicleCharger(std::string_view name) {
    SetName(name);
    RefreshEngines();
}

std::shared_ptr<VehicleCharger> VehicleCharger::CopyOf(const VehicleCharger& source) {
    auto copy = std::make_shared<VehicleCharger>(source);
    // The getter gives 0 for a stock charger, so a shift hidden in the source does not reappear if
    // the copy stops being stock. The setter would refuse to write it.
    copy->weightDistributionDifference = source.WeightDistributionDifference();
    copy->SetName(source.name);
    copy->RefreshEngines();
    return copy;
}

void VehicleCharger::SetName(std::string_view value) {
    name = UniqueName(value, "New Charger", *this, &ToolkitSettings::Chargers);
    RefreshValidity();
}

void VehicleCharger::SetIsStock(bool value) {
    isStock = value;
    RefreshValidity();
}

void VehicleCharger::SetMassDifference(float value) {
    massDifference =
        compatibleEngineIndexes.empty() ? Utility::Clamp(value, -MinimumEnginesMass(), MaximumEnginesMass()) : value;
}

void VehicleCharger::SetWeightDistributionDifference(float value) {
    // A stock charger ignores the call. Its stored shift stays as it was, reads as 0, and shows
    // again once the charger is no longer stock.
    if (!isStock)
        weightDistributionDifference = Utility::Clamp(value, -1.0f, 1.0f);
}

void VehicleCharger::SetType(ChargerType value) {
    type = value;
    RefreshValidity();
}

void VehicleCharger::SetTurboCount(TurbochargerCount value) {
    // There is no count of three, so 3 becomes Quad; anything below 1 becomes Single.
    turboCount = value > TurbochargerCount::Twin ? TurbochargerCount::Quad : std::max(value, TurbochargerCount::Single);
    RefreshValidity();
}

void VehicleCharger::SetSuperchargerType(Supercharger value) {
    superchargerType = value;
    RefreshValidity();
}

void VehicleCharger::SetMinimumBoost(float value) {
    minimumBoost = Utility::Clamp(value, 0.0f, 2.0f);
    RefreshValidity();
}

void VehicleCharger::SetMaximumBoost(float value) {
    maximumBoost = Utility::Clamp(value, 1.0f, 3.0f);
    RefreshValidity();
}

void VehicleCharger::SetInertiaRPM(float value) {
    // Stored unclamped; Judge() marks a charger that spools up as invalid when the speed lies
    // outside its engines' range.
    inertiaRPM = value;
    RefreshValidity();
}

void VehicleCharger::SetChargerSize(float value) {
    chargerSize = Utility::Clamp(value, 0.0f, 5.0f);
    RefreshValidity();
}

bool VehicleCharger::IsValid() {
    if (!isValid)
        RefreshValidity();
    return isValid;
}

bool VehicleCharger::IsCompatible() {
    if (!isCompatible)
        RefreshValidity();
    return isCompatible;
}

bool VehicleCharger::HasIssues() {
    // Here true is the bad answer, so the test is the reverse of the other two.
    if (hasIssues)
        RefreshValidity();
    return hasIssues;
}

void VehicleCharger::RefreshValidity() {
    // Reading a bound may work it out again, and C++ leaves the order of arguments open, so the
    // first two are read beforehand.
    const float idleRPM = MinimumEnginesRPM();
    const float redlineRPM = RedlineEnginesRPM();
    Judge(idleRPM, redlineRPM, OverRevEnginesRPM());
}

void VehicleCharger::Judge(float idleRPM, float redlineRPM, float overRevRPM) {
    // The other superchargers displace a fixed volume, and give their boost at any speed.
    const bool spoolsUp = type == ChargerType::Turbocharger || superchargerType == Supercharger::Centrifugal;
    const bool listsEngines = !compatibleEngineIndexes.empty();

    // With idle at 800 and the red line at 6500, 800 passes and 6500 does not.
    isValid = !spoolsUp || (inertiaRPM >= idleRPM && inertiaRPM < redlineRPM && chargerSize > 0);
    isCompatible = listsEngines ? std::ranges::none_of(CompatibleEngines(), &VehicleEngine::IsElectric) : !isStock;
    // Comes last because it builds on both verdicts above. With idle at 800 and over-rev at 7000,
    // full boost above 3900 RPM counts as an issue.
    hasIssues =
        isValid && isCompatible && spoolsUp && listsEngines && inertiaRPM > Utility::Average(idleRPM, overRevRPM);
}

// Bounds and verdicts are left out, as they can be derived again from what is listed.
void VehicleCharger::Describe(host::Fields& fields) {
    fields("name", name);
    fields("isStock", isStock);
    fields("massDifference", massDifference);
    fields("weightDistributionDifference", weightDistributionDifference);
    fields("type", type);
    fields("turboCount", turboCount);
    fields("superchargerType", superchargerType);
    fields("minimumBoost", minimumBoost);
    fields("maximumBoost", maximumBoost);
    fields("inertiaRPM", inertiaRPM);
    fields("chargerSize", chargerSize);
    fields("audio", audio);
    fields("compatibleEngineIndexes", compatibleEngineIndexes);
}

void VehicleCharger::AudioModule::Describe(host::Fields& fields) {
    fields("idleClip", idleClip);
    fields("activeClip", activeClip);
    fields("fuelBlowoutClip", fuelBlowoutClip);
    fields("gearBlowoutClip", gearBlowoutClip);
    fields("revBlowoutClip", revBlowoutClip);
}

} // namespace Trevant::Base
