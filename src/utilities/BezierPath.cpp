/*
 * Edits and queries a flat list of points in which an anchor is followed by the two controls that
 * lead to the next one. Edits change the list first and then repair the controls that depend on
 * it. The cached ground normals count as stale when their number does not fit the segment count,
 * so clearing them is enough to have them measured again on the next read. Neighbours are looked
 * up by wrapping the index, which on an open path would reach the opposite end, so the control
 * code asks Reaches first.
 */
#include "utilities/BezierPath.h"

#include "utilities/Geometry.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"
#include "host/system/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Utilities::Bezier {

using host::Vector3;

namespace {

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        host::ThrowIndexError(index, count);
}

Vector3 Midpoint(const Vector3& a, const Vector3& b) {
    return (a + b) * 0.5f;
}

// Reflects the control through the anchor: with the anchor at 3 and the control at 1 on an axis,
// the result is 5.
Vector3 Mirror(const Vector3& control, const Vector3& anchor) {
    return anchor * 2.0f - control;
}

} // namespace

Path::Path(const Vector3& center, host::LayerMask groundLayerMask)
    : groundLayerMask(groundLayerMask), points{center + Vector3::back, center + Vector3{-0.5f, 0.0f, -0.5f},
                                               center + Vector3{0.5f, 0.0f, 0.5f}, center + Vector3::forward} {}

void Path::SetLoopedPath(bool value) {
    if (SegmentsCount() == 0 || value == loopedPath)
        return;
    // The flag must change before any controls are placed, because Reaches and PlaceEndControls
    // decide by it whether the ends have neighbours.
    loopedPath = value;
    if (loopedPath) {
        // The closing segment needs only two controls, since its anchors exist already: four
        // points become six, and one segment becomes two. Each new control mirrors the one across
        // its anchor, so the curve passes through both old ends without a kink.
        points.insert(points.end(), {Mirror(Wrapped(-2), points.back()), Mirror(points[1], points[0])});
        if (autoCalculateControls) {
            PlaceControls(0);
            PlaceControls(PointsCount() - 3);
        }
    } else {
        // Dropping the closing segment's controls leaves the last anchor at the end of the list
        // again.
        points.resize(points.size() - 2);
        if (autoCalculateControls)
            PlaceEndControls();
    }
}

void Path::SetAutoCalculateControls(bool value) {
    if (value == autoCalculateControls)
        return;
    autoCalculateControls = value;
    if (!autoCalculateControls)
        return;
    for (int anchor = 0; anchor < PointsCount(); anchor += 3)
        PlaceControls(anchor);
    // The end controls come last, because they are derived from the controls placed in the loop.
    PlaceEndControls();
}

Vector3 Path::operator[](int index) const {
    return host::At(points, index);
}

void Path::SetPoint(int index, Vector3 value) {
    if ((*this)[index] == value)
        return;
    if (IsAnchorPoint(index)) {
        SetAnchorPoint(index / 3, value);
    } else if (!autoCalculateControls) {
        points[index] = value;
        AlignOppositeControl(index);
    }
}

void Path::OffsetAllPoints(Vector3 offset) {
    for (Vector3& point : points)
        point += offset;
}

Path::Points Path::GetAnchorPoints() const {
    Points anchors;
    for (int anchor = 0; anchor < PointsCount(); anchor += 3)
        anchors.push_back(points[anchor]);
    return anchors;
}

Vector3 Path::GetAnchorPoint(int index) {
    if (points.empty())
        return Vector3::zero;
    if (!host::Application::IsPlaying() && NormalsAreStale())
        RebuildNormals();
    return points[LoopIndex(std::int64_t{index} * 3)];
}

void Path::SetAnchorPoint(int index, Vector3 value) {
    const int anchor = LoopIndex(std::int64_t{index} * 3);
    // The shift is taken before the anchor is overwritten; manual controls move by it below and so
    // keep their position relative to the anchor.
    const Vector3 offset = value - points[anchor];
    points[anchor] = value;

    if (NormalsAreStale())
        RebuildNormals();
    else
        pointsNormals[anchor / 3] = GroundNormal(value);

    if (autoCalculateControls) {
        PlaceControlsAround(anchor);
        return;
    }
    for (const int control : {anchor + 1, anchor - 1})
        if (Reaches(control))
            Wrapped(control) += offset;
}

Vector3 Path::GetAnchorPointNormal(int index) {
    if (points.empty())
        return Vector3::up;
    if (NormalsAreStale())
        RebuildNormals();
    return pointsNormals[LoopIndex(std::int64_t{index} * 3) / 3];
}

int Path::ClosestAnchorPoint(const Vector3& position, float distanceRange) const {
    int closest = -1;
    for (int anchor = 0; anchor < PointsCount(); anchor += 3) {
        // The range shrinks to the best distance so far. The comparison is strict, so the earlier
        // of two equally near anchors wins, and one exactly at the range is not found.
        if (const float distance = Distance(position, points[anchor]); distance < distanceRange) {
            distanceRange = distance;
            closest = anchor;
        }
    }
    return closest;
}

int Path::ClosestSegment(const Vector3& position, float distanceRange) const {
    // Gives -1 without a segment and 0 for a lone one, without looking at the distance.
    if (SegmentsCount() < 2)
        return SegmentsCount() - 1;
    int closest = -1;
    for (int anchor = 0; anchor < PointsCount() - 3; anchor += 3) {
        // A segment is judged by the mean distance to its two anchors, not by the distance to the
        // curve between them.
        const float distance =
            Utility::Average(Distance(position, points[anchor]), Distance(position, points[anchor + 3]));
        if (distance < distanceRange) {
            distanceRange = distance;
            closest = anchor;
        }
    }
    return closest;
}

Path::Points Path::GetSegmentPoints(int index) const {
    if (SegmentsCount() == 0)
        return {};
    CheckIndex(index, SegmentsCount());
    const int start = index * 3;
    // Only the closing segment of a loop wraps here: with six points, segment 1 starts at 3 and
    // ends at point 0.
    return {points[start], points[start + 1], points[start + 2], points[LoopIndex(start + 3)]};
}

float Path::EstimatedSegmentLength(int index) const {
    // The check comes first because GetSegmentPoints gives an empty list on a path without
    // segments, and front() and back() need an element.
    CheckIndex(index, SegmentsCount());
    const Points segment = GetSegmentPoints(index);
    return Utility::Distance(segment) / 2.0f + Distance(segment.front(), segment.back());
}

float Path::EstimatedLength() const {
    float length = 0.0f;
    for (int segment = 0; segment < SegmentsCount(); ++segment)
        length += EstimatedSegmentLength(segment);
    return length;
}

bool Path::IsSegmentDisabled(int index) const {
    return std::ranges::find(disabledSegments, index) != disabledSegments.end();
}

void Path::DisableSegment(int index) {
    if (!IsSegmentDisabled(index))
        disabledSegments.push_back(index);
}

void Path::EnableSegment(int index) {
    if (const auto entry = std::ranges::find(disabledSegments, index); entry != disabledSegments.end())
        disabledSegments.erase(entry);
}

void Path::AddSegment(Vector3 position) {
    if (LoopedPath())
        throw std::logic_error("A looped path must be opened before a segment is added");
    if (points.empty()) {
        points.push_back(position);
        return;
    }
    const bool isFirst = PointsCount() == 1;
    // The first call on an empty path stores just an anchor, so the second one has no control to
    // mirror and puts both controls at the midpoint. Later, with the last control at -1, the last
    // anchor at 0 and the new one at 4, leaving is 1 and arriving is 2.5.
    const Vector3 leaving = isFirst ? Midpoint(points.back(), position) : Mirror(Wrapped(-2), points.back());
    const Vector3 arriving = isFirst ? leaving : Midpoint(leaving, position);
    points.insert(points.end(), {leaving, arriving, position});
    if (autoCalculateControls)
        PlaceControlsAround(PointsCount() - 1);
    RebuildNormals();
}

void Path::SplitSegment(Vector3 position, int index) {
    if (SegmentsCount() == 0)
        return;
    CheckIndex(index, SegmentsCount());
    const int anchor = index * 3 + 3;
    // The old controls stay with the outer anchors. Splitting segment 0 inserts at index 2, which
    // puts the new anchor at 3; the zeros beside it are placeholders that PlaceControls overwrites
    // in either mode.
    points.insert(points.begin() + anchor - 1, {Vector3::zero, position, Vector3::zero});
    pointsNormals.clear();
    if (autoCalculateControls)
        PlaceControlsAround(anchor);
    else
        PlaceControls(anchor);
}

void Path::RemoveSegment(int anchorIndex) {
    if (SegmentsCount() <= (loopedPath ? 2 : 1))
        return;
    CheckIndex(anchorIndex, PointsCount());
    if (!IsAnchorPoint(anchorIndex))
        throw std::invalid_argument(fmt::format("Point {} of the path is not an anchor", anchorIndex));

    // Point 3 is about to become the first anchor of the loop, and its incoming control, point 2,
    // is about to be erased. The last slot holds the incoming control of the first anchor, so the
    // value moves there.
    if (anchorIndex == 0 && loopedPath)
        points.back() = points[2];
    // An inner anchor goes together with the control on each side. The clamp shifts the window at
    // the ends: of seven open points, removing anchor 6 erases 4 to 6, and removing anchor 0
    // erases 0 to 2.
    const auto first = points.begin() + Utility::Clamp(anchorIndex - 1, 0, PointsCount() - 3);
    points.erase(first, first + 3);
    pointsNormals.clear();
}

void Path::Describe(host::Fields& fields) {
    fields("disabledSegments", disabledSegments);
    fields("groundLayerMask", groundLayerMask);
    fields("points", points);
    fields("pointsNormals", pointsNormals);
    fields("loopedPath", loopedPath);
    fields("autoCalculateControls", autoCalculateControls);
}

int Path::LoopIndex(std::int64_t index) const {
    const int count = PointsCount();
    if (count == 0)
        throw std::out_of_range("The path has no points");
    // The remainder of a negative number is negative in C++, hence the added count: with seven
    // points, -2 becomes 5. The 64-bit parameter lets callers multiply an anchor number by three
    // without overflow.
    return static_cast<int>((index % count + count) % count);
}

void Path::AlignOppositeControl(int control) {
    const int towardsAnchor = IsAnchorPoint(control + 1) ? 1 : -1;
    if (!Reaches(control + 2 * towardsAnchor))
        return;
    const Vector3 anchor = Wrapped(control + towardsAnchor);
    Vector3& opposite = Wrapped(control + 2 * towardsAnchor);
    // Only the direction changes; the opposite control keeps its own distance from the anchor.
    opposite = anchor + Utility::Direction(points[control], anchor) * Distance(anchor, opposite);
}

/// Both controls go on one tangent through the anchor, each half as far away as the neighbouring anchor on its side.
void Path::PlaceControls(int anchor) {
    if (SegmentsCount() == 0)
        return;
    const Vector3 position = Wrapped(anchor);
    const Vector3 toPrevious = Reaches(anchor - 3) ? Wrapped(anchor - 3) - position : Vector3::zero;
    const Vector3 toNext = Reaches(anchor + 3) ? Wrapped(anchor + 3) - position : Vector3::zero;
    // Unit vectors make the tangent independent of how far away each neighbour is. With neighbours
    // at -2 and 4 around an anchor at 0, backwards is -1, and the controls land at -1 and 2.
    const Vector3 backwards = (toPrevious.Normalized() - toNext.Normalized()).Normalized();
    if (Reaches(anchor - 1))
        Wrapped(anchor - 1) = position + backwards * toPrevious.Magnitude() * 0.5f;
    if (Reaches(anchor + 1))
        Wrapped(anchor + 1) = position - backwards * toNext.Magnitude() * 0.5f;
}

void Path::PlaceControlsAround(int anchor) {
    // The tangent at an anchor depends on the anchors beside it, so moving one also affects both
    // neighbours.
    for (const int affected : {anchor - 3, anchor, anchor + 3})
        if (Reaches(affected))
            PlaceControls(affected);
    PlaceEndControls();
}

void Path::PlaceEndControls() {
    if (loopedPath || SegmentsCount() == 0)
        return;
    points[1] = Midpoint(points[0], points[2]);
    // On a single segment Wrapped(-3) is the points[1] just written, so the result depends on the
    // order of these two lines.
    Wrapped(-2) = Midpoint(Wrapped(-1), Wrapped(-3));
}

} // namespace Utilities::Bezier
