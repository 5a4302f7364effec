/*
 * Holds one axle's spring and alignment values within their limits and shows changes in the
 * editor. Length and stance are tied: the lowest stance allowed depends on the length, so a change
 * to either goes through the same clamp. The alignment setters take their limits from the
 * settings, which must be loaded by then, and afterwards refresh the wheels if previewing is on.
 */
#include "vehicle/physics/wheel/SuspensionModule.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"

namespace Trevant::Core {

namespace {

// The travel that a negative stance has to leave.
constexpr float shortestTravel = 0.05f; // m

float Within(float limit, float value) {
    return Utility::Clamp(value, -limit, limit);
}

} // namespace

SuspensionModule::SuspensionModule(host::Ref<Vehicle> vehicle, const SuspensionModule& source)
    : lengthStance(source.lengthStance), camber(source.camber), caster(source.caster), toe(source.toe),
      sideOffset(source.sideOffset), vehicle(vehicle) {
    // For these four, zero or less means unset and the default stays. The values copied above may
    // rightly be zero or negative.
    for (const auto field : {&SuspensionModule::length, &SuspensionModule::stiffness, &SuspensionModule::damper,
                             &SuspensionModule::target}) {
        if (source.*field > 0)
            this->*field = source.*field;
    }
}

void SuspensionModule::SetLength(float metres) {
    length = Utility::Max(metres, 0.001f);
    // A shorter spring allows less lowering, so the present stance is fitted to the new length.
    ClampStance(lengthStance);
}

void SuspensionModule::SetLengthStance(float fraction) {
    ClampStance(fraction);
    Preview();
}

void SuspensionModule::SetStiffness(float value) {
    // Kept above zero, which the copying constructor would take for unset.
    stiffness = Utility::Max(value, 1.0f);
}

void SuspensionModule::SetDamper(float value) {
    damper = Utility::Max(value, 1.0f);
}

void SuspensionModule::SetTarget(float fraction) {
    target = Utility::Clamp01(fraction);
}

void SuspensionModule::SetCamber(float degrees) {
    camber = Within(Toolkit::Settings()->maximumCamberAngle, degrees);
    Preview();
}

void SuspensionModule::SetCaster(float degrees) {
    caster = Within(Toolkit::Settings()->maximumCasterAngle, degrees);
    Preview();
}

void SuspensionModule::SetToe(float degrees) {
    toe = Within(Toolkit::Settings()->maximumToeAngle, degrees);
    Preview();
}

void SuspensionModule::SetSideOffset(float metres) {
    sideOffset = Within(Toolkit::Settings()->maximumSideOffset, metres);
    Preview();
}

void SuspensionModule::Describe(host::Fields& fields) {
    fields("length", length);
    fields("lengthStance", lengthStance);
    fields("stiffness", stiffness);
    fields("damper", damper);
    fields("target", target);
    fields("camber", camber);
    fields("caster", caster);
    fields("toe", toe);
    fields("sideOffset", sideOffset);
    fields("vehicle", vehicle);
}

void SuspensionModule::ClampStance(float fraction) {
    // At a length of 0.2 the lowest stance is -(1 - 0.05 / 0.2) = -0.75, which leaves 0.2 * 0.25 =
    // 0.05 m of travel. At 0.05 or less the inner clamp gives 0, so the spring cannot be shortened
    // further. SetLength keeps the divisor above zero.
    lengthStance = Utility::Clamp(fraction, -Utility::Clamp01(1 - shortestTravel / length), 1.0f);
}

// Does nothing in play or for a suspension without a vehicle.
void SuspensionModule::Preview() const {
    if (vehicle && !host::Application::IsPlaying() && Toolkit::Settings()->previewSuspensionAdjustmentsAtEditMode)
        vehicle->RefreshWheelsRenderers();
}

} // namespace Trevant::Core
