/*
 * Turns simple shapes into the vertex and index lists of one mesh. Solids break down into outlines
 * or profile lines, those into flat faces or smooth strips, and all end in AddVertex and
 * AddTriangle, which apply the current place, colour and sub-mesh. Points are placed as they are
 * added, so normals come from placed vertices and hold under uneven scaling. Shapes only append
 * and finish their own normals, until Build hands the lists over.
 */
#include "content/meshes/MeshBuilder.h"

#include <algorithm>

namespace content {

using namespace host;

namespace {

// Compared with the length from AreaNormal, twice the area, so triangles under 5e-11 m² are
// dropped.
constexpr float smallestArea = 1e-10f; // m², doubled

/// Unlike `Normalized`, this works for the tiny normals of tiny faces.
Vector3 Unit(Vector3 normal) {
    const float length = normal.Magnitude();
    return length > 0.0f ? normal / length : Vector3::up;
}

/// Turns +z along a direction, keeping x level where it can.
Matrix4 Aimed(Vector3 from, Vector3 to) {
    return Matrix4::Trs(from, Quaternion::LookRotation(to - from), Vector3::one);
}

} // namespace

MeshBuilder& MeshBuilder::Paint(const Color& value) {
    color = value;
    return *this;
}

MeshBuilder& MeshBuilder::Use(int subMeshIndex) {
    subMesh = subMeshIndex;
    // Grows but never shrinks: Use(2) on a fresh builder makes three sub-meshes, and a later
    // Use(0) keeps them.
    data.subMeshes.resize(std::max<std::size_t>(data.subMeshes.size(), subMesh + 1));
    return *this;
}

void MeshBuilder::At(const Matrix4& relative, const std::function<void()>& shapes) {
    const Matrix4 outer = std::exchange(place, place * relative);
    // Judged by the whole product, not by `relative`: a mirror inside a mirror counts as
    // unmirrored.
    const bool wasMirrored = std::exchange(isMirrored, place.Determinant() < 0.0f);
    shapes();
    place = outer;
    isMirrored = wasMirrored;
}

void MeshBuilder::At(Vector3 position, Vector3 eulerAngles, const std::function<void()>& shapes) {
    At(Matrix4::Trs(position, Quaternion::Euler(eulerAngles), Vector3::one), shapes);
}

void MeshBuilder::OnBothSides(const std::function<void()>& shapes) {
    shapes();
    At(Matrix4::Trs({}, {}, {-1, 1, 1}), shapes);
}

void MeshBuilder::Face(const Points& corners) {
    const int first = static_cast<int>(data.vertices.size());
    for (const Vector3& corner : corners)
        AddVertex(corner);

    // The triangles fan out from the first corner, (0, 1, 2) and (0, 2, 3) for four, so the
    // outline must be convex. Their normals add up weighted by area.
    Vector3 normal;
    for (int i = first + 2; i < std::ssize(data.vertices); ++i) {
        normal += AreaNormal(data.vertices[first], data.vertices[i - 1], data.vertices[i]);
        AddTriangle(first, i - 1, i);
    }
    std::fill(data.normals.begin() + first, data.normals.end(), Unit(normal));
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, const Rect& uv) {
    Face({a, b, c, d});
    const float right = uv.x + uv.width;
    const float top = uv.y + uv.height;
    // In the order of a, b, c, d, over the zeros that Face has just appended.
    const Vector2 corners[] = {{uv.x, uv.y}, {uv.x, top}, {right, top}, {right, uv.y}};
    std::ranges::copy(corners, data.uv.end() - std::ssize(corners));
}

void MeshBuilder::Floor(const Rect& area, float height, const Rect& uv) {
    const float right = area.x + area.width;
    const float far = area.y + area.height;
    Quad({area.x, height, area.y}, {area.x, height, far}, {right, height, far}, {right, height, area.y}, uv);
}

// Flat cells get four vertices of their own. Smooth lines close into a ring only if the last
// equals the first exactly.
void MeshBuilder::Surface(const std::vector<Points>& lines, Shading shading) {
    if (shading == Shading::Smooth)
        return SmoothSurface(lines, lines.size() > 2 && lines.front() == lines.back());
    for (std::size_t line = 1; line < lines.size(); ++line)
        for (std::size_t i = 1; i < lines[line].size(); ++i)
            Face({lines[line - 1][i - 1], lines[line - 1][i], lines[line][i], lines[line][i - 1]});
}

// A ring leaves out its repeated last line: nine lines of two points make 16 vertices, not 18.
void MeshBuilder::SmoothSurface(const std::vector<Points>& lines, bool isClosed) {
    const int first = static_cast<int>(data.vertices.size());
    const int lineCount = static_cast<int>(lines.size());
    const int length = static_cast<int>(lines.at(0).size());
    for (int line = 0; line < lineCount - (isClosed ? 1 : 0); ++line)
        for (int i = 0; i < length; ++i)
            AddVertex(lines[line].at(i));

    for (int line = 1; line < lineCount; ++line) {
        const int left = first + (line - 1) * length;
        // The last strip of a ring joins back to the first line.
        const int right = isClosed && line == lineCount - 1 ? first : left + length;
        for (int i = 1; i < length; ++i) {
            const int a = left + i - 1, b = left + i, c = right + i, d = right + i - 1;
            const auto& points = data.vertices;
            const Vector3 normal =
                AreaNormal(points[a], points[b], points[c]) + AreaNormal(points[a], points[c], points[d]);
            // Corners gather the normals of the cells around them. A cell between doubled points
            // has no area and adds nothing, so the copies keep separate normals and the edge stays
            // sharp.
            for (const int corner : {a, b, c, d})
                data.normals[corner] += normal;
            AddTriangle(a, b, c);
            AddTriangle(a, c, d);
        }
    }
    std::transform(data.normals.begin() + first, data.normals.end(), data.normals.begin() + first, Unit);
}

void MeshBuilder::Box(Vector3 center, Vector3 size) {
    TaperedBox(center + Vector3::down * (size.y / 2), size, {size.x, size.z});
}

void MeshBuilder::TaperedBox(Vector3 base, Vector3 size, Vector2 topSize, Vector2 topShift) {
    const auto outline = [](Vector3 center, float width, float depth) {
        const Vector3 x = Vector3::right * (width / 2), z = Vector3::forward * (depth / 2);
        return Points{center - x - z, center - x + z, center + x + z, center + x - z};
    };
    // The top goes first, as its outline is clockwise from above.
    Walls(outline(base + Vector3{topShift.x, size.y, topShift.y}, topSize.x, topSize.y), outline(base, size.x, size.z));
}

void MeshBuilder::Beam(Vector3 from, Vector3 to, float width, float height) {
    const float length = Distance(from, to);
    At(Aimed(from, to), [&] { Box({0, 0, length / 2}, {width, height, length}); });
}

void MeshBuilder::Extrusion(const Points& outline, Vector3 depth) {
    Points back = outline;
    for (Vector3& point : back)
        point += depth;
    Walls(outline, back);
}

void MeshBuilder::Walls(const Points& front, const Points& back) {
    Face(front);
    // Reversed, so that the far end faces the other way.
    Face({back.rbegin(), back.rend()});
    for (std::size_t i = 0; i < front.size(); ++i) {
        // With four corners, side 3 joins corner 3 to corner 0.
        const std::size_t next = (i + 1) % front.size();
        Face({front[i], back[i], back[next], front[next]});
    }
}

void MeshBuilder::Lathe(const std::vector<Vector2>& profile, int sides, Shading shading) {
    std::vector<Points> lines(sides + 1);
    for (int side = 0; side <= sides; ++side) {
        // The remainder brings the last line back to angle 0 exactly. A rounded full turn would
        // miss the first line slightly, and a smooth surface would stay open at the seam.
        const float angle = 2.0f * pi * static_cast<float>(side % sides) / static_cast<float>(sides);
        for (const auto& [radius, height] : profile)
            lines[side].push_back({radius * std::cos(angle), height, radius * std::sin(angle)});
    }
    Surface(lines, shading);
}

void MeshBuilder::Cylinder(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides, Shading shading) {
    const Vector2 foot{fromRadius, 0.0f};
    const Vector2 head{toRadius, Distance(from, to)};
    // Lathe turns about y, so a quarter turn about x lays that axis along the aimed z.
    At(Aimed(from, to) * Matrix4::Trs({}, Quaternion::Euler(90, 0, 0), Vector3::one), [&] {
        // The caps are surfaces of their own, which keeps the rims sharp. At a radius of 0 a cap
        // has no area and its triangles are dropped.
        Lathe({{}, foot}, sides, Shading::Flat);
        Lathe({foot, head}, sides, shading);
        Lathe({head, {0.0f, head.y}}, sides, Shading::Flat);
    });
}

void MeshBuilder::Ellipsoid(Vector3 center, Vector3 radii, int sides, Shading shading) {
    const int rings = std::max(sides / 2, 2);
    std::vector<Vector2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = pi * static_cast<float>(ring) / static_cast<float>(rings);
        // The rounded sine of pi is not quite 0 and would leave slivers at the top pole.
        profile.push_back({ring == rings ? 0.0f : std::sin(angle), -std::cos(angle)});
    }
    At(Matrix4::Trs(center, {}, radii), [&] { Lathe(profile, sides, shading); });
}

Ref<Mesh> MeshBuilder::Build(std::string name) {
    // One empty sub-mesh remains, so the index must return to 0 below. Colour carries over to the
    // next mesh.
    const auto mesh = Create<Mesh>(std::exchange(data, {.subMeshes = {{}}}));
    mesh->SetName(std::move(name));
    subMesh = 0;
    return mesh;
}

void MeshBuilder::AddVertex(Vector3 point) {
    // The four lists must stay equally long; the empty normal is filled in once the shape's
    // triangles are known.
    data.vertices.push_back(place.MultiplyPoint(point));
    data.normals.emplace_back();
    data.colors.push_back(color);
    data.uv.emplace_back();
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    if (AreaNormal(data.vertices[a], data.vertices[b], data.vertices[c]).Magnitude() < smallestArea)
        return;
    std::vector<int>& indices = data.subMeshes[subMesh];
    // Mirroring reverses the winding, so two corners swap to keep the front outside.
    indices.insert(indices.end(), {a, isMirrored ? c : b, isMirrored ? b : c});
}

Vector3 MeshBuilder::AreaNormal(Vector3 a, Vector3 b, Vector3 c) const {
    return isMirrored ? Cross(c - a, b - a) : Cross(b - a, c - a);
}

} // namespace content
