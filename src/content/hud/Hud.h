#pragma once

#include "host/scene/Ref.h"

namespace host {
class SceneObject;
}

namespace Trevant::UI {
class VehicleUIController;
}

namespace content {

/// Gives the game-controller object the HUD, with a dashboard and a touch layout. Both keep to the lower part of the
/// screen and its sides, but the dashboard gives way to the car's own instruments and to a towed trailer. The layout
/// shows only when the settings ask for touch input.
host::Ref<Trevant::UI::VehicleUIController> AddHud(host::SceneObject& gameController);

} // namespace content
