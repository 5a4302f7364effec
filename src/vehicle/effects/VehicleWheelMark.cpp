/*
 * Lays a skid mark as a mesh strip that grows behind a wheel. CreateNew chooses the material,
 * builds the object and lays the first anchor; after that UpdateMark adds anchors through
 * AddMarkAnchor and has UpdateMesh write the new quads. Anchors stay in world space and are
 * converted to the object's space only when WriteQuad puts them into the mesh. Slot n of the mesh
 * joins anchors n - 1 and n, so there are as many slots as anchors, with slot 0 left blank.
 */
#include "vehicle/effects/VehicleWheelMark.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/WheelVFXSheet.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/Geometry.h"
#include "utilities/Numeric.h"

#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/RigidBody.h"
#include "host/system/DebugLines.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant::VFX {

using host::Vector3;

namespace {

// The square of 0.1 m, compared with squared distances to save a root: a step of 0.08 m gives
// 0.0064 and is too short.
constexpr float sqrAnchorSpacing = 0.01f; // m²
constexpr int quadVertices = 4;
// Corners 0 and 1 are the left and right of the quad's start, 2 and 3 those of its end. Both
// triangles wind the same way, so they face the same side.
constexpr int quadCorners[] = {0, 2, 1, 2, 3, 1};
constexpr int quadIndices = std::size(quadCorners);

// Null for an index outside the catalogue, which includes the -1 that a mark starts with.
const Core::GroundModule* FindGround(int index) {
    if (Toolkit::HasInternalErrors())
        return nullptr;
    const auto& grounds = Toolkit::Settings()->Grounds();
    return index >= 0 && index < std::ssize(grounds) ? &grounds[index] : nullptr;
}

/// From the strip's left edge to its right, in tire widths. It grows longer as the wheel slides sideways.
Vector3 Across(Core::VehicleWheel& wheel) {
    const host::WheelHit& hit = wheel.LateHitInfo();
    const Vector3 velocity = wheel.LateLocalVelocity();
    const float speed = velocity.Magnitude();
    // At a standstill this is the wheel's forward direction alone; with speed it turns towards the
    // direction of travel.
    const Vector3 along = Lerp(hit.forwardDir, wheel.Transform().TransformDirection(velocity).Normalized(), speed);
    const Vector3 right = Utility::DirectionRight(along, hit.normal);

    const float sign = velocity.z >= 0 ? 1 : -1;
    const float driftAngle =
        Angle((hit.forwardDir * sign).Normalized(), wheel.VehicleInstance()->Rigidbody()->Velocity().Normalized());
    // The factor runs from 1 to 2 and stops growing at 90 degrees: a drift of 45 degrees gives
    // 1.5. The sign reverses the direction for a wheel that rolls backwards.
    const Vector3 sideways = hit.sidewaysDir * (sign * (1 + Utility::Min(driftAngle / 90, 1.0f)));
    // The share of sideways motion sets the blend: a local velocity of 3 across and 4 along has
    // speed 5 and so a share of 0.6. The test for speed avoids dividing by zero.
    return Lerp(right, (right + right + sideways) / 3, speed > 0 ? std::abs(velocity.x / speed) : 1);
}

// Keeps what earlier slots hold, so only new or changed quads need writing. Three anchors take 12
// vertices and 18 indices; the six indices of slot 0 all point at vertex 0 and draw nothing.
void Resize(host::MeshData& strip, int slots) {
    const int vertices = slots * quadVertices;
    strip.vertices.resize(vertices);
    strip.normals.resize(vertices);
    strip.tangents.resize(vertices);
    strip.colors.resize(vertices);
    strip.uv.resize(vertices);
    strip.subMeshes.front().resize(slots * quadIndices);
}

} // namespace

// Everything that can refuse the mark is tested before the object is created, so a refusal leaves
// nothing in the scene.
host::Ref<VehicleWheelMark> VehicleWheelMark::CreateNew(const Wheel& wheel, float slip) {
    const Core::GroundModule* ground =
        wheel && wheel->VehicleInstance() ? FindGround(wheel->CurrentGroundIndex()) : nullptr;
    if (!ground)
        return nullptr;
    // A tire without health counts as flat only while both damage and wheel health are switched
    // on.
    const bool isFlat = !(wheel->TireHealth() > 0) && Settings()->useDamage && Settings()->useWheelHealth;
    const host::Ref<host::Material>& material = isFlat ? ground->flatWheelMarkMaterial : ground->markMaterial;
    if (!material)
        return nullptr;

    const host::Ref<host::SceneObject> object = host::SceneObject::Create("Mark");
    if (wheel->GroundMapper())
        object->Transform().SetParent(wheel->GroundMapper()->Transform());

    const host::Ref<VehicleWheelMark> mark = object->AddComponent<VehicleWheelMark>();
    mark->groundIndex = wheel->CurrentGroundIndex();
    mark->uvTiling = isFlat ? ground->FlatWheelMarkMaterialTiling() : ground->MarkMaterialTiling();
    mark->renderer = host::MeshRenderer::AddTo(*object, nullptr, {material});
    mark->renderer->SetCastsShadows(false);
    mark->filter = object->GetComponent<host::MeshFilter>();
    // The filter and renderer have to be set by now, because AddMarkAnchor refuses while
    // CanBeDrawn is false.
    mark->AddMarkAnchor(wheel, slip);
    return mark;
}

// The count is taken before the anchor is added, to tell a new anchor from one that was skipped as
// too close; both count as success. With 5 anchors and a sixth added, the update starts at index 4
// and rewrites quads 4 and 5.
bool VehicleWheelMark::UpdateMark(const Wheel& wheel, float opacity) {
    const int count = AnchorsCount();
    if (HasInternalErrors() || count == 0 || count >= mostAnchors || !wheel || !wheel->VehicleInstance() ||
        wheel->CurrentGroundIndex() != groundIndex || !AddMarkAnchor(wheel, Utility::Clamp01(opacity)))
        return false;

    // A wheel that stands on its mark would otherwise send the same mesh to the device in every frame.
    if (AnchorsCount() > count)
        UpdateMesh(wheel, count - 1);
    return true;
}

// True does not mean that an anchor was added, so callers compare AnchorsCount. The limit of
// mostAnchors is kept by UpdateMark, not here.
bool VehicleWheelMark::AddMarkAnchor(const Wheel& wheel, float opacity) {
    if (!CanBeDrawn())
        return false;

    const host::WheelHit& hit = wheel->LateHitInfo();
    // A hit point at the exact origin is taken as no contact. That ends a mark that has anchors,
    // with its last anchor's opacity set to 0, while an empty mark just stays empty.
    if (hit.point == Vector3::zero) {
        if (markAnchors.empty())
            return true;
        markAnchors.back().opacity = 0;
        return false;
    }

    // Lifts the strip off the ground along the normal; in the same plane the two surfaces would
    // flicker.
    const Vector3 position = hit.point + hit.normal * Settings()->wheelMarkGroundOffset;
    if (opacity > 0 && AnchorsCount() >= 2 &&
        (position - markAnchors.back().position).SqrMagnitude() < sqrAnchorSpacing)
        return true;

    const Vector3 across = Across(*wheel);
    const Vector3 tangent = across.Normalized();
    // The vector keeps its length here, unlike the tangent, so a slide widens the strip: a width
    // of 0.2 m and a length of 1.25 put each edge 0.125 m from the middle.
    const Vector3 halfWidth = across * (wheel->Width() / 2);
    markAnchors.push_back({.tangent = {tangent.x, tangent.y, tangent.z, 1},
                           .position = position,
                           .normal = hit.normal,
                           .left = position - halfWidth,
                           .right = position + halfWidth,
                           .opacity = opacity});
    return true;
}

void VehicleWheelMark::UpdateMesh(const Wheel& wheel, int updateStartIndex) {
    if (!wheel || !wheel->VehicleInstance() || !CanBeDrawn())
        return;

    // Held between 1 and the last anchor: with 6 anchors, 0 becomes 1 and 9 becomes 5. With a
    // single anchor the loop below does not run.
    int firstSlot = Utility::Max(Utility::Min(AnchorsCount() - 1, updateStartIndex), 1);
    if (!filter->SharedMesh()) {
        filter->SetSharedMesh(host::Create<host::Mesh>());
        filter->SharedMesh()->SetName(fmt::format("{}_{}_{}", wheel->VehicleInstance()->Name(), wheel->Name(),
                                                  wheel->vfx ? wheel->vfx->GroundMarks().size() : 0));
        // A new mesh has no earlier quads, so all of them are written whatever start was asked
        // for.
        firstSlot = 1;
    }

    host::Mesh& mesh = *filter->SharedMesh();
    host::MeshData strip = mesh.TakeData();
    Resize(strip, AnchorsCount());
    // Must go upwards, since each quad reads the texture length at which the one before it ended.
    for (int slot = firstSlot; slot < AnchorsCount(); ++slot)
        WriteQuad(strip, slot);
    mesh.SetData(std::move(strip));
}

Core::GroundModule VehicleWheelMark::Ground() const {
    const Core::GroundModule* ground = FindGround(groundIndex);
    return ground ? *ground : Core::GroundModule();
}

void VehicleWheelMark::DrawGizmosSelected() const {
    if (HasInternalErrors())
        return;
    for (int index = 1; index < AnchorsCount(); ++index) {
        const MarkAnchor& from = markAnchors[index - 1];
        const MarkAnchor& to = markAnchors[index];
        host::DebugLines::Add(from.position, to.position,
                              Settings()->wheelMarkGizmoColor.WithAlpha(Utility::Average(from.opacity, to.opacity)));
    }
}

// The mesh was made by UpdateMesh for this mark alone, so it is destroyed along with it.
void VehicleWheelMark::OnDestroy() {
    if (filter)
        host::Destroy(filter->SharedMesh());
    host::Destroy(Owner());
}

bool VehicleWheelMark::CanBeDrawn() const {
    return filter && renderer && renderer->SharedMaterial();
}

/// Slot 0 has no anchor before it, and stays all zero.
void VehicleWheelMark::WriteQuad(host::MeshData& strip, int slot) {
    // A ground that is rotated and unevenly scaled shears its children, so the object's space is not quite the world.
    const host::Matrix4 toLocal = Transform().WorldToLocal();
    // Normals need the inverse transpose of the matrix used for points. For world to local that is
    // the transposed local to world matrix; with the point matrix, uneven scaling would tilt them.
    const host::Matrix4 normalToLocal = Transform().LocalToWorld().Transposed();
    const auto writeEdge = [&](int vertex, const MarkAnchor& anchor, float length) {
        for (const int side : {0, 1}) {
            strip.vertices[vertex + side] = toLocal.MultiplyPoint(side == 0 ? anchor.left : anchor.right);
            strip.normals[vertex + side] = normalToLocal.MultiplyVector(anchor.normal).Normalized();
            strip.tangents[vertex + side] = anchor.tangent;
            strip.colors[vertex + side] = host::Color::white.WithAlpha(anchor.opacity);
            strip.uv[vertex + side] = {static_cast<float>(side), length};
        }
    };

    const MarkAnchor& from = markAnchors[slot - 1];
    const MarkAnchor& to = markAnchors[slot];
    const int first = slot * quadVertices;
    // The last vertex of the slot before, 11 for slot 3, holds the length reached there, so the
    // texture runs on without a jump. For slot 1 it is a vertex of the blank slot, and the length
    // starts at 0.
    const float lengthBefore = strip.uv[first - 1].y;
    // Set from the stored length and not added to the old total, so rewriting a quad does not
    // count it twice. With 2 repeats in a metre, a quad of 0.5 m adds 1.
    markLength = lengthBefore + Distance(from.position, to.position) * uvTiling;
    writeEdge(first, from, lengthBefore);
    writeEdge(first + 2, to, markLength);
    // Slot 2 starts at vertex 8 and writes 8, 10, 9, 10, 11, 9 from index 12 on.
    std::ranges::transform(quadCorners, strip.subMeshes.front().begin() + slot * quadIndices,
                           [first](int corner) { return first + corner; });
}

} // namespace Trevant::VFX
