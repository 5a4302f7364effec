#pragma once

#include "vehicle/core/Toolkit.h"

#include "host/scene/Script.h"

namespace Trevant {

/// Base of every scene component of the vehicle package. A component builds its run-time state in a restart of its
/// own, and skips its per-frame and per-step work until that restart has completed.
class ToolkitBehaviour : public host::Script, public Toolkit {
public:
    static bool IsSetupDone();

    /// The scene object that carries the registry and the HUD; none while there are internal errors.
    static host::Ref<host::SceneObject> GetOrCreateGameController();

    /// Whether the last restart completed.
    bool Awaken() const { return awaken; }
    void SetAwaken(bool value) { awaken = value; }

protected:
    /// Remembers the scene's audio listener. Classes that handle their own creation leave this out.
    void OnCreate() override;

private:
    bool awaken = false;
};

} // namespace Trevant
