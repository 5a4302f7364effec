// The aids that bend the physics for the sake of play: easier turning, burnouts, donuts and drifts.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/SteeringModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"

#include "utilities/Utility.h"

#include "host/math/Random.h"
#include "host/physics/RigidBody.h"

namespace Trevant::Core {

using host::ForceMode;
using host::Quaternion;
using host::Vector3;

namespace {

// The cast comes before the division, which would otherwise drop the fraction: 1 of 2 gives 0.5.
// An empty group gives 0.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / whole : 0;
}

// Squares the size but keeps the side: -0.5 becomes -0.25.
float SignedSquare(float value) {
    return value * std::abs(value);
}

} // namespace

// Helps a turn in two ways: an impulse twists the body towards the steered angle, then the
// velocity is rotated along with the heading. It needs at least one steering and one non-steering
// wheel on the ground.
void Vehicle::ArcadeSteerHelpers() {
    const StabilityModule& aids = *Stability();
    if (!aids.useArcadeSteerHelpers || stats.isStationary || stats.groundedSteerWheelsCount == 0 ||
        stats.groundedNonSteerWheelsCount == 0)
        return;

    // Twist the body by how far the turn that it makes falls short of the one that is steered.
    const float limit = Settings()->maximumSteerAngle;
    // The clamped forward speed fades the rate out near standstill and flips its sign in reverse.
    // At 1 rad/s and a forward speed of 1 or more, the turn below is 57.3 / 3, about 19 degrees.
    const float yawRate = rigidbody->AngularVelocity().y * Utility::Clamp(stats.localVelocity.z, -1.0f, 1.0f);
    const float turn = Utility::Clamp(yawRate * host::radiansToDegrees / 3, -limit, limit);
    // Eased rather than set, which smooths jumps in the yaw rate; a step of 0.02 s covers 0.8 of
    // the gap.
    velocityDirection = host::Lerp(velocityDirection, Quaternion::Euler(0, turn, 0), host::Time::FixedDeltaTime() * 40);
    const float steerWheelsDown = Share(stats.groundedSteerWheelsCount, stats.steerWheelsCount);
    steerDirection = Quaternion::Euler(0, stats.steerAngle * steerWheelsDown, 0);

    // Angle has no sign, so the side comes from comparing the y components, which grow with yaw.
    // Steering 20 degrees while turning 5 gives 15; the reverse gives -15.
    const float shortfall =
        host::Angle(velocityDirection, steerDirection) * (steerDirection.y > velocityDirection.y ? 1 : -1);
    // Grows with speed up to 10 and changes sign in reverse. A shortfall of 15 at speed 5 gives 15
    // * 5 / 250 = 0.3, before the intensity.
    const float impulse = shortfall * Utility::Clamp(stats.localVelocity.z, -10.0f, 10.0f) / 250 *
                          aids.ArcadeAngularSteerHelperIntensity();
    rigidbody->AddRelativeTorque(Vector3::up * impulse, ForceMode::Impulse);

    // Carry the velocity round with the body. The turn is taken the short way round, or the step in which the heading
    // passes north would carry nothing, and a steady circle would creep northwards. A larger turn is a reset.
    const float heading = Transform().EulerAngles().y;
    // The heading is stored even when the carry below is skipped. After steps that returned early,
    // the difference spans all of them. Going from 359 to 1 counts as 2 degrees.
    const float turned = host::DeltaAngle(std::exchange(oldYEulerAngle, heading), heading);
    if (std::abs(turned) < 10 && stats.groundedSteerWheelsCount == stats.steerWheelsCount) {
        // Half the turn at an intensity of 1: the body turns 2 degrees and the velocity follows by
        // 1. The rotation changes its direction, not its speed.
        const float carried = turned * aids.ArcadeLinearSteerHelperIntensity() * 0.5f;
        rigidbody->SetVelocity(Quaternion::AngleAxis(carried, Transform().Up()) * rigidbody->Velocity());
    }
}

void Vehicle::Burnouts() {
    if (stats.isStationary)
        return;
    const bool hasFreeAxle = groups.drivetrain == Train::FWD || groups.drivetrain == Train::RWD;
    const bool tractionControlAllows = !Stability()->useTCS || Stability()->TCSAllowBurnouts;
    // A product, so fuel and brake must be pressed together and a fully pressed clutch cancels it.
    // Full fuel and brake with the clutch at 0.5 give 0.5.
    burnoutIntensity = hasFreeAxle && tractionControlAllows && GearboxAllowsBurnouts()
                           ? inputs.RawFuel * inputs.Brake * (1 - inputs.Clutch)
                           : 0;
}

bool Vehicle::CanSlide() {
    const bool crabs = groups.steertrain == Train::AWD && !Steering()->invertRearSteer;
    return !crabs && !stats.isStationary && stats.isGrounded && ToolkitSettings::UsingWheelColliderPhysics();
}

// Shares the handling rate with Drift: torque here scales with the rate, there with one minus it.
// At 0.25, donuts get a quarter of their strength and drifts three quarters.
void Vehicle::Donuts() {
    const float handlingRate = Stability()->HandlingRate();
    if (!CanSlide() || host::Approximately(handlingRate, 0) || groups.motorWheels.empty() || groups.steerWheels.empty())
        return;

    const bool turnsAsSteered = host::Sign(steerAngle) == host::Sign(stats.localAngularVelocity.y);
    // Fades between 0 and 1 at about 1/s, so a brief yaw against the steering weakens the donut
    // rather than ending it at once.
    donutDirection = Utility::Lerp(donutDirection, turnsAsSteered ? 1.0f : 0.0f, host::Time::FixedDeltaTime());

    constexpr float risingRate = 1.618f; // 1/s
    // About 3.5 per second, so a lower target is approached roughly twice as fast as a higher one.
    // Being static, the power is computed once.
    static const float fallingRate = std::pow(risingRate, 2.617924f);
    const float target = DonutTarget();
    const float rate = donutIntensity > target ? fallingRate : risingRate;
    donutIntensity = Utility::Lerp(donutIntensity, target, host::Time::FixedDeltaTime() * rate);
    // A tall vehicle would tip over. The factor is applied at every step, so it must never enlarge the intensity.
    donutIntensity *= Utility::Clamp(1 - 2 * rigidbody->CenterOfMass().y, -1.0f, 1.0f);

    // The torque follows the ratio of the two stiffness values: where they are equal it is the
    // intensity times the handling rate.
    const float torque = stats.averageMotorWheelsFrictionStiffnessSqr * donutIntensity * handlingRate /
                         orgAverageMotorWheelsFrictionStiffnessSqr;
    Utility::AddTorqueAtPosition(*rigidbody, Transform().Up() * torque, DonutPivot(), ForceMode::Acceleration);
}

float Vehicle::DonutTarget() {
    constexpr float fadeSpeed = 60; // km/h
    // 1 at standstill and 0 from 60 km/h; 30 km/h forwards gives 0.5. Together with the wheelspin
    // below, this favours wheels that spin under a slow body.
    const float slowness =
        1 - Utility::Clamp01(stats.currentSpeed * Utility::InvertSign(inputs.Direction < 0) / fadeSpeed);
    const float wheelspin = Utility::Clamp01(stats.averageMotorWheelsSpeed / fadeSpeed);
    // Keeps the sign of the steering angle, and so gives the target its direction.
    const float lock = steerAngle / Steering()->MaximumSteerAngle();
    const float power = stats.wheelPower / Utility::Max(Engine()->Power(), stats.rawEnginePower);
    // Lifted wheels weaken the effect: one of two steering wheels down, with all motor wheels
    // down, leaves 0.5.
    const float contact = Share(stats.groundedSteerWheelsCount, stats.steerWheelsCount) *
                          Share(stats.groundedMotorWheelsCount, stats.motorWheelsCount);
    const float revs = stats.engineRPM / Behaviour()->PeakTorqueRPM();
    // The target is divided by this, so a faster spin lowers it and the donut limits itself. The
    // floor of 0.1 avoids dividing by zero before the body turns.
    const float yawRate = Utility::Max(std::abs(stats.localAngularVelocity.y), 0.1f);

    const float target = slowness * inputs.RawFuel * wheelspin * lock * power * contact * donutDirection * revs /
                         yawRate * stats.motorWheelsCount * 0.5f;
    if (groups.drivetrain != Train::AWD)
        return target;
    return target * (stats.rearWheelsCount / stats.frontWheelsCount) +
           (Transmission()->CenterDifferential()->BiasAB() - 0.5f) * 2;
}

/// The point that the vehicle spins round, with a little jitter.
Vector3 Vehicle::DonutPivot() {
    const Vector3 leftWheels = LeftWheelsPosition();
    const Vector3 rightWheels = RightWheelsPosition();
    // Rear drive pivots about the front axle unless all wheels steer; other drivetrains do so only
    // when the rear wheels steer. Otherwise the pivot lies between the left and right wheel
    // positions.
    const bool aboutFrontAxle =
        groups.drivetrain == Train::RWD ? groups.steertrain != Train::AWD : groups.steertrain == Train::RWD;

    Vector3 first = aboutFrontAxle ? FrontLeftWheelsPosition() : leftWheels;
    Vector3 second = aboutFrontAxle ? FrontRightWheelsPosition() : rightWheels;
    if (groups.steertrain == Train::RWD && Steering()->invertRearSteer)
        std::swap(first, second);

    // The jitter stays within a tenth of the distance between the sides: at most 0.16 m for 1.6 m.
    const Vector3 jitter = host::Random::InsideUnitSphere() * (0.1f * Utility::Distance(leftWheels, rightWheels));
    // The steering wheel slides the pivot between the two points: -1 gives the first, 0 the middle
    // and 1 the second.
    return Utility::Lerp(first, second, (1 + inputs.SteeringWheel) / 2) + Transform().Right() * jitter.x +
           Transform().Forward() * jitter.y;
}

void Vehicle::Drift() {
    const float handlingRate = Stability()->HandlingRate();
    // The count is tested as well, since with no motor wheels 0 == 0 would pass.
    const bool motorWheelsDown = stats.motorWheelsCount > 0 && stats.groundedMotorWheelsCount == stats.motorWheelsCount;
    if (host::Approximately(handlingRate, 1) || !CanSlide() || !motorWheelsDown)
        return;

    // Direction turns both the torque and the push round when it is negative. A handling rate of
    // 0.3 with Direction 1 gives 0.7.
    const float strength = (1 - handlingRate) * inputs.Direction;
    rigidbody->AddRelativeTorque(Vector3::up * (strength * inputs.SteeringWheel), ForceMode::Acceleration);

    // Keep the slide going: push on while the rear wheels spin, and out while they slip.
    const float spin = Utility::Clamp01(10 * Utility::Square(stats.averageRearWheelsSmoothForwardSlip));
    // The sign picks the side of the outward push, while the forward push takes the size alone. A
    // slip of -0.5 gives -0.25: about 0.58 forwards at full spin and 0.17 to the left, before the
    // strength.
    const float slide = SignedSquare(stats.averageRearWheelsSmoothSidewaysSlip);
    const Vector3 push =
        Transform().Forward() * (spin * std::abs(slide) * 2.3333333f) + Transform().Right() * (slide * 0.6666667f);
    rigidbody->AddForce(push * strength, ForceMode::Acceleration);
}

} // namespace Trevant::Core
