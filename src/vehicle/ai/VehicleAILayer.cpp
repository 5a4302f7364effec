/*
 * Looks up entries of the settings' AI layers by name or index, and gives new entries their unique
 * names. The lookups share one check for an empty catalogue, and the name lookup is the base of
 * the others. The search for drivers goes through the scene, since a layer keeps no list of its
 * members.
 */
#include "vehicle/ai/VehicleAILayer.h"

#include "vehicle/ai/VehicleAIBehaviour.h"
#include "vehicle/catalogue/UniqueName.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"

#include "host/assets/Fields.h"
#include "host/scene/Scene.h"
#include "host/system/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Trevant::AI {

namespace {

// Missing settings and an empty list count alike: the error is logged, and callers answer with -1
// or null instead of throwing.
bool LayersExist() {
    if (Toolkit::Settings() && !Toolkit::Settings()->AILayers().empty())
        return true;
    ToolkitDebug::Error(
        "We have some internal errors that need to be fixed! Head to the Settings Panel for more information.");
    return false;
}

} // namespace

VehicleAILayer::VehicleAILayer(std::string_view name) {
    SetName(name);
}

std::shared_ptr<VehicleAILayer> VehicleAILayer::CopyOf(const VehicleAILayer& source) {
    // Built from the name, not copied whole, so that the name passes through SetName and is made
    // unique.
    return std::make_shared<VehicleAILayer>(source.name);
}

int VehicleAILayer::GetLayerIndexFromName(std::string_view name) {
    // Comes before the check of the name, so a blank name throws only while the catalogue has
    // layers.
    if (!LayersExist())
        return -1;
    if (host::IsBlank(name))
        throw std::invalid_argument("The argument `name` cannot empty or null.");

    const auto& layers = Settings()->AILayers();
    const auto found = std::ranges::find(layers, name, &VehicleAILayer::Name);
    if (found != layers.end())
        return static_cast<int>(found - layers.begin());
    ToolkitDebug::Warning(fmt::format("We couldn't find an AI layer with the name of \"{}\"", name));
    return -1;
}

std::shared_ptr<VehicleAILayer> VehicleAILayer::GetLayerFromName(std::string_view name) {
    const int index = GetLayerIndexFromName(name);
    // A failed lookup has to stop here, because GetLayerFromIndex throws on -1.
    return index < 0 ? nullptr : GetLayerFromIndex(index);
}

std::shared_ptr<VehicleAILayer> VehicleAILayer::GetLayerFromIndex(int index) {
    if (!LayersExist())
        return nullptr;
    const auto& layers = Settings()->AILayers();
    if (index < 0 || index >= std::ssize(layers))
        throw std::out_of_range("Cannot get layer as `index` is out range");
    return layers[index];
}

std::optional<std::vector<host::Ref<VehicleAIBehaviour>>>
VehicleAILayer::FindVehiclesWithLayer(std::string_view layer) {
    if (GetLayerIndexFromName(layer) < 0)
        return std::nullopt;
    auto behaviours = host::Scene::FindComponents<VehicleAIBehaviour>();
    // AILayerName repairs each driver's stored reference as it is read, so this search can change
    // drivers and write to the log.
    std::erase_if(behaviours, [&](const auto& behaviour) { return behaviour->AILayerName() != layer; });
    return behaviours;
}

void VehicleAILayer::SetName(std::string_view value) {
    name = UniqueName(value, "New Layer", *this, &ToolkitSettings::AILayers);
}

void VehicleAILayer::Describe(host::Fields& fields) {
    fields("name", name);
}

} // namespace Trevant::AI
