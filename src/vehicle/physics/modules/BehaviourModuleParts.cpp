// Choosing the engine and the chargers from the settings' catalogues.

#include "vehicle/physics/modules/BehaviourModule.h"

#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"

#include "host/system/Errors.h"

#include <algorithm>
#include <stdexcept>

namespace Trevant::Core {

using Base::VehicleCharger;
using Base::VehicleEngine;

namespace {

template <typename T>
using Catalogue = ToolkitSettings::Catalogue<T>;

template <typename T>
bool Holds(const Catalogue<T>& catalogue, int index) {
    // Takes -1, the mark for no entry, as out of range, and refuses each index when the catalogue
    // is empty.
    return index >= 0 && index < std::ssize(catalogue);
}

/// The position of the first entry that passes the test, or -1.
template <typename T>
int Find(const Catalogue<T>& catalogue, auto test) {
    // Null entries are skipped before the test sees them. If entries 2 and 5 both pass, the result
    // is 2.
    const auto found = std::ranges::find_if(catalogue, [&](const auto& entry) { return entry && test(*entry); });
    return found == catalogue.end() ? -1 : static_cast<int>(found - catalogue.begin());
}

template <typename T>
int FindNamed(const Catalogue<T>& catalogue, const std::string& name, int lastSeen) {
    // Trying the last position first spares a scan while the catalogue is unchanged, and keeps the
    // choice among entries of equal name. If the entry moved from 2 to 5, position 2 has another
    // name and the scan returns 5.
    if (Holds(catalogue, lastSeen) && catalogue[lastSeen]->Name() == name)
        return lastSeen;
    return Find(catalogue, [&](const T& entry) { return entry.Name() == name; });
}

VehicleCharger::ChargerType KindOf(bool turbocharger) {
    return turbocharger ? VehicleCharger::ChargerType::Turbocharger : VehicleCharger::ChargerType::Supercharger;
}

} // namespace

int BehaviourModule::EngineIndex() {
    if (!Toolkit::Settings())
        return engineIndex;

    const auto& engines = Toolkit::Settings()->Engines();
    // Without a name the index is trusted once, to adopt the name of its entry; from then on the
    // index follows the name. A name that isn't found leaves the index as it was.
    if (engineName.empty()) {
        if (Holds(engines, engineIndex))
            engineName = engines[engineIndex]->Name();
    } else if (const int found = FindNamed(engines, engineName, engineIndex); found >= 0) {
        engineIndex = found;
    }
    return engineIndex;
}

VehicleEngine* BehaviourModule::Engine() {
    if (!Toolkit::HasInternalErrors()) {
        const auto& engines = Toolkit::Settings()->Engines();
        // EngineIndex() must run first: it updates the engineIndex that the next line reads.
        if (Holds(engines, EngineIndex()))
            return engines[engineIndex].get();
    }
    // Only the index is cleared. The name stays, so a later EngineIndex() can find the engine
    // again by scanning.
    engineIndex = -1;
    return nullptr;
}

void BehaviourModule::SetEngineIndex(int index) {
    if (!vehicle || Toolkit::HasInternalErrors() || index == engineIndex)
        return;
    const auto& engines = Toolkit::Settings()->Engines();
    if (!Holds(engines, index) || !engines[index]->IsValid())
        return;

    // Index and name change together; with the old name left in place, the next EngineIndex()
    // would move the index back.
    engineIndex = index;
    engineName = engines[index]->Name();
    // Runs whatever autoCurves says, so choosing another engine also replaces curves set by hand.
    RegenerateCurves();
}

void BehaviourModule::SetAspiration(Core::Aspiration value) {
    aspiration = value;
    turbocharger.isFitted = value == Aspiration::Turbocharger || value == Aspiration::Mix;
    supercharger.isFitted = value == Aspiration::Supercharger || value == Aspiration::Mix;
    for (ChargerSlot* slot : {&turbocharger, &supercharger}) {
        // Makes the next Index() look the charger up again by name, or pick one if there is no
        // name. A slot left out also loses its weight, so CurbWeight() stops counting it.
        slot->index = -1;
        if (!slot->isFitted)
            slot->weight = 0;
    }
}

int BehaviourModule::ChargerSlot::Index() {
    if (!isFitted || Toolkit::HasInternalErrors())
        return -1;

    const auto& chargers = Toolkit::Settings()->Chargers();
    if (name.empty()) {
        // With neither a name nor a usable index, the first entry of the slot's own kind is
        // chosen. In a catalogue of one supercharger followed by two turbochargers, the
        // turbocharger slot gets 1.
        if (!Holds(chargers, index)) {
            const auto kind = KindOf(holdsTurbocharger);
            index = std::max(Find(chargers, [&](const VehicleCharger& entry) { return entry.Type() == kind; }), 0);
        }
        if (Holds(chargers, index))
            name = chargers[index]->Name();
    } else {
        // Unlike the engine's index, this one becomes -1 when the name is missing, so the slot
        // reads as empty but remembers its choice.
        index = FindNamed(chargers, name, index);
    }
    return index;
}

VehicleCharger* BehaviourModule::ChargerSlot::Charger() {
    // Also covers internal errors, for which Index() gives -1, so the settings are not touched
    // then.
    if (Index() < 0)
        return nullptr;
    const auto& chargers = Toolkit::Settings()->Chargers();
    if (Holds(chargers, index))
        return chargers[index].get();
    // Reached, for example, with an empty catalogue and no name, where Index() answers 0.
    index = -1;
    return nullptr;
}

void BehaviourModule::ChargerSlot::SetIndex(int value) {
    if (Toolkit::HasInternalErrors())
        return;
    const auto& chargers = Toolkit::Settings()->Chargers();
    // An index out of range or of the wrong kind throws before anything is written, so the slot
    // keeps its earlier choice.
    if (host::At(chargers, value)->Type() != KindOf(holdsTurbocharger))
        throw std::invalid_argument(holdsTurbocharger ? "Cannot assign a non-turbocharger index"
                                                      : "Cannot assign a non-supercharger index");

    // The choice weighs even while the aspiration leaves this slot out: fitting it later adds nothing more.
    index = value;
    name = chargers[value]->Name();
    weight = WeightOf(*chargers[value]);
}

void BehaviourModule::ChargerSlot::RefreshWeight() {
    // The last known weight stays when no charger can be resolved.
    if (const VehicleCharger* charger = Charger())
        weight = WeightOf(*charger);
}

float BehaviourModule::ChargerSlot::WeightOf(const VehicleCharger& charger) {
    return charger.IsStock() ? 0 : charger.MassDifference();
}

} // namespace Trevant::Core
