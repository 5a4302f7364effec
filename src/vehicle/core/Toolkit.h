#pragma once

#include "host/scene/Ref.h"

namespace host {
class AudioListener;
}

namespace Trevant {

namespace Core {
class VehicleFollower;
}
namespace UI {
class VehicleUIController;
}
class ToolkitSettings;
class VehicleManager;

/// The way to the package's shared objects. Every base class of the package derives from it, so that components,
/// records and assets all write `Settings()->...`. The slots belong to the world, and are emptied when it ends.
class Toolkit {
public:
    /// The held settings, which may be none. Never loads them.
    static const host::Ref<ToolkitSettings>& Settings();
    static const host::Ref<VehicleManager>& Manager();
    static const host::Ref<UI::VehicleUIController>& UIController();
    static const host::Ref<Core::VehicleFollower>& Follower();
    static const host::Ref<host::AudioListener>& Listener();

    /// True while the settings are missing or incomplete, which keeps the package inert. May load them.
    static bool HasInternalErrors();

protected:
    /// Each slot is filled and emptied by the class that it holds.
    struct SharedObjects {
        host::Ref<ToolkitSettings> settings;
        host::Ref<VehicleManager> manager;
        host::Ref<UI::VehicleUIController> uiController;
        host::Ref<Core::VehicleFollower> follower;
        host::Ref<host::AudioListener> listener;
    };

    static SharedObjects& Shared();
};

} // namespace Trevant
