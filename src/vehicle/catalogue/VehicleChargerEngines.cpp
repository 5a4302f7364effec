/*
 * Keeps the list of engines a charger fits and derives from it the bounds on engine mass and
 * speed. The indexes into the settings' catalogue are the source, and compatibleEngines is a cache
 * rebuilt from them when the two sizes differ. Adding, setting, removing and renumbering change
 * the indexes first and then refresh both the cache and the bounds. An empty list means that the
 * charger fits any engine that is not electric. LowerBound and UpperBound refresh on reading when
 * a bound looks unset or the number of indexes has changed.
 */
#include "vehicle/catalogue/VehicleCharger.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"

#include "utilities/Numeric.h"

#include "host/math/Scalar.h"
#include "host/system/Errors.h"

#include <algorithm>

namespace Trevant::Base {

namespace {

using Engines = ToolkitSettings::Catalogue<VehicleEngine>;

// RPM. A charger that fits any engine must not be ruled out by one with a very high idle.
constexpr float highestAssumedIdle = 2000;

// Filters a copy, so the settings' catalogue keeps its electric engines. Without settings the
// result is empty.
Engines CombustionEngines() {
    Engines engines = Toolkit::Settings() ? Toolkit::Settings()->Engines() : Engines();
    std::erase_if(engines, std::mem_fn(&VehicleEngine::IsElectric));
    return engines;
}

/// Logs `missingMessage` for an index outside the catalogue, and a warning for an electric engine.
bool CanBeCharged(int engineIndex, std::string_view missingMessage) {
    // Settings are dereferenced unchecked here, so callers must test Settings() first.
    const Engines& engines = Toolkit::Settings()->Engines();
    if (engineIndex < 0 || engineIndex >= std::ssize(engines)) {
        ToolkitDebug::Error(missingMessage);
        return false;
    }
    if (engines[engineIndex]->IsElectric()) {
        ToolkitDebug::Warning("The requested engine can't be added since it is electric!");
        return false;
    }
    return true;
}

using Quantity = float (VehicleEngine::*)() const;

// `none` is the answer for an empty list, which std::ranges::min does not allow.
float Least(const Engines& engines, Quantity quantity, float none) {
    return engines.empty() ? none : std::invoke(quantity, std::ranges::min(engines, {}, quantity));
}

float Greatest(const Engines& engines, Quantity quantity, float none) {
    return engines.empty() ? none : std::invoke(quantity, std::ranges::max(engines, {}, quantity));
}

} // namespace

const Engines& VehicleCharger::CompatibleEngines() {
    // Only the sizes are compared, so an index replaced in place goes unnoticed here. Whoever
    // changes one must empty the cache, as RefreshListedEngines() does.
    if (Settings() && compatibleEngines.size() != compatibleEngineIndexes.size()) {
        Engines listed;
        for (const int engineIndex : compatibleEngineIndexes)
            listed.push_back(host::At(Settings()->Engines(), engineIndex));
        compatibleEngines = std::move(listed);
    }
    return compatibleEngines;
}

// Turns a catalogue index into a position in this charger's list. With a list of 4 and 7, asking
// for 7 gives 1 and asking for 5 gives -1.
int VehicleCharger::GetCompatibleEngineIndex(int engineIndex) const {
    const auto found = std::ranges::find(compatibleEngineIndexes, engineIndex);
    return found == compatibleEngineIndexes.end() ? -1 : static_cast<int>(found - compatibleEngineIndexes.begin());
}

void VehicleCharger::AddCompatibleEngine(int engineIndex) {
    // An engine already listed is skipped without a message, before the catalogue is checked.
    if (!Settings() || HasCompatibleEngine(engineIndex))
        return;
    if (!CanBeCharged(
            engineIndex,
            "We couldn't add the requested engine to the charger compatibility list due to it's in-existence!"))
        return;
    compatibleEngineIndexes.push_back(engineIndex);
    RefreshListedEngines();
}

// `index` is a position in this charger's list, while `engineIndex` is a position in the settings'
// catalogue.
void VehicleCharger::SetCompatibleEngine(int index, int engineIndex) {
    if (!Settings())
        return;
    if (index < 0 || index >= std::ssize(compatibleEngineIndexes)) {
        ToolkitDebug::Error("We couldn't get the requested engine in the charger's compatibility list, seems like the "
                            "index is out of range!");
        return;
    }
    if (!CanBeCharged(engineIndex,
                      "We couldn't find the requested new engine in the engines list due to it's in-existence!"))
        return;
    compatibleEngineIndexes[index] = engineIndex;
    RefreshListedEngines();
}

void VehicleCharger::RemoveCompatibleEngineAtIndex(int index) {
    if (index < 0 || index >= std::ssize(compatibleEngineIndexes)) {
        ToolkitDebug::Error("We couldn't remove the requested engine from the charger compatibility list, seems like "
                            "the index is out of range!");
        return;
    }
    compatibleEngineIndexes.erase(compatibleEngineIndexes.begin() + index);
    RefreshListedEngines();
}

// The bounds are not derived here. If the list had entries, compatibleEnginesCount now differs
// from its size, and the next bound read refreshes them as long as the catalogue has engines.
void VehicleCharger::ResetCompatibleEngines() {
    compatibleEngineIndexes.clear();
    compatibleEngines.clear();
}

// For use when the catalogue's order changes. `newIndexOf` returns -1 for an engine that is gone:
// if engine 2 is removed, a list of 0, 2, 3 becomes 0, -1, 2 and then 0, 2.
void VehicleCharger::RenumberCompatibleEngines(const std::function<int(int)>& newIndexOf) {
    for (int& engineIndex : compatibleEngineIndexes)
        engineIndex = newIndexOf(engineIndex);
    std::erase(compatibleEngineIndexes, -1);
    RefreshListedEngines();
}

void VehicleCharger::RefreshListedEngines() {
    // Emptying comes first, because a list of unchanged length would otherwise keep its old
    // engines.
    compatibleEngines.clear();
    RefreshEngines();
}

void VehicleCharger::RefreshEngines() {
    // This call also brings compatibleEngines up to date, which the next line relies on when it
    // reads the field directly.
    const bool fitsAny = CompatibleEngines().empty();
    const Engines engines = fitsAny ? CombustionEngines() : compatibleEngines;

    minimumEnginesMass = Least(engines, &VehicleEngine::Mass, 0);
    maximumEnginesMass = Greatest(engines, &VehicleEngine::Mass, host::infinity);
    // The speed range must suit every engine at once, hence the highest idle and the lowest
    // limits. Idles of 800 and 1000 with redlines of 6500 and 5500 give 1000 and 5500.
    minimumEnginesRPM = Greatest(engines, &VehicleEngine::MinimumRPM, 0);
    // With idles of 900 and 2500 in the catalogue the bound becomes 2000. A charger that lists its
    // engines keeps the 2500.
    if (fitsAny)
        minimumEnginesRPM = Utility::Min(minimumEnginesRPM, highestAssumedIdle);
    redlineEnginesRPM = Least(engines, &VehicleEngine::RedlineRPM, host::infinity);
    overRevEnginesRPM = Least(engines, &VehicleEngine::OverRevRPM, host::infinity);
    maximumEnginesRPM = Least(engines, &VehicleEngine::MaximumRPM, host::infinity);
    compatibleEnginesCount = compatibleEngineIndexes.size();

    // Not through the accessors: they would come back here for a bound that no engine supplies.
    Judge(minimumEnginesRPM, redlineEnginesRPM, overRevEnginesRPM);
}

// `bound` must refer to one of this charger's own fields: the refresh writes to the field, and the
// reference then returns the new value.
float VehicleCharger::LowerBound(const float& bound) {
    RefreshBoundsIf(bound == 0);
    return bound;
}

float VehicleCharger::UpperBound(const float& bound) {
    // Infinity is what RefreshEngines() stores when it has no engine to ask, so it counts as
    // missing just like 0.
    RefreshBoundsIf(bound == 0 || bound == host::infinity);
    return bound;
}

void VehicleCharger::RefreshBoundsIf(bool boundIsMissing) {
    // With neither listed engines nor a catalogue there is nothing to derive from, and the bounds
    // stay as they are.
    const bool hasEngines = !compatibleEngineIndexes.empty() || (Settings() && !Settings()->Engines().empty());
    if (hasEngines && (boundIsMissing || compatibleEnginesCount != compatibleEngineIndexes.size()))
        RefreshEngines();
}

} // namespace Trevant::Base
