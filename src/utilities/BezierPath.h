#pragma once

#include "utilities/Bezier.h"

#include "host/scene/Layers.h"
#include "host/scene/Ref.h"

#include <optional>
#include <vector>

namespace host {
class Mesh;
}

namespace Utilities::Bezier {

/// An editable chain of cubic segments, open or closed. A value, stored with the component that owns it.
///
/// Anchors stand at the point indices 0, 3, 6 and so on, with a segment's two controls between them; a loop ends with
/// the controls of its closing segment. An edit with an index out of range throws, and changes nothing.
class Path {
public:
    using Points = std::vector<host::Vector3>;

    Path() = default;
    explicit Path(host::LayerMask groundLayerMask) : groundLayerMask(groundLayerMask) {}
    /// One segment, two metres long, around the centre.
    Path(const host::Vector3& center, host::LayerMask groundLayerMask);

    int SegmentsCount() const { return PointsCount() / 3; }
    int PointsCount() const { return static_cast<int>(points.size()); }

    bool LoopedPath() const { return loopedPath && SegmentsCount() > 0; }
    /// Ignored without a segment.
    void SetLoopedPath(bool value);
    bool AutoCalculateControls() const { return autoCalculateControls; }
    void SetAutoCalculateControls(bool value);

    host::Vector3 operator[](int index) const;
    /// An anchor takes its controls along. A control swings its opposite into line, and can't be moved while the
    /// controls are automatic.
    void SetPoint(int index, host::Vector3 value);
    /// The ground normals stay as they were measured.
    void OffsetAllPoints(host::Vector3 offset);

    static constexpr bool IsAnchorPoint(int index) { return index % 3 == 0; }
    Points GetAnchorPoints() const;

    // These three take the anchor's number, not its point index.
    host::Vector3 GetAnchorPoint(int index);
    void SetAnchorPoint(int index, host::Vector3 value);
    host::Vector3 GetAnchorPointNormal(int index);

    /// The point index of the nearest anchor within the range, or -1.
    int ClosestAnchorPoint(const host::Vector3& position, float distanceRange = host::infinity) const;
    /// The point index at which the nearest segment within the range starts, or -1. A lone segment is always found,
    /// and the closing segment of a loop never.
    int ClosestSegment(const host::Vector3& position, float distanceRange = host::infinity) const;

    /// Four points, or none when the path has no segment.
    Points GetSegmentPoints(int index) const;
    float EstimatedSegmentLength(int index) const;
    float EstimatedLength() const;

    bool IsSegmentDisabled(int index) const;
    void DisableSegment(int index);
    void EnableSegment(int index);

    /// Appends an anchor. Throws on a loop, which has no end.
    void AddSegment(host::Vector3 position);
    /// Puts a new anchor into a segment.
    void SplitSegment(host::Vector3 position, int index);
    /// Removes the anchor at that point index, unless the path is as short as it can be.
    void RemoveSegment(int anchorIndex);

    /// Points at even distances, at least 0.1 m apart, with a gap at each disabled segment; none without a segment.
    /// Throws when a segment is too long to sample.
    std::optional<Points> GetSpacedPoints(float spacing, float resolution = 1.0f);
    std::optional<Points> GetSpacedPoints(float spacing, std::optional<Points>& normals, float resolution = 1.0f);

    /// A ribbon over the spaced points.
    host::Ref<host::Mesh> CreateMesh(float width, float spacing, float resolution, float tiling = 1.0f);

    void Describe(host::Fields& fields);

    std::vector<int> disabledSegments; // by number; edits to the points do not renumber them
    host::LayerMask groundLayerMask;   // what the rays for the ground normals may hit

private:
    int LoopIndex(std::int64_t index) const;
    host::Vector3& Wrapped(int index) { return points[LoopIndex(index)]; }
    /// Whether there is a point at that index, if need be by going round the loop.
    bool Reaches(int index) const { return loopedPath || (index >= 0 && index < PointsCount()); }

    void AlignOppositeControl(int control);
    void PlaceControls(int anchor);
    void PlaceControlsAround(int anchor);
    void PlaceEndControls();

    bool NormalsAreStale() const { return std::ssize(pointsNormals) != SegmentsCount() + 1; }
    void RebuildNormals();
    host::Vector3 GroundNormal(const host::Vector3& point) const;

    bool IsNearDisabledSegment(const host::Vector3& point) const;

    Points points;
    Points pointsNormals; // of the first anchor and of each segment's end, measured on demand
    bool loopedPath = false;
    bool autoCalculateControls = false;
};

} // namespace Utilities::Bezier
