#include "vehicle/core/settings/SettingsProblemsSheet.h"

#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"

#include "inputs/Input.h"
#include "inputs/InputsManager.h"

#include "utilities/Hash.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant {

namespace {

using ::Utilities::Inputs::InputsManager;

bool HasBinding(const ::Utilities::Inputs::InputAxis& axis) {
    using ::Utilities::Inputs::GamepadBinding;
    return axis.Positive() != host::Key::None || axis.Negative() != host::Key::None ||
           axis.GamepadPositive() != GamepadBinding::None || axis.GamepadNegative() != GamepadBinding::None;
}

bool IsInputBound(const std::string& name) {
    if (!InputsManager::DataAssetExists()) {
        ToolkitDebug::Error("The Inputs Manager data asset has been removed or doesn't exist.");
        return false;
    }
    try {
        const auto input = InputsManager::GetInput(name);
        return input && (HasBinding(*input->Main()) || HasBinding(*input->Alt()));
    } catch (const std::exception& exception) {
        ToolkitDebug::Error(exception);
        return false;
    }
}

} // namespace

bool SettingsProblemsSheet::HasGeneralProblems() const {
    if (!IsSheetValid())
        return false;
    return !IsInputBound(settings->engineStartSwitchInput) || settings->vehiclesLayer == 0 ||
           settings->vehicleWheelsLayer == 0 || settings->vehicleWheelsLayer == settings->vehiclesLayer;
}

bool SettingsProblemsSheet::HasPlayerInputsProblems() const {
    const ToolkitSettings* held = ToolkitSettings::Instance().Get();
    if (!held)
        return false;

    std::string_view names[] = {held->steerInput,
                                held->fuelInput,
                                held->brakeInput,
                                held->clutchInput,
                                held->handbrakeInput,
                                held->gearShiftUpButtonInput,
                                held->gearShiftDownButtonInput,
                                held->engineStartSwitchInput,
                                held->NOSButtonInput,
                                held->launchControlSwitchInput,
                                held->resetButtonInput,
                                held->changeCameraButtonInput,
                                held->forwardCameraViewInput,
                                held->sidewaysCameraViewInput,
                                held->lightSwitchInput,
                                held->highBeamLightSwitchInput,
                                held->interiorLightSwitchInput,
                                held->sideSignalLeftLightSwitchInput,
                                held->sideSignalRightLightSwitchInput,
                                held->hazardLightsSwitchInput,
                                held->trailerLinkSwitchInput};
    std::ranges::sort(names);
    return std::ranges::adjacent_find(names) != std::end(names);
}

bool SettingsProblemsSheet::HasVFXProblems() const {
    if (!IsSheetValid())
        return false;
    if (settings->useParticleSystems && settings->exhaustFlame) {
        const bool usesMaterial = settings->NOSFlameOverrideMode == VFXOverrideMode::Material;
        if (usesMaterial ? !settings->NOSFlameMaterial : !settings->NOSFlame)
            return true;
    }
    return settings->useAIPathVisualizer && !settings->pathVisualizerMaterial;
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
    if (!SettingsHaveProblems(foldout))
        return false;

    for (const auto& component : behaviour.GetComponentsInChildren<ToolkitBehaviour>())
        if (component) // an earlier one may have destroyed it on being disabled
            component->SetEnabled(false);
    ToolkitDebug::Error(fmt::format("The {0}'s Trevant behaviour has been disabled! We have had some errors that need "
                                    "to be fixed in order for the Trevant behaviours to work properly. Please check "
                                    "the Settings Panel's {1} foldout for more information.",
                                    behaviour.Name(), host::EnumName(foldout)));
    return true;
}

int SettingsProblemsSheet::GetHashCode() const {
    return Utility::CombineHashes(settings.Target());
}

} // namespace Trevant
