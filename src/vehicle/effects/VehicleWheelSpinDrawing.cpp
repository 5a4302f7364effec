// Drawing the blur in each frame.

#include "vehicle/effects/VehicleWheelSpin.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleUtilityExtensions.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/Geometry.h"
#include "utilities/Numeric.h"

#include "host/graphics/Camera.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant::VFX {

using host::Quaternion;
using host::Vector3;

namespace {

// At or below this speed no blur is drawn. DrawBlur measures the spread from here too, so the
// copies fan out gradually from none instead of jumping apart.
constexpr float restingRPM = 1;

// Adds a turn of `targetAngle` degrees about an axis of the rotation's own frame; nothing is
// interpolated here.
Quaternion LerpRotationToAngle(const Quaternion& rotation, const Vector3& rotationAxis, float targetAngle) {
    return rotation * Quaternion::Euler(rotationAxis * targetAngle);
}

Quaternion ValidateQuaternion(const Quaternion& rotation, const Quaternion& fallback) {
    return IsFinite(rotation) ? rotation : fallback;
}

/// The normalised blend, without seeking the short way: to a half turn both ways are as short, and rounding would
/// choose anew in every frame.
Quaternion BlendDirectly(const Quaternion& from, const Quaternion& to, float share) {
    return Quaternion{Utility::Lerp(from.x, to.x, share), Utility::Lerp(from.y, to.y, share),
                      Utility::Lerp(from.z, to.z, share), Utility::Lerp(from.w, to.w, share)}
        .Normalized();
}

/// Logs a matrix with an element that is not finite.
bool IsDrawable(const host::Matrix4& matrix) {
    if (std::all_of(matrix.Data(), matrix.Data() + 16, [](float element) { return std::isfinite(element); }))
        return true;

    std::string text;
    // The matrix is stored by columns, so it is transposed to print one row on each line.
    for (const host::Vector4& row : matrix.Transposed().columns)
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", row.x, row.y, row.z, row.w);
    ToolkitDebug::Error("Invalid matrix detected\r\n" + text);
    return false;
}

} // namespace

void VehicleWheelSpin::OnFrame() {
    if (!Awaken() || !IsValid())
        return;

    // The sign is dropped, so a wheel that rolls backwards blurs in the same way.
    const float rpm = std::abs(wheelInstance->RPM());
    const bool isBodyVisible = vehicleInstance->isBodyVisible;
    // DrawBlur stands last because it draws as a side effect: the cheaper tests must all have
    // passed before it runs.
    const bool isBlurred = rpm > restingRPM && isBodyVisible && IsSeen() && DrawBlur(rpm);
    // The real wheel is hidden only while copies stand in for it. With a threshold of 600, a wheel
    // at 400 rpm shows together with its blur, one at 700 rpm shows the blur alone, and one at 700
    // rpm whose blur was culled or had nothing to draw stays visible.
    meshRenderer->SetEnabled(isBodyVisible && !(isBlurred && rpm >= Settings()->wheelHideRPMThreshold));
}

/// Of the cameras that are near the wheel and face it, the last one decides.
bool VehicleWheelSpin::IsSeen() {
    if (!visibilityCulling)
        return true;

    const Vector3 position = Transform().Position();
    // The list dates from the last Restart and includes inactive cameras, so each candidate is
    // tested for presence and activity before its distance and view.
    const auto camera = std::find_if(cameras.rbegin(), cameras.rend(), [&](const auto& candidate) {
        return candidate && candidate->IsActiveAndEnabled() &&
               Distance(candidate->Transform().Position(), position) <= Settings()->wheelSpinCullingDistance &&
               Utilities::VehicleUtilityExtensions::PointInFrontOfViewport(*candidate, position);
    });
    if (camera == cameras.rend())
        return false;

    const Core::WheelModule& module = *wheelInstance->Module();
    const host::Transform& eye = (*camera)->Transform();
    const float angle =
        SignedAngle(module.BrakeCalliper()->Forward(), Utility::Direction(eye.Position(), position), eye.Up());
    // The sign of the angle tells on which side of the wheel's forward direction the camera lies.
    // Zero passes for either side, and a wheel that is neither left nor right passes at any angle.
    return module.IsRightWheel() ? angle <= 0 : !module.IsLeftWheel() || angle >= 0;
}

/// False when there was nothing to draw.
bool VehicleWheelSpin::DrawBlur(float rpm) {
    const ToolkitSettings& settings = *Settings();
    // More copies are each fainter, so that their sum stays about as dense: 16 samples give 0.125
    // before the offset, 32 give 0.0625.
    const float alpha = Utility::Clamp01(TotalBlurAlphaOffset() + 2.0f / settings.wheelSpinSamplesCount);
    // With a threshold of 501 rpm, a wheel at 251 rpm gets 250 / 500 = 0.5, so its copies cover a
    // quarter turn. From the threshold on, the spread stays at 1.
    PlaceCopies(Utility::Clamp01((rpm - restingRPM) / (settings.wheelSpinRPMThreshold - restingRPM)));

    bool hasDrawn = false;
    for (const auto& module : spinMaterials) {
        const host::Ref<host::Material>& material = module->RuntimeSpinMaterial();
        // Placements are empty when each matrix was rejected. Skipping then keeps hasDrawn false,
        // and OnFrame leaves the real wheel visible.
        if (!material || !spinMesh || placements.empty())
            continue;
        // Only the opacity is replaced; the material keeps its own colour.
        material->SetMainColor(material->MainColor().WithAlpha(alpha));

        // As in a renderer, any further materials show the last sub-mesh again.
        const host::MeshDraw draw{.mesh = spinMesh,
                                  .subMesh = Utility::Min(module->MaterialIndex(), spinMesh->SubMeshCount() - 1),
                                  .material = material,
                                  .layer = Owner().Layer(),
                                  .castsShadows = meshRenderer->CastsShadows(),
                                  .receivesShadows = meshRenderer->ReceivesShadows()};
        // The instanced call takes all placements at once and relies on the instancing state that
        // TrimSpinMaterials has set on the material.
        if (host::Graphics::SupportsInstancing()) {
            host::Graphics::DrawMeshInstanced(draw, placements);
        } else {
            for (const host::Matrix4& placement : placements)
                host::Graphics::DrawMesh(draw, placement);
        }
        hasDrawn = true;
    }
    return hasDrawn;
}

/// `spread` is the share of half a turn that the copies cover.
void VehicleWheelSpin::PlaceCopies(float spread) {
    const host::Transform& model = *wheelInstance->Module()->Model();
    const Quaternion start = model.LocalRotation();
    // The axle is the model's local x axis.
    const Quaternion halfTurn = LerpRotationToAngle(start, Vector3::right, 180);
    const Quaternion body = vehicleInstance->Transform().Rotation();
    const Quaternion inModel = RotationInModel(model);
    const Vector3 position = Transform().Position();
    const Vector3 scale = Transform().WorldScale();

    placements.clear();
    const int samples = Settings()->wheelSpinSamplesCount;
    // Both ends are included, so 4 samples place 5 copies, at 0, 1/4, 1/2, 3/4 and 1 of the
    // spread.
    for (int sample = 0; sample <= samples; ++sample) {
        // `spread` is a float and is multiplied first, so the division does not truncate. The
        // blend is not even in angle: a share of 0.25 turns by about 37 degrees and 0.5 by 90.
        const Quaternion spun = BlendDirectly(start, halfTurn, spread * sample / samples);
        // From the outside in: the vehicle, the model turned to this sample, and the mesh within
        // the model. A result that is not finite falls back to the present rotation of the mesh.
        const Quaternion rotation = ValidateQuaternion(body * spun * inModel, Transform().Rotation()).Normalized();
        // Position and scale can still spoil the matrix, so it is tested as a whole, and a bad
        // copy is left out while the others are kept.
        if (const auto placement = host::Matrix4::Trs(position, rotation, scale); IsDrawable(placement))
            placements.push_back(placement);
    }
}

Quaternion VehicleWheelSpin::RotationInModel(const host::Transform& model) const {
    // When the mesh sits on the model itself, its rotation is already in `start`, and adding it
    // here would count it twice.
    if (&Transform() == &model)
        return Quaternion::identity;
    Quaternion rotation;
    for (auto ancestor = Transform().Parent(); ancestor && ancestor != &model; ancestor = ancestor->Parent())
        rotation *= ancestor->LocalRotation();
    return rotation * Transform().LocalRotation();
}

} // namespace Trevant::VFX
