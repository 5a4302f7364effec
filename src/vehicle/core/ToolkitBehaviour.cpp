/*
 * Gives the package's components a shared game controller object and fills the listener slot.
 */
#include "vehicle/core/ToolkitBehaviour.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitInfo.h"

#include "host/audio/AudioListener.h"
#include "host/scene/Scene.h"

namespace Trevant {

bool ToolkitBehaviour::IsSetupDone() {
    return Internal::ToolkitInfo::IsSetupDone();
}

host::Ref<host::SceneObject> ToolkitBehaviour::GetOrCreateGameController() {
    // Comes before the settings are read, since this check may load them and the next line
    // dereferences them.
    if (HasInternalErrors())
        return {};

    const std::string& tag = Settings()->gameControllerTag;
    const std::string name = "_" + tag;
    // For a tag "Game" this looks for "_Game" first, then for an object tagged "Game".
    host::Ref<host::SceneObject> controller = host::Scene::Find(name);
    if (!controller)
        controller = host::Scene::FindWithTag(tag);
    if (!controller)
        controller = host::SceneObject::Create(name);
    // Also tags an object found by its name alone.
    controller->SetTag(tag);
    return controller;
}

void ToolkitBehaviour::OnCreate() {
    // The search is skipped while a listener is held.
    if (!Listener())
        Shared().listener = host::Scene::FindComponent<host::AudioListener>();
}

} // namespace Trevant
