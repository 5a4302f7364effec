#include "content/scenes/Scenes.h"

#include "content/ModelledResources.h"
#include "content/scenes/CitySamples.h"
#include "content/scenes/CityScene.h"
#include "content/scenes/ProvingGround.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitPreBuild.h"

#include "host/scene/Layers.h"
#include "host/system/Application.h"

#include <vector>

namespace content {

std::span<const Scene> Scenes() {
    static const std::vector<Scene> scenes = {
        {"city", BuildCityScene}, {"proving-ground", BuildProvingGround}, {"city-sample", BuildCitySample},
        {"walker", BuildWalker},  {"touch-walker", BuildTouchWalker},
    };
    return scenes;
}

void Prepare() {
    RegisterResources();
    Trevant::Internal::ToolkitPreBuild::OnLoad();
    if (const auto settings = Trevant::Toolkit::Settings()) {
        host::Layers::SetName(settings->vehiclesLayer, "Vehicles");
        host::Layers::SetName(settings->vehicleWheelsLayer, "Wheels");
        settings->useMobileInputs = host::Application::IsMobile();
    }
}

} // namespace content
