#include "host/physics/simulation/WheelSolver.h"

#include "host/physics/simulation/Fixture.h"

#include <algorithm>

namespace host::simulation {

namespace {

constexpr btScalar standstill = 1e-4;        // m/s; slip is never measured against less, so a parked car creeps slower
constexpr btScalar reportedStandstill = 0.5; // m/s; below this the slips that scripts see fade to zero
constexpr btScalar tinySlip = 1e-4;          // stands in for no slip, where the secant of a curve is its tangent
constexpr btScalar stopRecovery = 0.3;       // share of an overrun of the hard stop that a step takes back
constexpr btScalar fastestRecovery = 0.8;    // m/s; any faster, and a kerb would launch the car
constexpr btScalar fastestSpin = 1e4;        // rad/s
constexpr btScalar stiffestSpring = 2;       // in mass over step squared; a whole step is unstable from 4
constexpr btScalar singleAxleSpread = 1e-3;  // m²; keeps the weight shares finite for wheels that stand in a line

btScalar ForwardReference(btScalar treadSpeed, btScalar groundSpeed, btScalar least) {
    return std::max({std::abs(treadSpeed), std::abs(groundSpeed), least});
}

btScalar SidewaysReference(btScalar forwardSpeed, btScalar sidewaysSpeed, btScalar least) {
    return std::max(std::sqrt(forwardSpeed * forwardSpeed + sidewaysSpeed * sidewaysSpeed), least);
}

/// 0 while a braked wheel slips no more than its best grip needs, rising to 1 as it stops turning.
btScalar Lock(const FrictionCurve& curve, btScalar treadSpeed, btScalar groundSpeed) {
    const btScalar reference = std::max(std::abs(groundSpeed), reportedStandstill);
    const btScalar excess =
        (groundSpeed < 0 ? treadSpeed - groundSpeed : groundSpeed - treadSpeed) - curve.extremumSlip * reference;
    if (excess <= 0 || curve.extremumSlip >= 1)
        return 0;
    return std::min<btScalar>(excess / ((1 - curve.extremumSlip) * reference), 1);
}

/// A brake takes spin away, and never gives any.
btScalar Braked(btScalar spin, btScalar loss) {
    return std::copysign(std::max<btScalar>(std::abs(spin) - loss, 0), spin);
}

void SpinInTheAir(Wheel& wheel, btScalar step) {
    const WheelSettings& settings = wheel.settings;
    const btScalar gain = step / wheel.Inertia();
    const btScalar spin = Braked(wheel.spin + settings.motorTorque * gain, settings.brakeTorque * gain);
    wheel.spin = std::clamp(spin / (1 + settings.dampingRate * gain), -fastestSpin, fastestSpin);
    wheel.forwardForce = wheel.sidewaysForce = 0;
}

} // namespace

WheelSolver::Axis::Axis(const Body& body, const btVector3& point, const btVector3& along,
                        const btVector3& groundVelocity)
    : direction{along, (point - body.WorldCenterOfMass()).cross(along)}, response(body.Response(direction)),
      inverseMass(direction.Dot(response)), groundSpeed(along.dot(groundVelocity)) {}

void WheelSolver::Grip::Set(const FrictionCurve& curve, btScalar slipSpeed, btScalar referenceSpeed,
                            btScalar loadImpulse) {
    slipSpeed = std::max(std::abs(slipSpeed), tinySlip * referenceSpeed);
    slope = curve.Evaluate(static_cast<float>(slipSpeed / referenceSpeed)) * loadImpulse / slipSpeed;
    limit = std::max(std::max(curve.extremumValue, curve.asymptoteValue) * curve.stiffness, 0.0f) * loadImpulse;
}

btScalar WheelSolver::Grip::Impulse(btScalar slipSpeed, btScalar inverseMass) const {
    return std::clamp(slipSpeed * (slope / (1 + slope * inverseMass)), -limit, limit);
}

// Calls are a good part of the cost of a sub-step, so all that this uses is inlined.
[[gnu::flatten]] Motion WheelSolver::Solve(const Body& body, const Motion& acceleration, btScalar gravity,
                                           btScalar stepLength) {
    Motion velocity = body.Velocity();
    const BodySettings& settings = body.Settings();
    const bool slow = velocity.linear.length() < settings.subStepSpeedThreshold;
    const int subSteps = slow ? settings.subStepsBelowThreshold : settings.subStepsAboveThreshold;
    step = stepLength;
    subStep = step / subSteps;
    Prepare(body, gravity);

    for (int done = 0; done < subSteps; ++done) {
        for (Corner& corner : corners)
            MeasureLoad(corner, velocity);

        // Starting from the tires' last answers leaves little to correct, so no wheel gains by being solved first.
        velocity.Add(acceleration, subStep);
        for (const Corner& corner : corners) {
            velocity.Add(corner.normal.response, corner.springImpulse);
            velocity.Add(corner.forward.response, corner.forwardGrip.impulse);
            velocity.Add(corner.right.response, corner.sidewaysGrip.impulse);
        }
        for (Corner& corner : corners) {
            SolveHardStop(corner, velocity);
            SolveTire(corner, velocity);
            corner.totalImpulse +=
                {corner.forwardGrip.impulse, corner.springImpulse + corner.stopImpulse, corner.sidewaysGrip.impulse};
        }
    }

    for (const Corner& corner : corners)
        Report(body, corner, velocity);
    return velocity;
}

void WheelSolver::Prepare(const Body& body, btScalar gravity) {
    ShareWeight(body);
    corners.clear();
    for (std::size_t index = 0; index < shares.size(); ++index) {
        Wheel& wheel = *body.Wheels()[index];
        if (wheel.ground.fixture)
            corners.push_back(MakeCorner(body, wheel, shares[index] * body.Settings().mass * gravity));
        else
            SpinInTheAir(wheel, step);
    }
}

/// The most even shares that balance the body about its centre of mass. They vary linearly across the floor plan.
void WheelSolver::ShareWeight(const Body& body) {
    const auto count = static_cast<btScalar>(body.Wheels().size());
    btVector3 middle = Zero();
    for (const Wheel* wheel : body.Wheels())
        middle += wheel->mount.getOrigin() / count;

    btScalar xx = singleAxleSpread, xz = 0, zz = singleAxleSpread;
    for (const Wheel* wheel : body.Wheels()) {
        const btVector3 offset = wheel->mount.getOrigin() - middle;
        xx += offset.x() * offset.x();
        xz += offset.x() * offset.z();
        zz += offset.z() * offset.z();
    }
    const btVector3 lean = body.CenterOfMass() - middle;
    const btVector3 gradient =
        btVector3(zz * lean.x() - xz * lean.z(), 0, xx * lean.z() - xz * lean.x()) / (xx * zz - xz * xz);

    shares.clear();
    btScalar sum = 0;
    for (const Wheel* wheel : body.Wheels()) {
        shares.push_back(std::max<btScalar>(1 / count + gradient.dot(wheel->mount.getOrigin() - middle), 0));
        sum += shares.back();
    }
    for (btScalar& share : shares)
        share /= sum;
}

WheelSolver::Corner WheelSolver::MakeCorner(const Body& body, Wheel& wheel, btScalar weight) const {
    const WheelSettings& settings = wheel.settings;
    const WheelGround& ground = wheel.ground;
    const btVector3 up = body.Basis() * wheel.mount.getBasis().getColumn(1);
    const btVector3 tirePoint = ground.point + up * settings.forceAppPointDistance;
    const btVector3 groundVelocity = ground.fixture->body ? ground.fixture->body->PointVelocity(ground.point) : Zero();

    Corner corner{.wheel = &wheel,
                  .normal = {body, ground.point, ground.normal, groundVelocity},
                  .forward = {body, tirePoint, ground.forward, groundVelocity},
                  .right = {body, tirePoint, ground.right, groundVelocity},
                  .forwardGrip = {.impulse = wheel.forwardForce * subStep},
                  .sidewaysGrip = {.impulse = wheel.sidewaysForce * subStep},
                  .radius = wheel.Radius(),
                  .inverseInertia = 1 / wheel.Inertia(),
                  .strutRatio = 1 / up.dot(ground.normal),
                  .totalImpulse = Zero()};
    corner.coupling = corner.right.direction.Dot(corner.forward.response);
    corner.spinRetention = 1 / (1 + settings.dampingRate * subStep * corner.inverseInertia);

    const btScalar mass = 1 / (corner.normal.inverseMass * corner.strutRatio * static_cast<btScalar>(shares.size()));
    corner.spring = std::min<btScalar>(settings.suspension.spring, stiffestSpring * mass / (step * step));
    corner.damper = std::min<btScalar>(settings.suspension.damper, mass / subStep);
    corner.extendedLoad = weight - corner.spring * settings.suspension.targetPosition * wheel.Travel();

    const btScalar room = (wheel.Travel() - wheel.compression) / corner.strutRatio;
    corner.closingLimit = room >= 0 ? room / step : std::max(room * stopRecovery / step, -fastestRecovery);
    return corner;
}

void WheelSolver::MeasureLoad(Corner& corner, const Motion& velocity) const {
    Wheel& wheel = *corner.wheel;
    const btScalar compressionSpeed = -corner.normal.Speed(velocity) * corner.strutRatio;
    wheel.compression += compressionSpeed * subStep;
    const btScalar load = corner.extendedLoad + corner.spring * std::min(wheel.compression, wheel.Travel()) +
                          corner.damper * compressionSpeed;
    corner.springImpulse = wheel.compression >= 0 ? std::max<btScalar>(load, 0) * subStep : 0;

    const btScalar loadImpulse = corner.springImpulse + corner.stopImpulse;
    const btScalar tread = wheel.spin * corner.radius;
    const btScalar forward = corner.forward.Speed(velocity);
    const btScalar sideways = corner.right.Speed(velocity);
    corner.forwardGrip.Set(wheel.settings.forwardFriction, tread - forward,
                           ForwardReference(tread, forward, standstill), loadImpulse);
    const FrictionCurve& sidewaysCurve = wheel.settings.sidewaysFriction;
    const btScalar speed = SidewaysReference(forward, sideways, standstill);
    corner.sidewaysGrip.Set(sidewaysCurve, sideways, speed, loadImpulse);

    // A locked tire only rubs, against whichever way it slides. That is why it cannot steer, and why the handbrake
    // swings the tail out. Wheelspin is left to the scripts, which soften the curves for it themselves.
    if (const btScalar lock = Lock(wheel.settings.forwardFriction, tread, forward); lock > 0) {
        const btScalar rubbing = sidewaysCurve.Evaluate(1.0f) * loadImpulse / speed;
        corner.sidewaysGrip.slope += (rubbing - corner.sidewaysGrip.slope) * lock;
    }
}

void WheelSolver::SolveHardStop(Corner& corner, Motion& velocity) {
    const btScalar excess = -corner.normal.Speed(velocity) - corner.closingLimit;
    corner.stopImpulse = 0;
    if (excess > 0) {
        corner.stopImpulse = excess / corner.normal.inverseMass;
        velocity.Add(corner.normal.response, corner.stopImpulse);
    }
}

void WheelSolver::SolveTire(Corner& corner, Motion& velocity) const {
    // Both speeds are read before either push, and the second is corrected for the first: half the waiting for results.
    Grip& forward = corner.forwardGrip;
    Grip& sideways = corner.sidewaysGrip;
    const btScalar forwardSpeed = corner.forward.Speed(velocity) - forward.impulse * corner.forward.inverseMass;
    const btScalar sidewaysSpeed = corner.right.Speed(velocity) - sideways.impulse * corner.right.inverseMass;

    const btScalar forwardChange = Roll(corner, forwardSpeed) - forward.impulse;
    const btScalar slip = sidewaysSpeed + forwardChange * corner.coupling;
    const btScalar sidewaysChange = sideways.Impulse(-slip, corner.right.inverseMass) - sideways.impulse;
    forward.impulse += forwardChange;
    sideways.impulse += sidewaysChange;
    velocity.Add(corner.forward.response, forwardChange);
    velocity.Add(corner.right.response, sidewaysChange);
}

btScalar WheelSolver::Roll(const Corner& corner, btScalar groundSpeed) const {
    Wheel& wheel = *corner.wheel;
    const Grip& grip = corner.forwardGrip;
    const btScalar spinPerImpulse = corner.radius * corner.inverseInertia;
    const btScalar spinPerTorque = subStep * corner.inverseInertia;
    btScalar spin = (wheel.spin + wheel.settings.motorTorque * spinPerTorque) * corner.spinRetention;

    btScalar impulse = 0;
    bool locked = false;
    if (wheel.settings.brakeTorque > 0) {
        impulse = grip.Impulse(-groundSpeed, corner.forward.inverseMass);
        const btScalar toHold = spin - impulse * spinPerImpulse;
        const btScalar available = wheel.settings.brakeTorque * spinPerTorque;
        locked = std::abs(toHold) <= available;
        spin = locked ? 0 : spin - std::copysign(available, toHold);
    }
    if (!locked) {
        impulse = grip.Impulse(spin * corner.radius - groundSpeed,
                               corner.forward.inverseMass + spinPerImpulse * corner.radius);
        spin -= impulse * spinPerImpulse;
    }

    wheel.spin = std::clamp(spin, -fastestSpin, fastestSpin);
    return impulse;
}

void WheelSolver::Report(const Body& body, const Corner& corner, const Motion& velocity) const {
    Wheel& wheel = *corner.wheel;
    WheelGround& ground = wheel.ground;
    wheel.forwardForce = corner.forwardGrip.impulse / subStep;
    wheel.sidewaysForce = corner.sidewaysGrip.impulse / subStep;

    const btScalar tread = wheel.spin * corner.radius;
    const btScalar forward = corner.forward.Speed(velocity);
    const btScalar sideways = corner.right.Speed(velocity);
    ground.load = corner.totalImpulse.y() / step;
    ground.forwardSlip = (tread - forward) / ForwardReference(tread, forward, reportedStandstill);
    ground.sidewaysSlip = sideways / SidewaysReference(forward, sideways, reportedStandstill);

    // The solver took the ground as immovable, so a light body gets only what its mass can take without flying off.
    if (Body* carrier = ground.fixture->body) {
        const btVector3& total = corner.totalImpulse;
        const btVector3 impulse = ground.forward * total.x() + ground.normal * total.y() + ground.right * total.z();
        carrier->AddImpulse(-impulse * std::min(carrier->Settings().mass / body.Settings().mass, 1.0f), ground.point);
    }
}

} // namespace host::simulation
