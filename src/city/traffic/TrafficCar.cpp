/*
 * Drives the car in fixed steps of 0.02 s. OnFirstFrame makes the sensor and reference points, and
 * Init binds the lane and starts the timer for MoveCar. Each step then updates the route, steers
 * towards a node or a look-ahead point, and turns the brake demand into wheel torque; every fourth
 * step also applies the crossing rules and reads the sensor rays. The status links the cars of a
 * queue: a standing car takes over the reason of the car ahead, and the removal checks read it.
 */
#include "city/traffic/TrafficCar.h"

#include "city/traffic/CarvikWaypointsContainer.h"
#include "city/traffic/TrafficLight.h"
#include "city/traffic/TrafficSystem.h"

#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/physics/WheelCollider.h"
#include "host/scene/Scene.h"
#include "host/system/Console.h"

namespace Carvik {

using host::Ref;
using host::Vector3;

namespace {

constexpr float stepPeriod = 0.02f;      // s
constexpr float stepsPerWatch = 4.0f;    // the sensors and the crossing rules run on every fourth step
constexpr float stepsPerBlink = 17.0f;   // between two changes of an indicator
constexpr float speedPerVelocity = 3.6f; // km/h for each m/s
constexpr float longestStand = 50.0f;    // s, after which a car is taken off the road

constexpr float lookAheadReach = 4.0f; // m at which the look-ahead point counts as reached
constexpr float carefulSetback = 3.0f; // m before node 0 at which a careful turn aims, so as not to cut the corner

// Brake demands.
constexpr float lampBrake = 200.0f; // above this the lamp is lit
constexpr float waitingBrake = 4000.0f;
constexpr float emergencyBrake = 20000.0f;

float SpeedLimitBrake(float excessSpeed) {
    constexpr float fullExcess = 10.0f; // km/h
    return host::Lerp(100.0f, 1000.0f, excessSpeed / fullExcess);
}

float ObstacleBrake(float speed, float distance) {
    // The first test also keeps a distance of zero out of the division. At 20 km/h and 5 m the
    // demand is 864.
    return distance < 1.0f || speed < 0.5f ? emergencyBrake : 216.0f * speed / distance;
}

void Switch(Ref<host::SceneObject> lamp, bool on) {
    if (lamp)
        lamp->SetActive(on);
}

} // namespace

void TrafficCar::OnFirstFrame() {
    // Standing is counted from now; counted from zero, a car that appears after a minute of play
    // would already be past longestStand.
    timeStoped = host::Time::Now();

    const float frontAxle = wheelsTransforms.frontRight->LocalPosition().z;
    ProvideRayOrigin(mRayC1, "RayC1", {-0.6f, 0.5f, frontAxle + rayLead});
    ProvideRayOrigin(mRayC2, "RayC2", {0.6f, 0.5f, frontAxle + rayLead});
    myReference = AddPoint("myReference", {0.0f, 0.0f, frontAxle * 0.6f});

    if (player && !host::Scene::FindComponent<TrafficSystem>())
        host::Console::Error("The Traffic System.prefab not found in the Hierarchy", Name());
    if (atualWay)
        Init();
}

Ref<host::Transform> TrafficCar::AddPoint(std::string name, Vector3 localPosition) {
    host::Transform& point = host::SceneObject::Create(std::move(name), Transform())->Transform();
    point.SetLocalPosition(localPosition);
    return point;
}

void TrafficCar::ProvideRayOrigin(Ref<host::Transform>& origin, const char* name, Vector3 localPosition) {
    const Ref<host::Transform> child = Transform().Find(name);
    if (!child)
        origin = AddPoint(name, localPosition);
    else if (!origin)
        origin = child;
}

void TrafficCar::Init() {
    atualWayScript = atualWay->GetComponent<CarvikWaypointsContainer>();
    myRigidbody = GetComponent<host::RigidBody>();
    myRigidbody->SetCenterOfMass(shiftCentre);

    DefineNewPath();
    // Node 0 would mean a car in a crossing, held until MayCross agrees; a placed car starts on
    // its lane instead.
    if (currentNode == 0)
        currentNode = 1;
    MeasureDistanceToNode();
    StartTimer(stepPeriod, stepPeriod, [this] { MoveCar(); });

    status = StatusCar::transitingNormally;
    // Blink uses both lamps without a check, so a car with only one of them does not blink at all.
    lightDirection = LightLeft && LightRight;
    Switch(BreakLight, false);
    SwitchOffIndicators();
}

void TrafficCar::MoveCar() {
    // The lane set goes when the city is generated anew, which may be a step before its cars do.
    if (status == StatusCar::bloked || !atualWayScript)
        return;

    if (lightDirection)
        Blink();
    speed = myRigidbody->Velocity().Magnitude() * speedPerVelocity;
    // This may change the node, so the distance and the steering target are taken after it.
    VerificaPoints();
    MeasureDistanceToNode();
    Steer();

    // A car that has just been blocked must not be found moving and set going again.
    if (status != StatusCar::bloked && ++iRC >= stepsPerWatch) {
        iRC = 0.0f;
        WatchTheRoad();
        if (HasStoodFor(longestStand)) {
            host::Destroy(Owner());
            return;
        }
    }

    // The demand outlives the step: these lines can only raise it, and it falls when WatchTheRoad
    // takes a new reading from the rays.
    brake = host::Max(brake2, brake);
    Switch(BreakLight, brake > lampBrake);
    if (speed > carSetting.limitSpeed)
        brake = host::Max(brake, SpeedLimitBrake(speed - carSetting.limitSpeed));
    DriveWheels();
    PoseModels();
}

void TrafficCar::Blink() {
    if (++countTimeToSignal < stepsPerBlink)
        return;
    countTimeToSignal = 0.0f;
    toSignal = !toSignal;

    // With both flags down, the lamps go dark at the next change, at most 17 steps or 0.34 s
    // later.
    if (toSignalLeft)
        LightLeft->SetActive(toSignal);
    else if (toSignalRight)
        LightRight->SetActive(toSignal);
    else
        SwitchOffIndicators();
}

void TrafficCar::SwitchOffIndicators() {
    Switch(LightLeft, false);
    Switch(LightRight, false);
}

void TrafficCar::MeasureDistanceToNode() {
    const Vector3 reference = myReference->Position() + myReference->Forward() * (carSetting.curveAdjustment * 0.5f);
    distanceToNode = Distance(reference, GetNodePosition());
}

void TrafficCar::Steer() {
    if (_avanceNode != Vector3::zero) {
        relativeVector = Transform().InverseTransformPoint(_avanceNode);
        if (Distance(_avanceNode, myReference->Position()) < lookAheadReach)
            _avanceNode = Vector3::zero;
    } else {
        const float setback = currentNode == 0 && nodeSteerCarefully ? carefulSetback : 0.0f;
        relativeVector = Transform().InverseTransformPoint(atualWayScript->Node(sideAtual, currentNode, setback));
    }
    // The x of the unit vector is the sine of the bearing: a level target 30 degrees to the right
    // gives 0.5, which is 20 degrees of steering out of a maximum of 40.
    steer = relativeVector.Normalized().x * carSetting.maxSteerAngle;
}

void TrafficCar::WatchTheRoad() {
    brake2 = currentNode == 0 && !MayCross() ? waitingBrake : 0.0f;
    if (speed > standingSpeed)
        status = StatusCar::transitingNormally;

    // A car held by the crossing rules skips the rays, unless it was behind something at the last
    // reading. Then it goes on looking, so that behind is cleared once the obstacle has gone.
    if (brake2 == 0.0f || behind)
        brake = FixedRaycasts();
    else
        status = StatusCar::waitingForAnotherVehicleToPass;

    if (speed >= standingSpeed)
        timeStoped = host::Time::Now();
}

bool TrafficCar::HasStoodFor(float seconds) const {
    return speed < standingSpeed && host::Time::Now() - timeStoped > seconds;
}

float TrafficCar::FixedRaycasts() {
    const host::RaycastHit hit = CastSensorRays();
    behind = hit.transform;
    if (!hit)
        return 0.0f;

    // The other states already are a reason and stay until the car moves, so a standing car does
    // not copy the one ahead on each reading.
    const bool hasNoReasonToStand =
        status == StatusCar::transitingNormally || status == StatusCar::bloked || status == StatusCar::crashed;
    if (speed < standingSpeed && hasNoReasonToStand)
        TakeStatusFrom(*behind);
    return ObstacleBrake(speed, hit.distance);
}

host::RaycastHit TrafficCar::CastSensorRays() {
    const float length = speed < 3.0f ? 4.0f : 6.0f; // m; a creeping car closes up
    // The rays turn with the front wheels, to look into the bend.
    const auto heading = host::Quaternion::Euler(0.0f, steer, 0.0f);
    mRayC1->SetLocalRotation(heading);
    mRayC2->SetLocalRotation(heading);

    const host::Ray middle{Lerp(mRayC1->Position(), mRayC2->Position(), 0.5f), mRayC1->Forward()};
    const host::Ray left{mRayC1->Position(), mRayC1->Forward()};
    const host::Ray right{mRayC2->Position(), mRayC2->Forward()};
    // The first ray to hit decides, the middle one before the sides, even if another would meet
    // something nearer.
    for (const host::Ray& ray : {middle, left, right})
        if (const host::RaycastHit hit = host::Physics::Raycast(ray, length); hit.distance > 0.0f)
            return hit;
    return {};
}

// Reasons travel back along a queue: the first car gets its own from the stop, the second from the
// first. This exempts a queue at a red light from the removal of cars that stand in view. An
// obstacle that is neither a stop nor a car changes nothing.
void TrafficCar::TakeStatusFrom(const host::Transform& obstacle) {
    if (obstacle.Name() == TrafficLight::stopName) {
        status = StatusCar::stoppedAtTrafficLights;
    } else if (const auto ahead = obstacle.GetComponent<TrafficCar>()) {
        const bool hasReason = ahead->status == StatusCar::waitingForAnotherVehicleToPass ||
                               ahead->status == StatusCar::stoppedAtTrafficLights;
        status = hasReason ? ahead->status : StatusCar::Undefined;
    }
}

void TrafficCar::DriveWheels() {
    for (const Ref<host::WheelCollider>& collider : wCollider) {
        if (brake != 0.0f)
            collider->SetMotorTorque(0.0f);
        collider->SetBrakeTorque(brake * carSetting.brakePower);
    }

    // The front wheels pull against the brakes too, so that a car moves off the moment they let go.
    const float pull = carSetting.carPower * 30.0f * (1.0f - host::Clamp01(speed / carSetting.limitSpeed));
    for (const Ref<host::WheelCollider>& collider : std::span(wCollider).first(2)) {
        // With the default settings this is 3600 N·m at rest, 1800 at 15 km/h and none from 30
        // km/h on.
        collider->SetMotorTorque(pull);
        collider->SetSteerAngle(steer);
    }
}

void TrafficCar::PoseModels() {
    for (std::size_t index = 0; index < wheel.size(); ++index) {
        const host::WheelPose pose = wCollider[index]->WorldPose();
        wheel[index]->SetPositionAndRotation(pose.position, pose.rotation);
    }

    // Without colliders of its own, the second rear axle copies only the rotation, after the loop
    // has posed the wheels.
    if (wheelsTransforms.backRight2) {
        wheelsTransforms.backRight2->SetRotation(wheelsTransforms.backRight->Rotation());
        if (wheelsTransforms.backLeft2)
            wheelsTransforms.backLeft2->SetRotation(wheelsTransforms.backLeft->Rotation());
    }
    if (carSetting.carSteer)
        carSetting.carSteer->SetLocalEulerAngles(steerCurAngle - Vector3::forward * steer);
}

} // namespace Carvik
