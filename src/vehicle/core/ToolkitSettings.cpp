/*
 * Loads the one settings asset, keeps it in shared state, and answers package-wide questions from
 * it. Loading tries the current resource path first and the former one second, and the static
 * queries then read whichever asset is held. The host's enable and disable callbacks bring the
 * asset into that shared state and take it out again. Null catalogue entries are refused once the
 * fields are loaded, and a file's values are checked after it has been read.
 */
#include "vehicle/core/ToolkitSettings.h"

#include "vehicle/ai/VehicleAILayer.h"
#include "vehicle/camera/VehicleCamera.h"
#include "vehicle/catalogue/VehicleCharger.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/core/settings/SettingsChecks.h"

#include "inputs/InputsManager.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"
#include "host/system/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Trevant {

namespace {

/// Brings an editor's project up to date, in which the asset still lies at its former place.
void MoveAssetFileFromOldPath() {
    // The old path gives Assets/Resources/ScriptableObjects/TrevantSettings_Data.asset.
    const std::string source = fmt::format("Assets/Resources/{}.asset", ToolkitSettings::AssetOldPath);
    const std::string destination =
        fmt::format("Assets/Dranth Studio/Trevant/Resources/{}.asset", ToolkitSettings::AssetPath);
    // A rename does not create missing folders, so the destination's parent has to exist first.
    std::filesystem::create_directories(std::filesystem::path(destination).parent_path());
    if (std::filesystem::exists(source)) {
        std::filesystem::rename(source, destination);
        std::filesystem::rename(source + ".meta", destination + ".meta");
    }
}

// Answers false while no settings are held, and does not load them.
bool UsingPipeline(Utility::RenderPipeline pipeline) {
    return ToolkitSettings::Instance() && ToolkitSettings::Instance()->RenderPipeline() == pipeline;
}

template <class Entry>
void RequireEntries(std::string_view field, const ToolkitSettings::Catalogue<Entry>& catalogue) {
    // A default-made pointer equals the first null entry. With the second of three engines
    // missing, the message begins with engines[1].
    if (const auto gap = std::ranges::find(catalogue, std::shared_ptr<Entry>()); gap != catalogue.end())
        throw host::FormatError(fmt::format("{}[{}]: an entry cannot be null", field, gap - catalogue.begin()));
}

} // namespace

host::Ref<ToolkitSettings> ToolkitSettings::LoadData(bool forceReload) {
    if (!forceReload && Instance())
        return Instance();

    ::Utilities::Inputs::InputsManager::ForceDataChange();
    ::Utilities::Inputs::InputsManager::LoadData();

    // The held reference is overwritten even when nothing is found, so a forced reload that fails
    // at both paths leaves no settings held.
    Shared().settings = LoadData(AssetPath);
    if (!Instance()) {
        Shared().settings = LoadData(AssetOldPath);
        if (Instance() && host::Application::IsInsideEditor())
            MoveAssetFileFromOldPath();
    }
    return Instance();
}

host::Ref<ToolkitSettings> ToolkitSettings::LoadData(std::string_view path) {
    return host::Resources::Load<ToolkitSettings>(path);
}

bool ToolkitSettings::HasInternalErrors() {
    const ToolkitSettings* settings = Instance().Get();
    // Unlike the Using queries, this one loads on demand, and a load that yields nothing counts as
    // an error itself.
    if (!settings) [[unlikely]]
        settings = LoadData().Get();
    return !settings || settings->hasInternalErrors;
}

void ToolkitSettings::RefreshInternalErrors() {
    // Reads the members and not the getters: AILayers() and its like call this method when their
    // list is empty, and would recurse without end.
    if (ToolkitSettings* held = LoadData(true).Get())
        held->hasInternalErrors = held->aiLayers.empty() || held->cameras.empty() || held->engines.empty() ||
                                  held->tireCompounds.empty() || held->grounds.empty();
}

void ToolkitSettings::OnEnable() {
    // On the first load this runs inside LoadData, and finds the asset in the resources' cache.
    LoadData();
}

void ToolkitSettings::OnDisable() {
    // Another instance being disabled must not drop the one in use.
    if (Instance() == this)
        Shared().settings = {};
}

bool ToolkitSettings::UsingWheelColliderPhysics() {
    return Instance() && Instance()->physics == PhysicsType::WheelCollider;
}

bool ToolkitSettings::UsingStandardRenderPipeline() {
    return UsingPipeline(Utility::RenderPipeline::Standard);
}

bool ToolkitSettings::UsingUniversal() {
    return UsingPipeline(Utility::RenderPipeline::Universal);
}

bool ToolkitSettings::UsingHighDefinition() {
    return UsingPipeline(Utility::RenderPipeline::HighDefinition);
}

bool ToolkitSettings::UsingCustomRenderPipeline() {
    return UsingPipeline(Utility::RenderPipeline::Custom);
}

void ToolkitSettings::SetPhysics(PhysicsType value) {
    if (value == PhysicsType::WheelCollider)
        physics = value;
}

Utility::RenderPipeline ToolkitSettings::RenderPipeline() {
    // Unknown also marks a pipeline not asked for yet, so the lookup is repeated on each read
    // until it names one, which is then kept.
    if (renderPipeline == Utility::RenderPipeline::Unknown)
        renderPipeline = Utility::GetCurrentRenderPipeline();
    return renderPipeline;
}

const ToolkitSettings::ProblemsSheet& ToolkitSettings::Problems() {
    // An invalid sheet is replaced by one made for this object. The returned reference is to the
    // member and lives no longer than the settings.
    if (!problems.IsSheetValid())
        problems = ProblemsSheet(this);
    return problems;
}

// The render pipeline and the problems sheet are left out, because both are worked out again on
// first read.
void ToolkitSettings::Describe(host::Fields& fields) {
    GeneralOptions::Describe(fields);
    AIOptions::Describe(fields);
    BehaviourOptions::Describe(fields);
    DamageOptions::Describe(fields);
    PlayerInputOptions::Describe(fields);
    SoundOptions::Describe(fields);
    VisualOptions::Describe(fields);
    EditorOptions::Describe(fields);
    fields("aiLayers", aiLayers);
    fields("aiChasePlayerLayers", aiChasePlayerLayers);
    fields("aiChaseLayerPairs", aiChaseLayerPairs);
    fields("cameras", cameras);
    fields("engines", engines);
    fields("chargers", chargers);
    fields("tireCompounds", tireCompounds);
    fields("grounds", grounds);
    fields("hasInternalErrors", hasInternalErrors);
    fields("physics", physics);
}

// Grounds are held by value and cannot be null, so they need no check. Code that walks the other
// catalogues relies on this, as the engine edits do when they call each charger without a test.
void ToolkitSettings::OnFieldsLoaded() {
    RequireEntries("aiLayers", aiLayers);
    RequireEntries("cameras", cameras);
    RequireEntries("engines", engines);
    RequireEntries("chargers", chargers);
    RequireEntries("tireCompounds", tireCompounds);
}

void ToolkitSettings::Read(std::string_view contents, std::string_view source) {
    DataAsset::Read(contents, source);
    // A file is held to what the game can run with. Values written in code answer to the options' own rules, and to
    // the problem checks that stop a vehicle.
    CheckSettings(*this);
}

} // namespace Trevant
