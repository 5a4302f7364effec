/*
 * Turns the slip of the current contact into grip, tire wear and tire heat, and handles a burst
 * and damage zones. Handling runs once the contact is stored: it works out the slip, scales the
 * friction stiffness, then wears the tire and last heats it. Wear reads the temperature left by
 * the previous step, so heat gained now counts from the next one. When wear uses up the remaining
 * health, the tire bursts and pushes its surroundings and the vehicle apart.
 */
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "vehicle/audio/WheelSFXSheet.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/WheelVFXSheet.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/zones/VehicleDamageZone.h"

#include "utilities/Utility.h"

#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/system/Errors.h"

#include <array>

namespace Trevant::Core {

namespace {

constexpr float wearRate = 0.01f;   // health lost in a second of full slip on a hot tire
constexpr float heatingRate = 0.1f; // 1/s in a full slide
constexpr int mostBlastHits = 32;

} // namespace

// Needs a collider, which Calculations has checked before calling.
void VehicleWheel::Handling(int groundIndex) {
    ToolkitSettings& settings = *Settings();
    const GroundModule& ground = host::At(settings.Grounds(), groundIndex);

    totalSlip = Utility::Max(std::abs(hitInfo.forwardSlip), std::abs(hitInfo.sidewaysSlip));
    // Zero up to the average extremum slip, then rising without an upper limit: with an extremum
    // of 0.4, a slip of 0.7 gives 0.5 and 1.3 gives 1.5.
    totalSlipFactor = Utility::Max(Utility::InverseLerpUnclamped(averageExtremumSlip, 1.0f, totalSlip), 0.0f);

    if (Entry().IsMotorWheel()) {
        collider->SetWheelDampingRate(
            Utility::Lerp(ground.WheelDampingRate(), ground.WheelBurnoutDampingRate(), vehicle->burnoutIntensity));
    }

    if (settings.useWheelHealth) {
        // 0 on the bare rim, 1 at full radius, so the forward grip moves towards the ground's
        // damaged stiffness as the tire shrinks.
        const float damageFactor = Utility::InverseLerp(RimRadius(), Radius(), currentRadius);
        MultiplyForwardFrictionStiffness(Utility::Lerp(ground.DamagedWheelStiffness(), 1.0f, damageFactor));
    }
    MultiplyForwardFrictionStiffness(ground.FrictionStiffness());
    MultiplySidewaysFrictionStiffness(ground.FrictionStiffness());

    if (settings.useWheelHealth)
        WearTire(ground);
    else if (tireHealth < 1)
        RepairWheel();
    HeatTire(ground);
}

void VehicleWheel::WearTire(const GroundModule& ground) {
    // The tire is already gone: this reapplies its visibility and radius without setting off
    // another burst.
    if (tireHealth <= 0)
        return SetTireHealth(tireHealth);

    // Sideways slip counts for a quarter: 0.8 sideways and 0.3 forward make 0.5.
    const float slipFactor = Utility::Clamp01(std::abs(hitInfo.sidewaysSlip) * 0.25f + std::abs(hitInfo.forwardSlip));
    // At full slip, temperature 1, stiffness 1 and intensity 1, a 0.02 s step costs 0.0002, so a
    // new tire lasts 100 seconds. A tire at temperature 0 does not wear, and a negative stiffness
    // cannot give health back.
    const float wear = host::Time::FixedDeltaTime() * Utility::Max(ground.FrictionStiffness(), 0.0f) * slipFactor *
                       tireTemperature * wearRate * Settings()->tireDamageIntensity;
    if (wear < tireHealth) {
        tireHealth -= wear;
        currentRadius = WornRadius();
        return;
    }

    // Effects and blast come before DamageWheel, so Blast still works with the radius the tire had
    // when it burst.
    vfx->ExplodeTire();
    sfx->ExplodeTire();
    if (vehicle->Rigidbody())
        Blast();
    DamageWheel();
}

/// Pushes everything near the bursting tire away, and the vehicle away from all of it.
void VehicleWheel::Blast() {
    const ToolkitSettings& settings = *Settings();
    const float reach = 2 * Radius();
    const host::Vector3 center = hitInfo.point + Transform().Up() * currentRadius;
    const host::LayerMask others =
        ~(host::LayerMask::Of(settings.vehiclesLayer) | host::LayerMask::Of(settings.vehicleWheelsLayer));
    std::array<host::Ref<host::Collider>, mostBlastHits> found;
    const int count = host::Physics::OverlapSphere(center, reach, found, others, host::Triggers::Ignore);
    // Also keeps the recoil below from being divided by zero.
    if (count == 0)
        return;

    const float charge = Width() * (Radius() - tireThickness * 0.01f) * 16;
    host::Vector3 directions;
    float recoil = 0;
    for (const host::Ref<host::Collider>& other : std::span(found).first(count)) {
        host::Vector3 nearest = other->ClosestPoint(center);
        // A nearest point equal to the centre gives no direction, so the bounds are tried instead.
        if (Utility::Approximately(nearest, center))
            nearest = other->ClosestPointOnBounds(center);
        const host::Vector3 direction = Utility::Direction(nearest, center);
        // Full within one radius, fading to nothing at two: with a radius of 0.3, a distance of
        // 0.45 gives 0.5.
        const float closeness = 1 - Utility::InverseLerp(Radius(), reach, host::Distance(center, nearest));

        const host::Ref<host::RigidBody> body = other->AttachedBody();
        if (body)
            body->AddForceAtPosition(-direction * (closeness * settings.tireExplosionForce), center,
                                     host::ForceMode::Impulse);
        directions += direction;
        // A collider without a body has no mass to offer, so the explosion force takes its place.
        recoil += charge * closeness * (body ? body->Mass() : settings.tireExplosionForce);
    }

    // Directions from opposite sides can cancel out; dividing by that length would give no usable
    // vector, so the push goes along the wheel's up axis.
    const bool hasDirection = directions.SqrMagnitude() > std::numeric_limits<float>::min();
    const host::Vector3 away = hasDirection ? directions / directions.Magnitude() : Transform().Up();
    vehicle->Rigidbody()->AddForceAtPosition(away * (recoil / static_cast<float>(count)), center,
                                             host::ForceMode::Impulse);
}

void VehicleWheel::HeatTire(const GroundModule& ground) {
    if (tireHealth <= 0) {
        tireTemperature = 0;
        return;
    }
    const float target = (1 - Wetness()) * totalSlipFactor;
    // At stiffness 1, a full slide on a dry tire heats by 0.1 a second, while a tire without slip
    // cools at a twentieth of that.
    const float rate = ground.FrictionStiffness() * heatingRate * Utility::Lerp(0.05f, 1.0f, target);
    tireTemperature =
        Utility::Max(host::MoveTowards(tireTemperature, target, rate * host::Time::FixedDeltaTime()), 0.0f);
}

void VehicleWheel::DamageTrigger(const host::Ref<Base::VehicleDamageZone>& zone) {
    if (!zone || !zone->Overlaps({.center = hitInfo.point}))
        return;
    // Repair works without ground contact; damage needs it.
    if (zone->zoneType == Base::DamageZoneType::RepairVehicle)
        RepairWheel();
    else if (isGrounded)
        DamageWheel();
}

} // namespace Trevant::Core
