#pragma once

#include "host/assets/Enum.h"
#include "host/scene/Script.h"

#include <array>
#include <string_view>

namespace host {
class RigidBody;
class WheelCollider;
struct RaycastHit;
} // namespace host

namespace Carvik {

class CarvikWaypointsContainer;
class TrafficSystem;

/// Drives a car of the city's traffic from node to node on its own wheel colliders. Lives on the car's root, from when
/// the traffic system places it on a lane until it is stuck, or far from the player and out of sight.
///
/// A car at node 0 is in a crossing, on its way into the lane that it has chosen. A careful turn is one across the
/// oncoming traffic.
class TrafficCar final : public host::Script {
public:
    enum class StatusCar {
        transitingNormally,
        waitingForAnotherVehicleToPass,
        stoppedAtTrafficLights,
        bloked,    // has nowhere to go, and is no longer driven
        Undefined, // stands behind a car that gives no reason
        crashed,
    };

    struct CarSetting {
        host::Ref<host::Transform> carSteer; // the steering wheel, if there is one
        float springs = 25000.0f;            // N/m
        float dampers = 1500.0f;             // N·s/m
        float carPower = 120.0f;             // a thirtieth of each front wheel's torque at rest, in N·m
        float brakePower = 8.0f;             // N·m at each wheel for a unit of brake demand
        float limitSpeed = 30.0f;            // km/h
        float maxSteerAngle = 40.0f;         // degrees
        float curveAdjustment = 0.0f;        // m; nodes count as reached earlier by half of this

        void Describe(host::Fields& fields);
    };

    struct CarWheelsTransform {
        host::Ref<host::Transform> frontRight;
        host::Ref<host::Transform> frontLeft;
        host::Ref<host::Transform> backRight;
        host::Ref<host::Transform> backLeft;
        host::Ref<host::Transform> backRight2; // a second rear axle, which is only for show
        host::Ref<host::Transform> backLeft2;

        void Describe(host::Fields& fields);
    };

    StatusCar status = StatusCar::transitingNormally;

    // The template's. Each lamp is optional, and `Configure` fills in what follows them.
    host::Ref<host::SceneObject> BreakLight;
    host::Ref<host::SceneObject> LightLeft;
    host::Ref<host::SceneObject> LightRight;
    CarSetting carSetting;
    CarWheelsTransform wheelsTransforms;
    host::Ref<host::Transform> mRayC1; // the origin of the left sensor ray
    host::Ref<host::Transform> mRayC2;
    std::array<host::Ref<host::Transform>, 4> wheel; // front right, front left, back right, back left
    std::array<host::Ref<host::WheelCollider>, 4> wCollider;
    host::Vector3 shiftCentre{0.0f, -0.05f, 0.0f}; // m; the centre of mass

    // The route. Whoever places the car sets the first four.
    host::Ref<host::Transform> atualWay;
    host::Ref<CarvikWaypointsContainer> atualWayScript;
    int sideAtual = 0;
    int currentNode = 0; // the one being driven to
    host::Ref<host::Transform> myOldWay;
    host::Ref<CarvikWaypointsContainer> myOldWayScript;
    int myOldSideAtual = 0;
    bool nodeSteerCarefully = false;  // in a careful turn
    bool nodeSteerCarefully2 = false; // in a turn across the other line of a one-way road

    host::Ref<host::Transform> player;
    host::Ref<TrafficSystem> tSystem;
    float distanceToSelfDestroy = 0.0f; // m from the player; 0 stands for 200

    /// Binds the car to `atualWay` and starts to drive.
    void Init();
    void DefineNewPath();
    /// One step of driving.
    void MoveCar();
    /// Looks ahead, and returns the brake demand for what it finds.
    float FixedRaycasts();
    void Pause(host::Vector3 /*position*/) {}

    /// In km/h.
    float GetSpeed() const { return speed; }
    /// What the car is behind: the obstacle that its rays last met.
    host::Ref<host::Transform> GetBehind() const { return behind; }
    host::Vector3 GetNodePosition() const;
    /// Whether the car is in a careful turn, and still heads straight into the crossing.
    bool Get_avanceNode() const;

    /// Moves on to the next node, or the next lane, once the current node is near.
    void VerificaPoints();
    /// Chooses a successor of the current lane: by chance, unless another is freer.
    int TestWay() const;
    /// How many of the first `mts` metres of a successor are free.
    float VerifyTraffic(int t, float mts) const;
    bool CheckStoped(int way) const;
    /// Whether turning into a successor would cross the other line of a one-way road.
    bool VerifyNodeSteerCarefully2(int t) const;
    host::Vector3 GetNodeNextWay(int way, int node) const;
    /// The bearing of a point from `target`, in degrees from 0 to 360: 90 is to its right.
    static float GetAngulo(host::Vector3 origem, const host::Transform& target);
    /// Whether this car may book the entries of all the lanes that follow a side.
    bool CheckBookAllPathOptions(const CarvikWaypointsContainer& wayScript, int side) const;
    /// Books those entries up to the first refusal, or releases them.
    bool BookAllPathOptions(const CarvikWaypointsContainer& wayScript, int side, bool book);

    /// Starts the check below, every 5 s.
    void ActivateSelfDestructWhenAwayFromThePlayer();
    void SelfDestructWhenAwayFromThePlayer();
    /// For a car that was there before the traffic system: it goes at once if it is far and unseen.
    void SelfDestructWhenAwayFromThePlayerInit();
    static bool InTheFieldOfVision(host::Vector3 source, const host::Transform& target);

    /// Turns a model with a collider and four wheels into a car, ready to be copied as a template. It feels for the
    /// front of the body with a ray, so the model must be in the scene, with nothing before it.
    void Configure();
    /// Makes the collider for an entry of `wheel`, in place of any earlier one.
    host::Ref<host::WheelCollider> SetWheelComponent(int w);
    host::Ref<host::Transform> GetTransformWheel(std::string_view wheelName) const;

    void Describe(host::Fields& fields) override;

private:
    static constexpr float standingSpeed = 2.0f; // km/h; any slower, the car counts as standing
    static constexpr float rayLead = 0.6f;       // m before the front axle, where the body's front is unknown

    void OnFirstFrame() override;
    host::Ref<host::Transform> AddPoint(std::string name, host::Vector3 localPosition);
    void ProvideRayOrigin(host::Ref<host::Transform>& origin, const char* name, host::Vector3 localPosition);

    void Blink();
    void SwitchOffIndicators();
    void MeasureDistanceToNode();
    void Steer();
    void WatchTheRoad();
    bool HasStoodFor(float seconds) const;
    host::RaycastHit CastSensorRays();
    void TakeStatusFrom(const host::Transform& obstacle);
    void DriveWheels();
    void PoseModels();

    void LeaveCrossing();
    void ChangeLane();
    void PlanTurn();
    void Block();
    bool MayCross();

    bool IsSeen() const;
    void Remove();

    bool FindWheelModels();
    void PrepareBody();
    float FindFrontOfBody();
    host::Vector3 MeanContactPoint();

    host::Ref<host::RigidBody> myRigidbody;
    host::Ref<host::Transform> myReference; // the point from which nodes are measured
    host::Ref<host::Transform> behind;
    int countWays = 0;            // nodes of the current lane
    float distanceToNode = 0.0f;  // m
    host::Vector3 relativeVector; // the steering target, from the car
    host::Vector3 _avanceNode;    // where a careful turn heads first; zero for nowhere
    host::Vector3 steerCurAngle;  // degrees; the steering wheel when straight
    float steer = 0.0f;           // degrees
    float speed = 0.0f;           // km/h
    float brake = 0.0f;           // the demand that reaches the wheels
    float brake2 = 0.0f;          // the demand of the crossing rules
    float timeStoped = 0.0f;      // s; when the car was last found moving
    float iRC = 0.0f;             // steps since the road was watched
    int countC = 0;               // checks in a row that found the car far and unseen

    bool lightDirection = false;    // it has both indicators
    float countTimeToSignal = 0.0f; // steps since they changed
    bool toSignal = false;          // the lit half of a blink
    bool toSignalLeft = false;
    bool toSignalRight = false;
};

HOST_ENUM(TrafficCar::StatusCar, transitingNormally, waitingForAnotherVehicleToPass, stoppedAtTrafficLights, bloked,
          Undefined, crashed)

} // namespace Carvik
