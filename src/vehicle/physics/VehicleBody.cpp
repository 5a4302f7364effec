// Forces on the body itself: the anti-roll bars and the air.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/wheel/SuspensionModule.h"

#include "utilities/Utility.h"

#include "host/physics/RigidBody.h"

namespace Trevant::Core {

using host::Vector3;

namespace {

/// The wheels at one end of an anti-roll bar.
struct Corner {
    int wheelsCount;
    int groundedCount;
    float hitHeight; // of the contact, from the wheel's resting centre, m
    float radius;    // m
    Vector3 anchor;  // where the bar pushes on the body

    /// From 0 at rest or above it to 1 when the wheels hang free.
    float Travel(const SuspensionModule& suspension) const {
        if (groundedCount == 0)
            return 1;
        return Utility::Clamp01(-(hitHeight + radius) * (wheelsCount / groundedCount) / suspension.Travel());
    }
};

void ApplyBar(host::RigidBody& body, const SuspensionModule& suspension, float stiffness, float sidewaysSlip,
              const Corner& left, const Corner& right) {
    const float twist = (left.Travel(suspension) - right.Travel(suspension)) * stiffness;
    // The bar always pulls the rising side down, but lifts the other only in a slide.
    const float mostLift = Utility::Lerp(0.0f, stiffness * -0.5f, std::abs(sidewaysSlip));
    const Vector3 down = -body.Transform().Up();
    if (left.groundedCount > 0)
        body.AddForceAtPosition(down * Utility::Max(mostLift, twist), left.anchor);
    if (right.groundedCount > 0)
        body.AddForceAtPosition(down * Utility::Max(mostLift, -twist), right.anchor);
}

} // namespace

void Vehicle::AntiSwayBars() {
    if (stats.isStationary)
        return;
    if (!stats.isGrounded)
        return AirAntiRoll();

    const StabilityModule& aids = *Stability();
    if (groups.leftWheels.empty() || groups.rightWheels.empty() ||
        !(aids.AntiSwayFront() > 0 || aids.AntiSwayRear() > 0))
        return;

    // The front bar acts amidships while the tires grip, and moves up to its axle as they slide.
    const float frontSlip = std::abs(stats.averageFrontWheelsSidewaysSlip);
    ApplyBar(*rigidbody, *FrontSuspension(), aids.AntiSwayFront(), frontSlip,
             {stats.frontLeftWheelsCount, stats.groundedFrontLeftWheelsCount, stats.averageFrontLeftWheelsHitPoint.y,
              stats.averageFrontLeftWheelsRadius,
              Utility::Lerp(LeftWheelsPosition(), FrontLeftWheelsPosition(), frontSlip)},
             {stats.frontRightWheelsCount, stats.groundedFrontRightWheelsCount, stats.averageFrontRightWheelsHitPoint.y,
              stats.averageFrontRightWheelsRadius,
              Utility::Lerp(RightWheelsPosition(), FrontRightWheelsPosition(), frontSlip)});
    ApplyBar(*rigidbody, *RearSuspension(), aids.AntiSwayRear(), stats.averageRearWheelsSidewaysSlip,
             {stats.rearLeftWheelsCount, stats.groundedRearLeftWheelsCount, stats.averageRearLeftWheelsHitPoint.y,
              stats.averageRearLeftWheelsRadius, RearLeftWheelsPosition()},
             {stats.rearRightWheelsCount, stats.groundedRearRightWheelsCount, stats.averageRearRightWheelsHitPoint.y,
              stats.averageRearRightWheelsRadius, RearRightWheelsPosition()});
}

/// Eases a flying body towards level flight along its path.
void Vehicle::AirAntiRoll() {
    const Vector3 velocity = rigidbody->Velocity();
    if (!Settings()->useAirAntiRoll || (host::Approximately(velocity.x, 0) && host::Approximately(velocity.z, 0)))
        return;

    const Vector3 angularVelocity = rigidbody->AngularVelocity();
    const Vector3 spin = host::Abs(angularVelocity);
    const float pitch = Utility::InverseLerp(0.0f, 90.0f, rigidbody->Rotation().EulerAngles().x);
    const float correction = Utility::Clamp01(Settings()->airAntiRollIntensity * host::Time::FixedDeltaTime() * pitch /
                                              Utility::Max(6.853526f * Utility::Max(spin.x, spin.y, spin.z), 1.0f));

    const host::Quaternion level = host::Quaternion::LookRotation(Vector3{velocity.x, 0, velocity.z}.Normalized());
    Transform().SetRotation(host::Lerp(rigidbody->Rotation(), level, correction));
    rigidbody->SetAngularVelocity(angularVelocity * (1 - correction));
}

void Vehicle::Aerodynamics() {
    const ToolkitSettings& settings = *Settings();
    const StabilityModule& module = *Stability();

    // The chassis adds its wings' drag to the body at every step, and relies on this to take it off again.
    rigidbody->SetDrag(0);
    if (settings.useDrag)
        rigidbody->AddForce(TravelDirection(stats.velocity) *
                            -(module.Drag() * module.DragScale() * stats.currentSpeed / Utility::speedPerVelocity));

    if (!settings.useDownforce)
        return;
    const Vector3 press = Transform().Up() * (-0.01f * stats.currentSpeed);
    if (settings.useDownforceWhenNotGrounded || stats.groundedFrontWheelsCount == stats.frontWheelsCount)
        rigidbody->AddForceAtPosition(press * module.FrontDownforce(), FrontWheelsPosition());
    if (settings.useDownforceWhenNotGrounded || stats.groundedRearWheelsCount == stats.rearWheelsCount)
        rigidbody->AddForceAtPosition(press * module.RearDownforce(), RearWheelsPosition());
}

/// Straight ahead when the vehicle stands still.
Vector3 Vehicle::TravelDirection(const Vector3& velocity) const {
    const bool moves = velocity.SqrMagnitude() > std::numeric_limits<float>::min();
    return moves ? velocity / velocity.Magnitude() : Transform().Forward();
}

} // namespace Trevant::Core
