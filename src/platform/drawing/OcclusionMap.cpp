/*
 * Draws large wall triangles into a small grid of nearness and tests boxes against it. `Begin`
 * takes the view and clears the grid, `Add` projects, clips and fills walls, and `Hides` asks
 * whether the cells around a box all show something nearer. Walls therefore have to be added after
 * `Begin` and before the questions; a wall left out only means that fewer boxes count as hidden.
 */
#include "platform/drawing/OcclusionMap.h"

#include "platform/drawing/LinearLight.h"
#include "platform/drawing/View.h"

#include "host/graphics/Material.h"

#include <algorithm>

namespace platform {
namespace {

/// How far a point in clip space lies beyond the near plane.
float BeyondNearPlane(const host::Vector4& clip) {
    // The near plane of GL is z = -w, so the sum is 0 on it and negative on the eye's side.
    return clip.z + clip.w;
}

/// The first cell whose centre is at or after a coordinate, within [0, limit].
int FirstCellFrom(float coordinate, int limit) {
    // 2.5 gives cell 2 and 2.6 gives cell 3. Spans use this for their start and for their excluded
    // end, so neighbours meet without gap or overlap.
    return host::Clamp(host::CeilToInt(coordinate - 0.5f), 0, limit);
}

} // namespace

void OcclusionMap::Walls::Upload(const host::Mesh& mesh) {
    constexpr std::size_t mostTriangles = 128;
    constexpr float leastShare = 0.002f; // of the square on the diagonal of the mesh's bounds

    // A diagonal of 10 units gives 0.002 * 100 = 0.2 square units.
    const float leastArea = leastShare * mesh.LocalBounds().Size().SqrMagnitude();
    const host::MeshData& data = mesh.Data();
    triangles.clear();
    for (std::size_t subMesh = 0; subMesh < data.subMeshes.size(); ++subMesh) {
        const std::vector<int>& indices = data.subMeshes[subMesh];
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            const host::Vector3& a = data.vertices[indices[first]];
            const host::Vector3& b = data.vertices[indices[first + 1]];
            const host::Vector3& c = data.vertices[indices[first + 2]];
            const float area = 0.5f * Cross(b - a, c - a).Magnitude();
            if (area > leastArea)
                triangles.push_back({{a, b, c}, subMesh, area});
        }
    }
    // Stable, so that triangles of equal area keep the order of the mesh when the list is cut.
    std::ranges::stable_sort(triangles, std::greater(), &Triangle::area);
    triangles.resize(std::min(triangles.size(), mostTriangles));
}

void OcclusionMap::Begin(const View& view) {
    worldToClip = view.worldToClip;
    nearness.assign(width * height, 0.0f);
}

void OcclusionMap::Add(const host::Mesh& mesh, std::span<const host::Ref<host::Material>> materials,
                       const host::Matrix4& placement, bool mirrored) {
    const host::Matrix4 toClip = worldToClip * placement;
    for (const auto& [corners, subMesh, area] : walls.CopyOf(mesh).triangles) {
        // What can be seen through, or has no material, must not hide anything.
        if (subMesh >= materials.size() || !materials[subMesh] ||
            materials[subMesh]->Look().blend != host::Blend::Opaque)
            continue;
        // A mirrored placement reverses the winding; swapping two corners restores it for the
        // facing test in `Fill`.
        ClipAndFill({toClip * Extend(corners[0], 1.0f), toClip * Extend(corners[mirrored ? 2 : 1], 1.0f),
                     toClip * Extend(corners[mirrored ? 1 : 2], 1.0f)});
    }
}

host::Vector3 OcclusionMap::Project(const host::Vector4& clip) {
    // With w = 5 the nearness is 0.2, and x = 0 lands at 160 cells. Callers deal with the near
    // plane first, as w falls to 0 at the eye.
    const float near = 1.0f / clip.w;
    return {(clip.x * near + 1.0f) * (0.5f * width), (clip.y * near + 1.0f) * (0.5f * height), near};
}

void OcclusionMap::ClipAndFill(const std::array<host::Vector4, 3>& corners) {
    // Cutting a triangle by one plane leaves at most four corners.
    std::array<host::Vector3, 4> outline;
    int count = 0;
    for (int corner = 0; corner < 3; ++corner) {
        const host::Vector4& from = corners[corner];
        const host::Vector4& to = corners[(corner + 1) % 3];
        const float start = BeyondNearPlane(from);
        const float end = BeyondNearPlane(to);
        if (start >= 0.0f)
            outline[count++] = Project(from);
        // The edge crosses the plane: distances of 1 and -3 put the cut a quarter of the way
        // along.
        if ((start >= 0.0f) != (end >= 0.0f))
            outline[count++] = Project(from + (to - from) * (start / (start - end)));
    }
    for (int last = 2; last < count; ++last)
        Fill(outline[0], outline[last - 1], outline[last]);
}

void OcclusionMap::Fill(const host::Vector3& a, const host::Vector3& b, const host::Vector3& c) {
    const host::Vector3 plane = Cross(b - a, c - a);
    // z is twice the signed area on the map. Triangles seen edge-on have 0 and are dropped as
    // well, which keeps the divisions below defined.
    const bool facesTheEye = plane.z < 0.0f;
    if (!facesTheEye)
        return;
    const float perColumn = -plane.x / plane.z;
    const float perRow = -plane.y / plane.z;

    const int endRow = FirstCellFrom(std::max({a.y, b.y, c.y}), height);
    for (int row = FirstCellFrom(std::min({a.y, b.y, c.y}), height); row < endRow; ++row) {
        const float y = row + 0.5f;
        float left = host::infinity;
        float right = -host::infinity;
        const auto cross = [&](const host::Vector3& p, const host::Vector3& q) {
            // Always from the lower end, so that two triangles agree exactly on the edge that they share.
            const auto& [low, high] = p.y < q.y ? std::tie(p, q) : std::tie(q, p);
            // Leaving out the upper end also means that a level edge never reaches the division by
            // its height.
            if (y < low.y || y >= high.y)
                return;
            const float x = low.x + (high.x - low.x) * (y - low.y) / (high.y - low.y);
            left = host::Min(left, x);
            right = host::Max(right, x);
        };
        cross(a, b);
        cross(b, c);
        cross(c, a);

        float* cells = &nearness[row * width];
        // The nearness at the centre of column 0, even where that lies outside the triangle; the
        // loop steps on from there.
        const float atFirstColumn = a.z + (0.5f - a.x) * perColumn + (y - a.y) * perRow;
        const int endColumn = FirstCellFrom(right, width);
        for (int column = FirstCellFrom(left, width); column < endColumn; ++column)
            cells[column] = host::Max(atFirstColumn + column * perColumn, cells[column]);
    }
}

bool OcclusionMap::Hides(const host::Bounds& box) const {
    constexpr float margin = 1.01f; // so that rounding does not let a wall hide what hangs on it

    const host::Vector4 center = worldToClip * Extend(box.center, 1.0f);
    // A corner is the centre plus or minus these three, which saves a matrix product for each of
    // the eight.
    const host::Vector4 x = worldToClip.columns[0] * box.extents.x;
    const host::Vector4 y = worldToClip.columns[1] * box.extents.y;
    const host::Vector4 z = worldToClip.columns[2] * box.extents.z;

    host::Vector3 low = host::Vector3::one * host::infinity;
    host::Vector3 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const host::Vector4 clip = center + (corner & 1 ? x : -x) + (corner & 2 ? y : -y) + (corner & 4 ? z : -z);
        // A box that reaches the near plane cannot be projected and counts as visible, and so does
        // one with NaN.
        if (!(BeyondNearPlane(clip) > 0.0f))
            return false;
        const host::Vector3 point = Project(clip);
        low = Min(low, point);
        high = Max(high, point);
    }

    // Only the centres of cells are known, so the ring of them around the box has to be covered too.
    const int firstColumn = FirstCellFrom(low.x - 1.0f, width - 1);
    // At least one cell stays in the range, even for a box beside the map, as an empty range would
    // count as hidden.
    const int endColumn = host::Max(FirstCellFrom(high.x + 1.0f, width), 1);
    const int endRow = host::Max(FirstCellFrom(high.y + 1.0f, height), 1);
    // A box whose nearest corner is at depth 10 has nearness 0.1, so a wall has to exceed 0.101,
    // which is a depth of about 9.9. Cells without a wall hold 0 and hide nothing.
    const float nearest = high.z * margin;
    for (int row = FirstCellFrom(low.y - 1.0f, height - 1); row < endRow; ++row) {
        const float* cells = &nearness[row * width];
        if (std::any_of(cells + firstColumn, cells + endColumn, [&](float cell) { return cell <= nearest; }))
            return false;
    }
    return true;
}

} // namespace platform
