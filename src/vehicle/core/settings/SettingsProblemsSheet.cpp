/*
 * Checks three sections of the settings for values that keep vehicle components from working, and
 * switches components off when a check fails. `DescribeProblem` judges a settings object alone and
 * returns the text of the first broken rule, or an empty string; the yes-or-no checks are built on
 * it, and the general one adds a lookup in the input map. `DisableToolkitBehaviourOnProblems` runs
 * the yes-or-no check first and then asks for the text again to log it. The general and effects
 * sections are read from the bound asset, the player inputs from the held settings.
 */
#include "vehicle/core/settings/SettingsProblemsSheet.h"

#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"

#include "inputs/Input.h"
#include "inputs/InputsManager.h"

#include "utilities/Hash.h"

#include <fmt/format.h>

namespace Trevant {

namespace {

using ::Utilities::Inputs::InputsManager;

// One binding is enough, in either direction and on either keyboard or gamepad.
bool HasBinding(const ::Utilities::Inputs::InputAxis& axis) {
    using ::Utilities::Inputs::GamepadBinding;
    return axis.Positive() != host::Key::None || axis.Negative() != host::Key::None ||
           axis.GamepadPositive() != GamepadBinding::None || axis.GamepadNegative() != GamepadBinding::None;
}

// Logs the cause when the map is missing or the lookup throws, but returns false silently when the
// input is found without a binding or not found.
bool IsInputBound(const std::string& name) {
    if (!InputsManager::DataAssetExists()) {
        ToolkitDebug::Error("The Inputs Manager data asset has been removed or doesn't exist.");
        return false;
    }
    // An exception from the lookup ends here as "not bound", which keeps the checks from throwing.
    try {
        const auto input = InputsManager::GetInput(name);
        // The pointer is tested before its axes are read; a binding on the main or the alternative
        // axis suffices.
        return input && (HasBinding(*input->Main()) || HasBinding(*input->Alt()));
    } catch (const std::exception& exception) {
        ToolkitDebug::Error(exception);
        return false;
    }
}

} // namespace

// The rules of each section are those that `DescribeProblem` words; the input map's rule is the one it leaves out.
bool SettingsProblemsSheet::HasGeneralProblems() const {
    // Must come first, as the checks below dereference the bound asset. An unbound sheet reports
    // no problem.
    if (!IsSheetValid())
        return false;
    // The input map is asked first, so its errors reach the log even when a layer is wrong too.
    return !IsInputBound(settings->engineStartSwitchInput) ||
           !DescribeProblem(SettingsEditorFoldout::General, *settings).empty();
}

bool SettingsProblemsSheet::HasPlayerInputsProblems() const {
    const ToolkitSettings* held = ToolkitSettings::Instance().Get();
    return held && !DescribeProblem(SettingsEditorFoldout::PlayerInputs, *held).empty();
}

bool SettingsProblemsSheet::HasVFXProblems() const {
    return IsSheetValid() && !DescribeProblem(SettingsEditorFoldout::VFX, *settings).empty();
}

// The pairs hold views into `held`, so they must not outlive it or a change to its strings. Keep
// the array's size equal to the number of entries: a larger array still compiles but ends in pairs
// of empty names.
std::array<std::pair<std::string_view, std::string_view>, 21>
SettingsProblemsSheet::PlayerInputNames(const ToolkitSettings& held) {
    return {{{"steerInput", held.steerInput},
             {"fuelInput", held.fuelInput},
             {"brakeInput", held.brakeInput},
             {"clutchInput", held.clutchInput},
             {"handbrakeInput", held.handbrakeInput},
             {"gearShiftUpButtonInput", held.gearShiftUpButtonInput},
             {"gearShiftDownButtonInput", held.gearShiftDownButtonInput},
             {"engineStartSwitchInput", held.engineStartSwitchInput},
             {"NOSButtonInput", held.NOSButtonInput},
             {"launchControlSwitchInput", held.launchControlSwitchInput},
             {"resetButtonInput", held.resetButtonInput},
             {"changeCameraButtonInput", held.changeCameraButtonInput},
             {"forwardCameraViewInput", held.forwardCameraViewInput},
             {"sidewaysCameraViewInput", held.sidewaysCameraViewInput},
             {"lightSwitchInput", held.lightSwitchInput},
             {"highBeamLightSwitchInput", held.highBeamLightSwitchInput},
             {"interiorLightSwitchInput", held.interiorLightSwitchInput},
             {"sideSignalLeftLightSwitchInput", held.sideSignalLeftLightSwitchInput},
             {"sideSignalRightLightSwitchInput", held.sideSignalRightLightSwitchInput},
             {"hazardLightsSwitchInput", held.hazardLightsSwitchInput},
             {"trailerLinkSwitchInput", held.trailerLinkSwitchInput}}};
}

// Stops at the first broken rule, so a section with two problems shows the second only after the
// first is cleared.
std::string SettingsProblemsSheet::DescribeProblem(SettingsEditorFoldout foldout, const ToolkitSettings& held) {
    switch (foldout) {
    case SettingsEditorFoldout::General:
        if (held.vehiclesLayer == 0)
            return "\"vehiclesLayer\" must not be 0";
        // With both layers set to 8, the first rule passes and this one fails.
        if (held.vehicleWheelsLayer == 0 || held.vehicleWheelsLayer == held.vehiclesLayer)
            return "\"vehicleWheelsLayer\" must be neither 0 nor \"vehiclesLayer\"";
        return {};
    case SettingsEditorFoldout::PlayerInputs: {
        const auto names = PlayerInputNames(held);
        // Compares each name with those before it, so each pair is met once. If `steerInput` and
        // `fuelInput` hold the same name, the text blames `fuelInput` and mentions `steerInput`.
        // Two empty names clash as well.
        for (auto one = names.begin(); one != names.end(); ++one)
            for (auto other = names.begin(); other != one; ++other)
                if (one->second == other->second)
                    return fmt::format("\"{}\" must name another input than \"{}\"", one->first, other->first);
        return {};
    }
    case SettingsEditorFoldout::VFX:
        // The nitrous flame is checked only when particle systems are on and an exhaust flame is
        // set. The mode then decides which one of the two fields is required.
        if (held.useParticleSystems && held.exhaustFlame) {
            if (held.NOSFlameOverrideMode == VFXOverrideMode::Material && !held.NOSFlameMaterial)
                return "\"NOSFlameMaterial\" must name a material, as \"NOSFlameOverrideMode\" is Material";
            if (held.NOSFlameOverrideMode != VFXOverrideMode::Material && !held.NOSFlame)
                return "\"NOSFlame\" must name a template, as \"exhaustFlame\" does";
        }
        // Stands outside the particle check, so the material is needed even with particle systems
        // off.
        if (held.useAIPathVisualizer && !held.pathVisualizerMaterial)
            return "\"pathVisualizerMaterial\" must name a material, as \"useAIPathVisualizer\" is on";
        return {};
    default:
        return {};
    }
}

bool SettingsProblemsSheet::SettingsHaveProblems(SettingsEditorFoldout foldout) const {
    switch (foldout) {
    case SettingsEditorFoldout::General:
        return HasGeneralProblems();
    case SettingsEditorFoldout::PlayerInputs:
        return HasPlayerInputsProblems();
    case SettingsEditorFoldout::VFX:
        return HasVFXProblems();
    default:
        return false;
    }
}

bool SettingsProblemsSheet::DisableToolkitBehaviourOnProblems(SettingsEditorFoldout foldout,
                                                              ToolkitBehaviour& behaviour) const {
    // This call may already log errors of its own from the input map lookup.
    if (!SettingsHaveProblems(foldout))
        return false;

    // The section is a panel of an editor that the game has not; say first what to change in which file. The input
    // names are those of the held settings, as their check reads, whichever asset the sheet is bound to.
    const ToolkitSettings* checked =
        foldout == SettingsEditorFoldout::PlayerInputs ? ToolkitSettings::Instance().Get() : settings.Get();
    // Stays empty when the settings alone show nothing wrong, which the branches below rely on.
    const std::string problem = checked ? DescribeProblem(foldout, *checked) : std::string();
    // An empty text means that the general section failed on the input map, as the other sections
    // fail only on what `DescribeProblem` words. What remains is to tell a missing map from an
    // engine start input without a binding. If a layer is wrong as well, only the layer is named
    // here.
    if (!problem.empty())
        ToolkitDebug::Error(fmt::format("{}.json: {}", ToolkitSettings::AssetPath, problem));
    else if (!InputsManager::DataAssetExists())
        ToolkitDebug::Error(fmt::format("{}.bytes: the input map is missing", InputsManager::DataAssetPath));
    else
        ToolkitDebug::Error(fmt::format("{}.json: \"engineStartSwitchInput\" must name an input of {}.bytes that has a "
                                        "key or a button",
                                        ToolkitSettings::AssetPath, InputsManager::DataAssetPath));
    for (const auto& component : behaviour.GetComponentsInChildren<ToolkitBehaviour>())
        if (component) // an earlier one may have destroyed it on being disabled
            component->SetEnabled(false);
    ToolkitDebug::Error(fmt::format("The {0}'s Trevant behaviour has been disabled! We have had some errors that need "
                                    "to be fixed in order for the Trevant behaviours to work properly. Please check "
                                    "the Settings Panel's {1} foldout for more information.",
                                    behaviour.Name(), host::EnumName(foldout)));
    return true;
}

// Uses the one field that the defaulted `operator==` compares. A field added to the class would
// join the comparison by itself, but not this hash.
int SettingsProblemsSheet::GetHashCode() const {
    return Utility::CombineHashes(settings.Target());
}

} // namespace Trevant
