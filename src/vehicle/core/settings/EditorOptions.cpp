/*
 * Passes the editor panel's state and the marker settings to the host's field visitor, pairing
 * each member with a string name. Lookups by name, such as the range table in SettingsChecks.cpp,
 * go by those strings and not by the C++ identifiers. Renaming a member in C++ alone therefore
 * leaves them working, while changing its string means changing the table as well.
 */
#include "vehicle/core/settings/EditorOptions.h"

#include "host/assets/Fields.h"

namespace Trevant {

void EditorOptions::Describe(host::Fields& fields) {
    fields("settingsFoldout", settingsFoldout);
    fields("soundEffectsFoldout", soundEffectsFoldout);
    fields("autoCheckForUpdates", autoCheckForUpdates);
    fields("editorValuesUnit", editorValuesUnit);
    fields("editorTorqueUnit", editorTorqueUnit);
    fields("editorPowerUnit", editorPowerUnit);
    fields("springTargetMeasurement", springTargetMeasurement);
    // The range table in SettingsChecks.cpp holds this to 1 to 1000, so a loaded 0 is refused.
    fields("exhaustSimulationFPS", exhaustSimulationFPS);
    fields("previewSuspensionAdjustmentsAtEditMode", previewSuspensionAdjustmentsAtEditMode);
    fields("useHideFlags", useHideFlags);
    // The same table allows 0 to 100 here, so 0 is accepted; the colours below have no entry of
    // their own there.
    fields("gizmosSize", gizmosSize);
    fields("COMGizmoColor", COMGizmoColor);
    fields("engineGizmoColor", engineGizmoColor);
    fields("exhaustGizmoColor", exhaustGizmoColor);
    fields("wheelMarkGizmoColor", wheelMarkGizmoColor);
    fields("headlightGizmoColor", headlightGizmoColor);
    fields("sideSignalLightGizmoColor", sideSignalLightGizmoColor);
    fields("interiorLightGizmoColor", interiorLightGizmoColor);
    fields("rearLightGizmoColor", rearLightGizmoColor);
    fields("jointsGizmoColor", jointsGizmoColor);
    fields("driverIKGizmoColor", driverIKGizmoColor);
    fields("audioReverbZoneGizmoColor", audioReverbZoneGizmoColor);
    fields("darknessWeatherZoneGizmoColor", darknessWeatherZoneGizmoColor);
    fields("fogWeatherZoneGizmoColor", fogWeatherZoneGizmoColor);
    fields("wheelsDamageZoneGizmoColor", wheelsDamageZoneGizmoColor);
    fields("damageRepairZoneGizmoColor", damageRepairZoneGizmoColor);
    fields("AIPathBezierColor", AIPathBezierColor);
    fields("AIPathBezierSelectedColor", AIPathBezierSelectedColor);
    fields("AIPathAnchorGizmoColor", AIPathAnchorGizmoColor);
    fields("AIPathBezierStartAnchorColor", AIPathBezierStartAnchorColor);
    fields("AIPathControlsGizmoColor", AIPathControlsGizmoColor);
    fields("AIBrakeZoneGizmoColor", AIBrakeZoneGizmoColor);
    fields("AIHandbrakeZoneGizmoColor", AIHandbrakeZoneGizmoColor);
    fields("AINOSZoneGizmoColor", AINOSZoneGizmoColor);
    fields("AIObstaclesSensorGizmoColor", AIObstaclesSensorGizmoColor);
    fields("AIObstaclesSensorActiveGizmoColor", AIObstaclesSensorActiveGizmoColor);
}

} // namespace Trevant
