/*
 * Hands out the slots of one shared record by reference, so a caller that keeps the reference sees
 * later changes to the slot, which may be empty.
 */
#include "vehicle/core/Toolkit.h"

#include "vehicle/core/ToolkitSettings.h"

#include "host/scene/WorldLocal.h"

namespace Trevant {

const host::Ref<ToolkitSettings>& Toolkit::Settings() {
    return Shared().settings;
}

const host::Ref<VehicleManager>& Toolkit::Manager() {
    return Shared().manager;
}

const host::Ref<UI::VehicleUIController>& Toolkit::UIController() {
    return Shared().uiController;
}

const host::Ref<Core::VehicleFollower>& Toolkit::Follower() {
    return Shared().follower;
}

const host::Ref<host::AudioListener>& Toolkit::Listener() {
    return Shared().listener;
}

bool Toolkit::HasInternalErrors() {
    return ToolkitSettings::HasInternalErrors();
}

Toolkit::SharedObjects& Toolkit::Shared() {
    // `constinit` demands constant initialisation, so the record is usable even from other
    // statics' constructors.
    static constinit host::WorldLocal<SharedObjects> shared;
    return *shared;
}

} // namespace Trevant
