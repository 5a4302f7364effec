#pragma once

#include "vehicle/ai/SpacedPathPoint.h"
#include "vehicle/ai/curves/BezierCurve.h"
#include "vehicle/ai/curves/HermiteCurve.h"
#include "vehicle/zones/VehicleZonesContainer.h"

#include "utilities/BezierPath.h"

#include <optional>
#include <stdexcept>

namespace host {
class Camera;
class MeshFilter;
class MeshRenderer;
} // namespace host

namespace Trevant::AI {

enum class CurveType { Bezier, Hermite };
HOST_ENUM(CurveType, Bezier, Hermite)

/// An index that is no curve's. Its fixed message does not tell what the index was.
struct CurveIndexError : std::out_of_range {
    CurveIndexError(const std::string& message, std::string_view parameter, int value)
        : std::out_of_range(message), parameter(parameter), value(value) {}

    std::string parameter;
    int value;
};

/// One line for AI vehicles to drive: a chain of cubic curves in world space, held in two forms that are kept in step.
///
/// When it is created with curves, it turns them into evenly spaced points on the ground, and lays a ribbon along them
/// whose colour warns the player of bends. Editing the curves changes neither until the next `Restart`. Its AI zones
/// are its children. The class is spread over several sources, one for each heading.
class VehicleAIPath final : public Base::VehicleZonesContainer {
public:
    using BezierCurve = Utilities::BezierCurve;
    using HermiteCurve = Utilities::HermiteCurve;
    using SpacedCurvePoint = Utilities::SpacedCurvePoint;
    using CurveType = AI::CurveType;
    using SpacedPathPoint = AI::SpacedPathPoint;

    /// The ribbon's cross-section at one spaced point.
    struct VisualizerMeshAnchor {
        host::Vector4 tangent;
        host::Vector3 position;
        host::Vector3 normal;
        host::Vector3 left;
        host::Vector3 right;
        float opacity = 0; // 0 to 1
        float heat = 0;    // 0 to 1
    };

    static constexpr int executionOrder = -80;
    static constexpr std::string_view VisualizerName = "path_visualizer";
    static constexpr float DefaultVehicleFrictionForVelocityEvaluation = 1.25f;

    // Life in the scene, curves and zones.

    void Restart();
    void Initialize();

    bool IsValid() { return CurvesCount() > 0 && bezierCurves.size() == hermiteCurves.size(); }
    int CurvesCount() { return static_cast<int>(BezierCurves().size()); }
    // Reading converts a path of the older format; writing one form rebuilds the other.
    const std::vector<BezierCurve>& BezierCurves();
    void SetBezierCurves(std::vector<BezierCurve> curves);
    const std::vector<HermiteCurve>& HermiteCurves();
    void SetHermiteCurves(std::vector<HermiteCurve> curves);
    void SyncBezierHermiteCurves() { SyncBezierHermiteCurves(curveType); }
    void SyncBezierHermiteCurves(CurveType source);

    bool UseCardinal() const { return useCardinal; }
    void SetUseCardinal(bool value);
    float CardinalScale() const { return cardinalScale; }
    void SetCardinalScale(float value);
    void RefreshCardinal();

    /// A brake zone takes the speed of the bend at the nearest point.
    host::Ref<VehicleAIZone> AddAIZone(host::Vector3 position, AIZoneType type) override;
    // A path holds no other zones: these throw.
    host::Ref<Base::VehicleAudioZone> AddAudioZone(host::Vector3, Base::AudioZoneType) override;
    host::Ref<Base::VehicleDamageZone> AddDamageZone(host::Vector3, Base::DamageZoneType) override;
    host::Ref<Base::VehicleWeatherZone> AddWeatherZone(host::Vector3, Base::WeatherZoneType) override;

    void Describe(host::Fields& fields) override;

    // Generation.

    void GenerateSpacedPoints();
    void AlignSpacedPointsToGround();
    void CalculateCurvesLength();
    float GetCurveLength(int index);
    float TotalLength() const { return totalLength; }

    // Queries. A search that finds nothing gives -1.

    /// Brings an index into [0, count); 0 when there is no such range.
    static int LoopIndex(int index, int count);

    int SpacedPointsCount() const { return static_cast<int>(spacedPoints.size()); }
    int StartPointIndex() const { return startPointIndex; }
    void SetStartPointIndex(int value) { startPointIndex = value; }
    /// Wraps the index. Throws when there are no points.
    const SpacedPathPoint& GetSpacedPoint(int index) const;
    bool TryGetSpacedPoint(int index, SpacedPathPoint& point) const;
    std::vector<SpacedCurvePoint> GetCurveSpacedPoints(int curveIndex, bool addStartEndPoints);
    void GetCurveSpacedPoints(int curveIndex, bool addStartEndPoints, std::vector<SpacedCurvePoint>& points);
    /// In radians.
    float EvaluateSpacedPointSteerAngle(int index, float wheelBase) const;

    int ClosestSpacedPointIndex(host::Vector3 position, float distanceRange = host::infinity) const;
    /// Among the indices from `startIndex` to `count` - 1.
    int ClosestSpacedPointIndex(host::Vector3 position, int startIndex, int count) const;
    int ClosestCurveIndex(host::Vector3 position, float distanceRange = host::infinity) const;
    /// A guess from the curves' ends alone.
    int ClosestCurveIndexFast(host::Vector3 position);

    // False past the ends of an open path, and where there are not two to choose from.
    bool GetNextSpacedPointIndex(int pointIndex, int& next) const;
    bool GetNextSpacedPointIndex(int pointIndex, int& next, SpacedPathPoint& point) const;
    bool GetPreviousSpacedPointIndex(int pointIndex, int& previous) const;
    bool GetPreviousSpacedPointIndex(int pointIndex, int& previous, SpacedPathPoint& point) const;
    bool GetNextCurveIndex(int curveIndex, int& next);
    bool GetNextCurveIndex(int curveIndex, int& next, BezierCurve& curve);
    bool GetNextCurveIndex(int curveIndex, int& next, HermiteCurve& curve);
    bool GetPreviousCurveIndex(int curveIndex, int& previous);
    bool GetPreviousCurveIndex(int curveIndex, int& previous, BezierCurve& curve);
    bool GetPreviousCurveIndex(int curveIndex, int& previous, HermiteCurve& curve);

    // Visualizer.

    host::Ref<host::SceneObject> Visualizer() const { return visualizer; }
    bool IsShowingVisualizer() const { return isShowingVisualizer; }
    void CreatePathVisualizer();
    void DrawPathVisualizer();
    /// Colours the stretch round the player by how much too fast the player is for it.
    void RefreshPathVisualizer();
    void ShowPathVisualizer() { ShowHidePathVisualizer(true); }
    void HidePathVisualizer() { ShowHidePathVisualizer(false); }
    /// Fades the ribbon point by point, from the player onwards.
    void ShowHidePathVisualizer(bool show);

    // Editing.

    static CurveIndexError GetArgumentOutOfRangeException(std::string_view name, int value, int count);

    float DrawWidth() const { return drawWidth; }
    void SetDrawWidth(float value) { drawWidth = host::Max(value, BezierCurve::narrowestWidth); }
    bool LoopedPath() const { return loopedPath; }
    /// Closing adds a curve back to the start, and opening removes the last one.
    void SetLoopedPath(bool value);
    std::optional<SpacedPathPoint> FirstPoint();
    void SetFirstPoint(const std::optional<SpacedPathPoint>& value);

    /// False when the position only became the first point of an empty path.
    bool AddNextCurve(host::Vector3 position);
    bool AddNextCurve(host::Vector3 position, BezierCurve& bezierCurve, HermiteCurve& hermiteCurve);
    bool RemoveCurve(bool firstCurve);
    bool RemoveFirstCurve() { return RemoveCurve(true); }
    bool RemoveLastCurve() { return RemoveCurve(false); }
    /// False at either end of the curve.
    bool SplitCurve(int curveIndex, host::Vector3 position);
    void MergeCurves(int curve1Index, int curve2Index);
    /// The parameter of a curve that lies abreast of a position, judged by its spaced points.
    float InverseCurvePosition(int curveIndex, host::Vector3 position);
    void SetCurvesWidth(float width);
    void OffsetCurves(host::Vector3 offset);
    void NewPath();
    void ResetPath();
    /// What an editor calls to reset the component.
    void Reset() { ResetPath(); }

    CurveType curveType = CurveType::Bezier;                  // the form that a sync starts from
    float startOffset = 0;                                    // where followers start on a loop, 0 to 1
    host::LayerMask groundLayerMask = host::LayerMask::All(); // what the points are dropped onto
    float groundDetectionRayHeight = 0.5f;                    // m above a point from which the ground is sought
    float visualizerSpeedMultiplier = 1;                      // scales the bends' speeds for the ribbon
    float visualizerShowHidePointDuration = 0.002f;           // s that one point takes to fade
    bool showVisualizerAtStart = true;
    bool snapZones = true;              // new zones move onto the nearest point
    std::optional<Bezier::Path> bezier; // the older format

private:
    static constexpr float defaultDrawWidth = 5; // m

    struct CurvesDistanceTablesJob;
    struct GeneratePointsJob;
    struct AlignPointsToGroundJob;

    void OnCreate() override;
    void OnLateFrame() override;

    void TryLoadLegacyBezierPath();
    void KeepCardinal();

    bool FindNeighbour(int index, int step, int count, int& neighbour) const;

    void DropVisualizer();
    int PointNearestToPlayer() const;
    bool IsInFrontOfACamera(host::Vector3 point) const;
    void PaintAnchor(int index, float heat, std::span<host::Color> colors) const;
    host::Routine ShowHide(bool show, float pointDuration);

    void CheckCurveIndex(std::string_view name, int index);
    BezierCurve CurveTo(host::Vector3 position) const;
    void SpliceCurves(int index, int removedCount, std::initializer_list<BezierCurve> inserted);

    std::vector<BezierCurve> bezierCurves;
    std::vector<HermiteCurve> hermiteCurves;
    bool loopedPath = false;            // the last curve ends where the first begins
    bool useCardinal = false;           // edits reshape the curves as a cardinal spline
    float cardinalScale = 0.5f;         // its tension, 0 to 1
    float drawWidth = defaultDrawWidth; // of new curves, m
    SpacedPathPoint firstPoint;         // of a path that has no curve yet
    bool firstPointHasValue = false;

    std::vector<SpacedPathPoint> spacedPoints;
    std::vector<float> curvesLength;    // m
    float totalLength = 0;              // m
    int generatedPathLengthSamples = 0; // as of the last generation
    float spacedPointsSpacing = 0;      // likewise, m
    int startPointIndex = 0;

    host::Ref<host::SceneObject> visualizer;
    host::Ref<host::MeshFilter> visualizerFilter;
    host::Ref<host::MeshRenderer> visualizerRenderer;
    std::vector<VisualizerMeshAnchor> visualizerAnchors;
    std::vector<host::Ref<host::Camera>> followerCameras;
    host::RoutineId showHideCoroutine;
    bool isShowingVisualizer = false;
    bool showHideInProgress = false;
};

} // namespace Trevant::AI
