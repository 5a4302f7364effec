#pragma once

#include "vehicle/core/settings/SettingsEditorFoldout.h"

#include "host/scene/Ref.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Trevant {

class ToolkitBehaviour;
class ToolkitSettings;

/// The checks that a component runs on the settings before it restarts. A value bound to one settings asset, known
/// to its users as `ToolkitSettings::ProblemsSheet`. The checks never throw.
class SettingsProblemsSheet {
public:
    SettingsProblemsSheet() = default;
    explicit SettingsProblemsSheet(host::Ref<ToolkitSettings> settings) : settings(settings) {}

    bool IsSheetValid() const { return static_cast<bool>(settings); }

    bool HasProblems() const { return HasGeneralProblems() || HasPlayerInputsProblems() || HasVFXProblems(); }
    bool HasGeneralProblems() const;
    /// Looks at the held settings, whichever asset the sheet is bound to.
    bool HasPlayerInputsProblems() const;
    bool HasVFXProblems() const;

    // Nothing in these sections can stop a component.
    bool HasAIProblems() const { return false; }
    bool HasBehaviourProblems() const { return false; }
    bool HasDamageProblems() const { return false; }
    bool HasCamerasProblems() const { return false; }
    bool HasEnginesProblems() const { return false; }
    bool HasChargersProblems() const { return false; }
    bool HasGroundsProblems() const { return false; }
    bool HasSFXProblems() const { return false; }

    bool SettingsHaveProblems(SettingsEditorFoldout foldout) const;

    /// When the section has a problem, disables the package's components on and under the behaviour's object, logs
    /// why, and returns true: the caller must then stop its restart.
    bool DisableToolkitBehaviourOnProblems(SettingsEditorFoldout foldout, ToolkitBehaviour& behaviour) const;

    /// The stored field of each player input and the name that it holds, in the order in which they are checked.
    static std::array<std::pair<std::string_view, std::string_view>, 21> PlayerInputNames(const ToolkitSettings& held);

    /// What a file must change to clear a section's problem, as "\"vehiclesLayer\" must be ..."; empty when the
    /// section has none that the settings alone can show. Leaves out the input map, which has its own messages.
    static std::string DescribeProblem(SettingsEditorFoldout foldout, const ToolkitSettings& held);

    bool operator==(const SettingsProblemsSheet&) const = default;
    int GetHashCode() const;

private:
    host::Ref<ToolkitSettings> settings;
};

} // namespace Trevant
