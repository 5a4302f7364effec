// The path's life in the scene, the two forms of its curves, and its zones.

#include "vehicle/ai/VehicleAIPath.h"

#include "vehicle/ai/curves/VehicleAIExtensions.h"
#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"
#include "host/graphics/Camera.h"
#include "host/physics/Physics.h"

namespace Trevant::AI {

namespace Curves = Utilities::VehicleAIExtensions;

namespace {

constexpr float legacyPathWidth = 6; // m

// Being noreturn lets the three overrides that call this end without returning a zone.
[[noreturn]] void RefuseZone() {
    throw std::logic_error("Zones other than AI zones are not implemented on a path");
}

} // namespace

// A path that something else has already restarted keeps its points instead of generating them
// twice.
void VehicleAIPath::OnCreate() {
    if (!Awaken())
        Restart();
}

void VehicleAIPath::OnLateFrame() {
    if (Awaken() && !spacedPoints.empty())
        RefreshPathVisualizer();
}

void VehicleAIPath::Restart() {
    // Sleep and the clearing in Initialize come before the checks, so a restart that stops early
    // leaves a path without points, not one with points of an earlier run.
    SetAwaken(false);
    Initialize();
    if (HasInternalErrors())
        return;
    for (const auto section : {SettingsEditorFoldout::AI, SettingsEditorFoldout::VFX}) {
        if (Settings()->Problems().DisableToolkitBehaviourOnProblems(section, *this))
            return;
    }
    // Counting the curves also converts a path of the older format, which sets loopedPath before
    // it is read below.
    if (CurvesCount() == 0)
        return;

    if (const auto& rig = Follower())
        followerCameras = rig->GetComponentsInChildren<host::Camera>(host::Inactive::Include);
    // The order matters: alignment moves the points that generation made, and the ribbon is drawn
    // along the points as they then lie.
    GenerateSpacedPoints();
    AlignSpacedPointsToGround();
    if (Settings()->useAIPathVisualizer) {
        CreatePathVisualizer();
        DrawPathVisualizer();
    }
    if (loopedPath) {
        const int count = SpacedPointsCount();
        // On a loop of 200 points an offset of 0.25 starts at point 50. An offset of 1 gives 200,
        // one past the last point, which LoopIndex brings back to 0.
        startPointIndex = LoopIndex(host::RoundToInt(Utility::Lerp(0, static_cast<float>(count), startOffset)), count);
    }
    SetAwaken(true);
}

// Clears only what a restart derives; the curves themselves stay.
void VehicleAIPath::Initialize() {
    startPointIndex = 0;
    spacedPoints.clear();
    DropVisualizer();
    followerCameras.clear();
}

const std::vector<Utilities::BezierCurve>& VehicleAIPath::BezierCurves() {
    TryLoadLegacyBezierPath();
    return bezierCurves;
}

void VehicleAIPath::SetBezierCurves(std::vector<BezierCurve> curves) {
    // The curves arrive by value, so a sync can pass this very member: the copy is finished before
    // the member is replaced.
    bezierCurves = std::move(curves);
    // The transform writes into existing elements, so the other form must first have the same
    // length.
    hermiteCurves.resize(bezierCurves.size());
    std::ranges::transform(bezierCurves, hermiteCurves.begin(), Curves::ToHermite);
}

const std::vector<Utilities::HermiteCurve>& VehicleAIPath::HermiteCurves() {
    TryLoadLegacyBezierPath();
    return hermiteCurves;
}

void VehicleAIPath::SetHermiteCurves(std::vector<HermiteCurve> curves) {
    hermiteCurves = std::move(curves);
    bezierCurves.resize(hermiteCurves.size());
    std::ranges::transform(hermiteCurves, bezierCurves.begin(), Curves::ToBezier);
}

void VehicleAIPath::SyncBezierHermiteCurves(CurveType source) {
    // Only the source form has to hold curves, as the other is overwritten. The check matters
    // because syncing from an empty form would wipe the filled one.
    if (source == CurveType::Bezier ? bezierCurves.empty() : hermiteCurves.empty())
        ToolkitDebug::Warning("Cannot sync an invalid path with empty curve arrays", Owner());
    else if (source == CurveType::Bezier)
        SetBezierCurves(bezierCurves);
    else
        SetHermiteCurves(hermiteCurves);
}

void VehicleAIPath::TryLoadLegacyBezierPath() {
    // Runs on each read of the curves, but converts once: afterwards the old path is gone. Curves
    // that already exist win over the old path, which is then left as it is.
    if (!bezier || !bezierCurves.empty())
        return;
    SetBezierCurves(Curves::ToBezierCurves(*bezier, legacyPathWidth));
    // The loop flag must be taken over before the reset below destroys the old path.
    loopedPath = bezier->LoopedPath();
    bezier.reset();
}

void VehicleAIPath::SetUseCardinal(bool value) {
    // Switching this off leaves the curves in the shape that the spline last gave them.
    useCardinal = value;
    KeepCardinal();
}

void VehicleAIPath::SetCardinalScale(float value) {
    cardinalScale = value;
    KeepCardinal();
}

void VehicleAIPath::RefreshCardinal() {
    TryLoadLegacyBezierPath();
    // The spline reshapes the Hermite form, so the sync must start from that form whatever
    // curveType says; starting from Bézier would undo the change.
    Curves::ToCardinalInPlace(hermiteCurves, loopedPath, cardinalScale);
    SyncBezierHermiteCurves(CurveType::Hermite);
}

void VehicleAIPath::KeepCardinal() {
    if (useCardinal)
        RefreshCardinal();
}

host::Ref<VehicleAIZone> VehicleAIPath::AddAIZone(host::Vector3 position, AIZoneType type) {
    const auto zone = VehicleZonesContainer::AddAIZone(position, type);
    const int nearest = ClosestSpacedPointIndex(position);
    // Without spaced points, as before the first generation, the zone stays at the given position
    // and keeps its own speed target.
    if (nearest < 0)
        return zone;

    const Utilities::CurvePoint& point = spacedPoints[nearest].Frame();
    if (type == AIZoneType::Brake) {
        // The bend's speed depends on the strength of gravity, not its direction, so the vector is
        // reduced to its length.
        const float gravity = host::Physics::Gravity().Magnitude();
        zone->SetBrakeSpeedTarget(point.TargetVelocity(DefaultVehicleFrictionForVelocityEvaluation, gravity) *
                                  Utility::speedPerVelocity);
    }
    // Snapping also turns the zone to the path's direction at that point.
    if (snapZones)
        zone->Transform().SetPositionAndRotation(point.position, point.rotation);
    return zone;
}

host::Ref<Base::VehicleAudioZone> VehicleAIPath::AddAudioZone(host::Vector3, Base::AudioZoneType) {
    RefuseZone();
}

host::Ref<Base::VehicleDamageZone> VehicleAIPath::AddDamageZone(host::Vector3, Base::DamageZoneType) {
    RefuseZone();
}

host::Ref<Base::VehicleWeatherZone> VehicleAIPath::AddWeatherZone(host::Vector3, Base::WeatherZoneType) {
    RefuseZone();
}

// Spaced points, curve lengths and the start index are not listed, since they are generated from
// the curves.
void VehicleAIPath::Describe(host::Fields& fields) {
    fields("curveType", curveType);
    fields("startOffset", startOffset);
    fields("groundLayerMask", groundLayerMask);
    fields("groundDetectionRayHeight", groundDetectionRayHeight);
    fields("visualizerSpeedMultiplier", visualizerSpeedMultiplier);
    fields("visualizerShowHidePointDuration", visualizerShowHidePointDuration);
    fields("showVisualizerAtStart", showVisualizerAtStart);
    fields("snapZones", snapZones);
    fields("bezier", bezier);
    fields("useCardinal", useCardinal);
    fields("cardinalScale", cardinalScale);
    fields("loopedPath", loopedPath);
    fields("bezierCurves", bezierCurves);
    fields("hermiteCurves", hermiteCurves);
    fields("drawWidth", drawWidth);
    fields("firstPoint", firstPoint);
    fields("firstPointHasValue", firstPointHasValue);
}

} // namespace Trevant::AI
