/*
 * Holds the editor's panel state, display units and marker colours as plain public members with
 * defaults. It has no setters, so nothing clamps a value assigned in code; for loaded settings,
 * `CheckSettings` applies the ranges it has for a few of these fields. `Describe` passes the
 * members on by name, and a member added here needs its own line there to be included.
 */
#pragma once

#include "vehicle/core/settings/SettingsEditorFoldout.h"

#include "utilities/Units.h"

#include "host/math/Color.h"

namespace host {
class Fields;
}

namespace Trevant {

enum class SettingsEditorSFXFoldout { None, Impacts, Gears, Exhaust, NOS, Transmission };
// Repeats the enumerators by hand, so one added to the enum belongs in this list too.
HOST_ENUM(SettingsEditorSFXFoldout, None, Impacts, Gears, Exhaust, NOS, Transmission)

enum class EditorSpringTargetMeasurement { Percentage, Length };
HOST_ENUM(EditorSpringTargetMeasurement, Percentage, Length)

/// The Editor section of `ToolkitSettings`: the state of the settings panel, and the look of the components' markers.
struct EditorOptions {
    using SettingsEditorFoldout = Trevant::SettingsEditorFoldout;
    using SettingsEditorSFXFoldout = Trevant::SettingsEditorSFXFoldout;
    using EditorSpringTargetMeasurement = Trevant::EditorSpringTargetMeasurement;

    SettingsEditorFoldout settingsFoldout = SettingsEditorFoldout::None;
    SettingsEditorSFXFoldout soundEffectsFoldout = SettingsEditorSFXFoldout::None;
    bool autoCheckForUpdates = true; // stored only
    Utility::UnitType editorValuesUnit = Utility::UnitType::Metric;
    Utility::UnitType editorTorqueUnit = Utility::UnitType::Metric;
    Utility::UnitType editorPowerUnit = Utility::UnitType::Metric;
    // `Percentage` is the enum's first value, so a value-initialised measurement differs from this
    // default.
    EditorSpringTargetMeasurement springTargetMeasurement = EditorSpringTargetMeasurement::Length;
    float exhaustSimulationFPS = 60; // stored only
    bool previewSuspensionAdjustmentsAtEditMode = true;
    bool useHideFlags = true; // objects made at run time stay out of an editor's hierarchy
    // Loaded settings may hold 0 to 100 here.
    float gizmosSize = 1;     // factor of every marker's size

    // In the colours below the fourth component, alpha, is 1, except for the zones, which have
    // 0.5.
    host::Color COMGizmoColor{1, 1, 1, 1};
    host::Color engineGizmoColor{0.5f, 0, 1, 1};
    host::Color exhaustGizmoColor{1, 0.5f, 0, 1};
    host::Color wheelMarkGizmoColor{1, 0, 1, 1};
    host::Color headlightGizmoColor{1, 1, 1, 1};
    host::Color sideSignalLightGizmoColor{1, 0.92156863f, 0.015686275f, 1};
    host::Color interiorLightGizmoColor{0.5f, 0.5f, 0.5f, 1};
    host::Color rearLightGizmoColor{1, 0, 0, 1};
    host::Color jointsGizmoColor{0, 1, 0, 1};
    host::Color driverIKGizmoColor{0, 0, 1, 1};
    host::Color audioReverbZoneGizmoColor{1, 0.5f, 0, 0.5f};
    host::Color darknessWeatherZoneGizmoColor{0.5f, 0, 1, 0.5f};
    host::Color fogWeatherZoneGizmoColor{0.5f, 0.5f, 0.5f, 0.5f};
    host::Color wheelsDamageZoneGizmoColor{1, 0, 1, 0.5f};
    host::Color damageRepairZoneGizmoColor{0, 1, 0.5f, 0.5f};
    host::Color AIPathBezierColor{0, 1, 1, 1};
    host::Color AIPathBezierSelectedColor{1, 0.92156863f, 0.015686275f, 1};
    host::Color AIPathAnchorGizmoColor{0, 0, 1, 1};
    host::Color AIPathBezierStartAnchorColor{0, 1, 0, 1};
    host::Color AIPathControlsGizmoColor{0.5f, 0.5f, 0.5f, 1};
    host::Color AIBrakeZoneGizmoColor{1, 0, 0, 0.5f};
    host::Color AIHandbrakeZoneGizmoColor{0, 1, 0, 0.5f};
    host::Color AINOSZoneGizmoColor{0, 0.5f, 1, 0.5f};
    host::Color AIObstaclesSensorGizmoColor{0, 1, 0, 1};
    host::Color AIObstaclesSensorActiveGizmoColor{1, 0, 0, 1};

    void Describe(host::Fields& fields);
};

} // namespace Trevant
