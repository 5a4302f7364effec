// What is measured from a path: its ground normals, evenly spaced points and a ribbon over them.

#include "utilities/BezierPath.h"

#include "utilities/Geometry.h"

#include "host/graphics/Mesh.h"
#include "host/physics/Physics.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Utilities::Bezier {

using host::Vector3;

namespace {

/// A place on the path with its axes, level from side to side.
struct PointTransform {
    PointTransform(const Vector3& point, const Vector3& direction)
        : position(point), rotation(host::Quaternion::LookRotation(direction)), forward(rotation * Vector3::forward),
          normal(rotation * Vector3::up), right(rotation * Vector3::right) {}

    Vector3 position;
    host::Quaternion rotation;
    Vector3 forward;
    Vector3 normal;
    Vector3 right;
};

/// The step in t at which a segment is walked.
float SampleStep(float length, float resolution) {
    constexpr float divisionsPerMetre = 10.0f;
    constexpr float mostDivisions = 1e6f;
    const float divisions = std::ceil(length * Utility::Max(resolution, 1.0f) * divisionsPerMetre);
    if (!(divisions <= mostDivisions))
        throw std::invalid_argument(
            fmt::format("A segment of {} m cannot be sampled at resolution {}", length, resolution));
    return 1.0f / divisions;
}

} // namespace

void Path::RebuildNormals() {
    pointsNormals.clear();
    for (int anchor = 0; anchor <= SegmentsCount(); ++anchor)
        pointsNormals.push_back(GroundNormal(Wrapped(anchor * 3)));
}

/// Looks both ways, because an anchor may have been left under the ground.
Vector3 Path::GroundNormal(const Vector3& point) const {
    constexpr float reach = 10.0f; // m
    const auto cast = [&](const Vector3& direction) {
        return host::Physics::Raycast(point - direction, direction, reach, groundLayerMask, host::Triggers::Ignore);
    };
    const host::RaycastHit fromAbove = cast(Vector3::down);
    const host::RaycastHit fromBelow = cast(Vector3::up);
    if (fromAbove && (!fromBelow || fromAbove.distance <= fromBelow.distance))
        return fromAbove.normal;
    return fromBelow ? -fromBelow.normal : Vector3::up;
}

std::optional<Path::Points> Path::GetSpacedPoints(float spacing, float resolution) {
    std::optional<Points> normals;
    return GetSpacedPoints(spacing, normals, resolution);
}

std::optional<Path::Points> Path::GetSpacedPoints(float spacing, std::optional<Points>& normals, float resolution) {
    normals.reset();
    if (SegmentsCount() == 0)
        return std::nullopt;

    constexpr float closestSpacing = 0.1f; // m
    spacing = Utility::Max(spacing, closestSpacing);
    Points spaced{points.front()};
    Points spacedNormals{GetAnchorPointNormal(0)};
    Vector3 previous = points.front();
    float carried = 0.0f; // m since the last spaced point, across anchors too

    for (int segment = 0; segment < SegmentsCount(); ++segment) {
        const Points curve = GetSegmentPoints(segment);
        const float step = SampleStep(EstimatedSegmentLength(segment), resolution);
        const bool isDisabled = IsSegmentDisabled(segment);
        for (float t = 0.0f; t <= 1.0f; t += step) {
            const Vector3 sample = EvaluateCubic(curve[0], curve[1], curve[2], curve[3], t);
            carried += Distance(previous, sample);
            while (carried >= spacing) {
                carried -= spacing;
                previous = sample + Utility::Direction(sample, previous) * carried;
                if (isDisabled)
                    continue;
                spaced.push_back(previous);
                spacedNormals.push_back(
                    EvaluateLinear(GetAnchorPointNormal(segment), GetAnchorPointNormal(segment + 1), t));
            }
            previous = sample;
        }
    }
    normals = std::move(spacedNormals);
    return spaced;
}

bool Path::IsNearDisabledSegment(const Vector3& point) const {
    return IsSegmentDisabled(ClosestAnchorPoint(point) / 3);
}

host::Ref<host::Mesh> Path::CreateMesh(float width, float spacing, float resolution, float tiling) {
    const Points spaced = GetSpacedPoints(spacing, resolution).value_or(Points{});
    const int count = static_cast<int>(spaced.size());
    if (count < 2)
        return host::Create<host::Mesh>();

    constexpr float repeatsPerMetre = 0.05f;
    host::MeshData ribbon;
    // The slots of a quad that is left out stay at zero, which draws nothing.
    std::vector<int>& triangles = ribbon.subMeshes.emplace_back(6 * (loopedPath ? count : count - 1));

    for (int index = 0; index < count; ++index) {
        const Vector3& point = spaced[index];
        const Vector3& next = spaced[(index + 1) % count];
        const Vector3& previous = spaced[(index + count - 1) % count];
        const bool hasNext = loopedPath || index < count - 1;
        const bool hasPrevious = loopedPath || index > 0;
        const bool beforeGap = hasNext && IsNearDisabledSegment(point) && Distance(point, next) > 2.0f * spacing;

        // At a gap the ribbon ends square to its own last stretch, wherever it resumes.
        Vector3 forward = hasNext && !beforeGap ? next - point : Vector3::zero;
        if (hasPrevious && (beforeGap || !IsNearDisabledSegment(previous)))
            forward += point - previous;
        const Vector3 halfWidth = PointTransform{point, forward}.right * width / 2.0f;
        ribbon.vertices.insert(ribbon.vertices.end(), {point - halfWidth, point + halfWidth});

        // The texture runs out and back, so that a loop closes without a seam.
        const float fromEnds = 1.0f - std::abs(2.0f * index / (count - 1) - 1.0f);
        const float v = fromEnds * count * spacing * repeatsPerMetre * tiling;
        ribbon.uv.insert(ribbon.uv.end(), {{0.0f, v}, {1.0f, v}});

        if (hasNext && !beforeGap) {
            const int left = 2 * index;
            const int nextLeft = 2 * ((index + 1) % count);
            std::ranges::copy(std::array{left, nextLeft, left + 1, left + 1, nextLeft, nextLeft + 1},
                              triangles.begin() + 6 * index);
        }
    }
    return host::Create<host::Mesh>(std::move(ribbon));
}

} // namespace Utilities::Bezier
