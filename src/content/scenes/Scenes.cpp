#include "content/scenes/Scenes.h"

#include "content/ModelledResources.h"
#include "content/city/TrafficCars.h"
#include "content/scenes/CitySamples.h"
#include "content/scenes/CityScene.h"
#include "content/scenes/ProvingGround.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitPreBuild.h"

#include "inputs/InputsManager.h"

#include "host/scene/Layers.h"
#include "host/system/Application.h"

#include <fmt/format.h>

#include <vector>

namespace content {

std::span<const Scene> Scenes() {
    static const std::vector<Scene> scenes = {
        {"city", BuildCityScene}, {"proving-ground", BuildProvingGround}, {"city-sample", BuildCitySample},
        {"walker", BuildWalker},  {"touch-walker", BuildTouchWalker},
    };
    return scenes;
}

namespace {

/// Runs the start-up hook, which loads the settings and says whether it met internal errors, and answers whether the
/// settings can be used.
bool LoadSettings() {
    try {
        Trevant::Internal::ToolkitPreBuild::OnLoad();
        return !Trevant::Toolkit::HasInternalErrors();
    } catch (const std::exception& error) {
        // Malformed settings are logged, not thrown, so this is the input map.
        throw std::runtime_error(
            fmt::format("{}.bytes: {}", Utilities::Inputs::InputsManager::DataAssetPath, error.what()));
    }
}

/// Ahead of the settings, which load it too, so that a map that is there and cannot be read is named once, and does not
/// fail every frame of every vehicle.
void LoadInputMap() {
    using Utilities::Inputs::InputsManager;
    const std::string file = fmt::format("{}.bytes", InputsManager::DataAssetPath);
    bool loaded = false;
    try {
        loaded = !InputsManager::DataAssetExists() || InputsManager::LoadData();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
    if (!loaded)
        throw std::runtime_error(
            fmt::format("{}: the game cannot start without the input map, and this holds none that it can read", file));
}

} // namespace

void Prepare() {
    RegisterResources();
    LoadInputMap();
    if (!LoadSettings())
        throw std::runtime_error(
            fmt::format("The game cannot start without the settings, {}.json", Trevant::ToolkitSettings::AssetPath));
    const auto settings = Trevant::Toolkit::Settings();
    host::Layers::SetName(settings->vehiclesLayer, "Vehicles");
    host::Layers::SetName(settings->vehicleWheelsLayer, "Wheels");
    host::Layers::SetName(trafficLayer, "Traffic");
    settings->useMobileInputs = host::Application::IsMobile();
}

} // namespace content
