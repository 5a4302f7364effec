/*
 * Poses the visible wheel, colours the hot brake disc and rim edge, and draws the outlines.
 * Renderers takes position and roll from the collider while the game runs, and otherwise uses the
 * wheel's own resting place with no roll. Pose then adds camber and side offset to the model and
 * the calliper alike.
 */
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "vehicle/core/EmissionProperty.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/SpinMaterialModule.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/system/Application.h"
#include "host/system/DebugLines.h"

#include <algorithm>

namespace Trevant::Core {

namespace {

constexpr float rimHeatRate = 2.5f;                  // 1/s
constexpr float gizmoSegmentsPerMetre = 122.966034f; // of radius

} // namespace

// Does nothing in a running game, where OnLateFrame calls Renderers.
void VehicleWheel::RefreshRenderers() {
    if (host::Application::IsPlaying())
        return;
    Angles();
    Renderers();
}

const std::string& VehicleWheel::GetRimMaterialEmissionColorPropertyName() {
    // An empty name means that none is known yet, so a lookup that yields nothing is repeated at
    // the next call. The settings' property is used only when the shader offers none.
    std::string& name = rimMaterialEmissionColorPropertyName;
    if (!name.empty())
        return name;

    const WheelModule* module = Module();
    if (!module || !module->RimEdgeRenderer())
        return name;
    if (const auto material = module->RimEdgeRenderer()->SharedMaterial(module->RimEdgeMaterialIndex())) {
        name = EmissionColorProperty(material->Shader());
        if (name.empty() && !HasInternalErrors())
            name = Settings()->customRimShaderEmissionColorProperty;
    }
    return name;
}

void VehicleWheel::DrawGizmosSelected() {
    if (HasInternalErrors() || !Module())
        return;
    // The outlines would be in the way of an exhaust that is being placed.
    if (vehicle->Exhausts() && std::ranges::any_of(*vehicle->Exhausts(), &Base::VehicleExhaust::editorFoldout))
        return;

    const bool wasAwake = Awaken();
    // The wheel is put to sleep for this one call, the state in which Restart runs Calculations
    // too, and then gets its former state back.
    SetAwaken(false);
    Calculations();
    SetAwaken(wasAwake);

    const bool isRunning = host::Application::IsPlaying() && collider;
    const host::Vector3 center = isRunning ? collider->WorldPose().position : Transform().Position();
    const host::Quaternion facing =
        Transform().Rotation() * host::Quaternion::Euler(0, currentSteerAngle - toeAngle, 0);
    // The number of segments grows with the radius: 0.3 m gives 36.9, rounded to 37.
    const int segments = Utility::RoundToInt(Radius() * gizmoSegmentsPerMetre);
    Utility::DrawCircle(center, facing, Radius(), segments,
                        isRunning && !isGrounded ? host::Color::white : host::Color::green);
    Utility::DrawCircle(center, facing, RimRadius(), segments, host::Color::red);
    // The thickness is in centimetres: 3 takes 0.03 m off, which shows the radius of a worn-out
    // tire.
    Utility::DrawCircle(center, facing, Radius() - tireThickness * 0.01f, segments, Utility::Color::orange);

    const SuspensionModule& suspension = *Suspension();
    const host::Vector3 up = vehicle->Transform().Up();
    // With a target of 0.5 and a length of 0.2 m, the top lies 0.1 m above the wheel's resting
    // centre. The travel is drawn downwards from there.
    const host::Vector3 top = Transform().Position() + up * ((1 - suspension.Target()) * suspension.Length());
    host::DebugLines::Add(top, top - up * suspension.Travel(), Utility::Color::orange);
    host::DebugLines::Add(top, center, host::Color::white);
}

void VehicleWheel::LateCalculations() {
    lateHitInfo = GetWheelHit();
    lateLocalVelocity = ContactVelocity(lateHitInfo);
}

void VehicleWheel::Renderers() {
    const WheelModule* module = Module();
    if (!module)
        return;

    const bool isPlaying = host::Application::IsPlaying();
    if (isPlaying) {
        position = collider->WorldPose().position;
        // One turn per minute is 6 degrees per second, so 500 rpm over 0.02 s adds 60 degrees.
        // Wrapping at 360 keeps the angle from growing until it loses precision.
        wheelRotationFromRPM = host::Repeat(wheelRotationFromRPM + host::Time::DeltaTime() * collider->RPM() * 6, 360);
    } else {
        position = Transform().Position();
        // Outside a running game the yaw below is thus the toe angle alone.
        wheelRotationFromRPM = currentSteerAngle = currentFakeSteerAngle = 0;
    }

    const bool showsFakeAngle = Settings()->counterSteerType == CounterSteerType::VisualsOnly;
    const float yaw = (showsFakeAngle ? currentFakeSteerAngle : currentSteerAngle) - toeAngle;
    const host::Quaternion steered = Transform().Rotation() * host::Quaternion::AngleAxis(yaw, host::Vector3::up);
    // The roll is multiplied on the right, so it turns about the axle as already steered. The
    // calliper is posed with the steered rotation alone and does not spin.
    rotation = steered * host::Quaternion::AngleAxis(wheelRotationFromRPM, host::Vector3::right);
    if (module->Model())
        Pose(*module->Model(), rotation, yaw);
    if (module->BrakeCalliper())
        Pose(*module->BrakeCalliper(), steered, yaw);

    if (isPlaying) {
        HeatBrake();
        HeatRim(*module);
    }
}

void VehicleWheel::Pose(host::Transform& part, const host::Quaternion& partRotation, float yaw) {
    // Position and rotation are set outright first, so the relative camber turn and shift below do
    // not add up from frame to frame.
    part.SetPositionAndRotation(position, partRotation);
    const ToolkitSettings& settings = *Settings();
    if (!settings.useSuspensionAdjustments || !ToolkitSettings::UsingWheelColliderPhysics())
        return;

    const host::Transform& body = vehicle->Transform();
    if (camberAngle != 0) {
        // In play the pivot is the collider's own object, not the posed position, which moves with
        // the spring.
        const host::Vector3 pivot = host::Application::IsPlaying() ? collider->Transform().Position() : position;
        part.RotateAround(pivot, body.Forward(), camberAngle);
    }
    // Where the offset affects the handling it has moved the collider, and the model with it.
    if (!settings.sideOffsetAffectHandling) {
        // The side is -1 on the left and 1 on the right, so a positive offset moves both wheels
        // outwards along their steered axles: 0.05 puts each 0.05 m further out. A middle wheel
        // stays.
        const host::Vector3 axle = host::Quaternion::AngleAxis(yaw, body.Up()) * body.Right();
        part.Translate(axle * (WheelPosition() * Suspension()->SideOffset()), host::Space::World);
    }
}

void VehicleWheel::GlowBrakeDisc() {
    if (!brakeDiscMaterial || !Entry().BrakeDiscRenderer())
        return;

    const std::string& property = Settings()->brakeMaterialEmissionColorProperty;
    // The colour grows with the torque loss: none at 0, half strength at 0.5. The blur has a
    // material of its own and is given the same colour.
    const host::Color glow = Settings()->brakeHeatEmissionColor * brakeTorqueLoss;
    brakeDiscMaterial->SetColor(property, glow);
    if (brakeDiscSpinMaterial && brakeDiscSpinMaterial->RuntimeSpinMaterial())
        brakeDiscSpinMaterial->RuntimeSpinMaterial()->SetColor(property, glow);
}

void VehicleWheel::HeatRim(const WheelModule& module) {
    const ToolkitSettings& settings = *Settings();
    const host::Ref<host::MeshRenderer>& edge = module.RimEdgeRenderer();
    if (!settings.useDamage || !settings.useWheelHealth || !edge)
        return;

    // The first factor reaches 1 at 1 rpm, so it only silences a wheel at or near standstill;
    // beyond that the slip alone sets the heat.
    const float grinding = Utility::Clamp01(std::abs(rpm)) * std::abs(hitInfo.forwardSlip);
    // A tire with any health left puts the rim at 0 at once. On the bare rim, a frame of 0.02 s
    // closes 5% of the gap to the grinding value.
    rimTemperature =
        tireHealth > 0 ? 0 : Utility::Lerp(rimTemperature, grinding, host::Time::DeltaTime() * rimHeatRate);
    if (rimEdgeMaterial)
        rimEdgeMaterial->SetColor(GetRimMaterialEmissionColorPropertyName(),
                                  settings.rimEdgeEmissionColor * rimTemperature);

    // An edge that is hidden by default appears only while it is hot.
    const bool isShown = !module.HideRimEdgePerDefault() || rimTemperature > 0;
    edge->Owner().SetActive(isShown);
    // Hiding the edge by default has disabled its renderer too.
    if (module.HideRimEdgePerDefault())
        edge->SetEnabled(isShown && vehicle->isBodyVisible);
}

} // namespace Trevant::Core
