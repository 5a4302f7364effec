#pragma once

#include "host/graphics/Mesh.h"
#include "host/math/Matrix4.h"
#include "host/math/Rect.h"

#include <functional>

namespace content {

enum class Shading : bool { Flat, Smooth };

/// Models a mesh from simple shapes, each in the current colour, sub-mesh and place. Lives until `Build`.
///
/// Corners are listed clockwise as seen from the front, and solids face outwards, in a mirrored place too.
class MeshBuilder {
public:
    using Points = std::vector<host::Vector3>;

    /// The vertex colour of the shapes that follow.
    MeshBuilder& Paint(const host::Color& value);
    /// The sub-mesh of the shapes that follow.
    MeshBuilder& Use(int subMeshIndex);

    /// Runs `shapes` in a place relative to the current one.
    void At(const host::Matrix4& relative, const std::function<void()>& shapes);
    void At(host::Vector3 position, host::Vector3 eulerAngles, const std::function<void()>& shapes);
    /// Runs `shapes` as they are, and again mirrored in x.
    void OnBothSides(const std::function<void()>& shapes);

    /// A flat convex face. Its texture coordinates are all zero.
    void Face(const Points& corners);
    /// The corners are bottom left, top left, top right and bottom right, of the face and of `uv`.
    void Quad(host::Vector3 a, host::Vector3 b, host::Vector3 c, host::Vector3 d, const host::Rect& uv = {});
    /// A level rectangle that faces up; the rectangle's y is z.
    void Floor(const host::Rect& area, float height, const host::Rect& uv = {});

    /// Joins lines of equally many points. Seen from the front, each line runs upwards and the next lies to its
    /// right. Smooth shading breaks at a point or line that is given twice.
    void Surface(const std::vector<Points>& lines, Shading shading);

    void Box(host::Vector3 center, host::Vector3 size);
    /// A box that stands on `base`, with a top of another width and depth, moved by `topShift`.
    void TaperedBox(host::Vector3 base, host::Vector3 size, host::Vector2 topSize, host::Vector2 topShift = {});
    /// A bar of rectangular section.
    void Beam(host::Vector3 from, host::Vector3 to, float width, float height);
    /// A convex outline, clockwise as seen from its front, that is given a thickness along `depth`, to its back.
    void Extrusion(const Points& outline, host::Vector3 depth);

    /// Turns a profile of (radius, height) about y. It faces outwards where the profile runs upwards.
    void Lathe(const std::vector<host::Vector2>& profile, int sides, Shading shading = Shading::Smooth);
    /// A closed cylinder or cone.
    void Cylinder(host::Vector3 from, host::Vector3 to, float fromRadius, float toRadius, int sides,
                  Shading shading = Shading::Smooth);
    void Ellipsoid(host::Vector3 center, host::Vector3 radii, int sides, Shading shading = Shading::Smooth);

    bool IsEmpty() const { return data.vertices.empty(); }
    host::Ref<host::Mesh> Build(std::string name);

private:
    void AddVertex(host::Vector3 point);
    void AddTriangle(int a, int b, int c);
    host::Vector3 AreaNormal(host::Vector3 a, host::Vector3 b, host::Vector3 c) const;
    void SmoothSurface(const std::vector<Points>& lines, bool isClosed);
    void Walls(const Points& front, const Points& back);

    host::MeshData data{.subMeshes = {{}}};
    host::Matrix4 place;
    bool isMirrored = false;
    host::Color color = host::Color::white;
    int subMesh = 0;
};

} // namespace content
