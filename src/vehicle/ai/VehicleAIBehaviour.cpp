/*
 * Ties a driver to an entry of the settings' AI layers, and decides whether the driver may run.
 * The tie is held twice, as index and name, and AILayerName reconciles the two; AILayerIndex and
 * AILayer go through it, so reading can change both fields. Restart marks the driver awake only
 * once its vehicle and the settings have passed their checks.
 */
#include "vehicle/ai/VehicleAIBehaviour.h"

#include "vehicle/ai/VehicleAILayer.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"

#include "host/assets/Fields.h"
#include "host/system/Errors.h"
#include "host/system/Unicode.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant::AI {

std::shared_ptr<VehicleAILayer> VehicleAIBehaviour::AILayer() {
    return host::At(Settings()->AILayers(), AILayerIndex());
}

int VehicleAIBehaviour::AILayerIndex() {
    // The name is asked for first because that call may correct aiLayerIndex, which is read only
    // afterwards.
    return AILayerName().empty() ? 0 : aiLayerIndex;
}

const std::string& VehicleAIBehaviour::AILayerName() {
    const auto& layers = Settings()->AILayers();
    if (layers.empty())
        return aiLayerName;

    const int lastIndex = static_cast<int>(layers.size()) - 1;
    if (aiLayerName.empty() || aiLayerIndex < 0 || aiLayerIndex > lastIndex) {
        // With three layers, an index of -1 becomes 0 and one of 7 becomes 2; the name is then
        // taken from that entry.
        aiLayerIndex = std::clamp(aiLayerIndex, 0, lastIndex);
    } else if (layers[aiLayerIndex]->Name() != aiLayerName) {
        // The entry at the index bears another name, so the list was reordered or edited. If A, B
        // became B, A, a driver on B goes from index 1 to 0; if the name is gone, the index stays
        // and the driver takes on the layer now there.
        const auto moved = std::ranges::find(layers, aiLayerName, &VehicleAILayer::Name);
        if (moved != layers.end())
            aiLayerIndex = static_cast<int>(moved - layers.begin());
        else
            ToolkitDebug::Log(fmt::format("{}: An AI layer named \"{}\" has been removed or changed, therefore the a "
                                          "new AI layer called \"{}\" has been assigned.",
                                          Name(), aiLayerName, layers[aiLayerIndex]->Name()),
                              Owner());
    }
    aiLayerName = layers[aiLayerIndex]->Name();
    return aiLayerName;
}

void VehicleAIBehaviour::SetAILayerName(std::string_view value) {
    if (host::IsBlank(value)) {
        ToolkitDebug::Error("Cannot set AI Layer to a null or an empty value.");
        return;
    }
    // An unknown name gives -1, which the next read of the layer clamps to 0, replacing the name
    // stored here with the first layer's.
    aiLayerIndex = VehicleAILayer::GetLayerIndexFromName(value);
    aiLayerName = value;
    if (aiLayerIndex < 0)
        ToolkitDebug::Warning("AI Layer has been set to default");
}

std::vector<std::string> VehicleAIBehaviour::Warnings() {
    if (!Base())
        return {"No Vehicle component found attached to this GameObject."};
    if (Base()->IsTrailer())
        return {"An AI behaviour cannot be attached to any Trailer instances."};
    return {};
}

bool VehicleAIBehaviour::Restart() {
    // Cleared first, so that both early returns leave the driver asleep.
    SetAwaken(false);
    if (!Base() || !Base()->IsActiveAndEnabled())
        return false;
    if (Settings()->Problems().DisableToolkitBehaviourOnProblems(SettingsEditorFoldout::AI, *this))
        return false;
    SetAwaken(true);
    return true;
}

void VehicleAIBehaviour::OnDestroy() {
    if (Base())
        Base()->RefreshAIBehaviours();
}

void VehicleAIBehaviour::Describe(host::Fields& fields) {
    fields("updateType", updateType);
    fields("updateMethod", updateMethod);
    fields("aiLayerIndex", aiLayerIndex);
    fields("aiLayerName", aiLayerName);
}

} // namespace Trevant::AI
