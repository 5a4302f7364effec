#pragma once

#include "vehicle/ai/VehicleAIPathFollower.h"

#include <array>

namespace content {

/// A path follower with road manners: it keeps to a speed limit, and waits behind the vehicles that a plain follower
/// would run into. When one of them stands for longer than it will wait, it goes round. Lives on the vehicle's own
/// object.
class RouteDriver final : public Trevant::AI::VehicleAIPathFollower {
public:
    void OnStart() override;
    void OnUpdate(Trevant::Core::InputsAccess& inputs) override;
    void Describe(host::Fields& fields) override;

    float speedLimit = host::infinity; // km/h
    bool givesWay = true;
    float queuePatience = 40;    // s behind a vehicle that goes the same way; longer than a red light
    bool stopsAtSignals = false; // waits at the stop line of a signal that is not green
    host::LayerMask waitsFor = host::LayerMask::All(); // the bodies that it waits for or goes round

private:
    /// The rigid body that is too near to drive on, if any.
    host::RaycastHit BodyInTheWay();
    /// The same, along the path ahead.
    host::RaycastHit BodyAlongThePath();
    /// The nearest body on the ray that is too near to drive on, with the distance `before` the ray added to its own.
    host::RaycastHit FirstInTheWay(host::RaycastCommand ray, float before);
    static bool IsStanding(const host::RaycastHit& obstacle);
    /// A body stands too near behind to back away.
    bool IsBlockedBehind();
    bool MustWait(const host::RaycastHit& obstacle);
    bool SignalInTheWay();
    /// Behind, out of reach, or no longer standing.
    bool HasGoneBy(const host::RaycastHit& obstacle);
    /// How far ahead this driver looks for bodies, m.
    float Reach();
    /// Where the obstacle lies in this driver's space, how far aside the driver must go to pass it, the gap to it, and
    /// the gap that it needs to pull out, m.
    struct PullingOut {
        host::Vector3 middle;
        float aside;
        float gap;
        float room;
    };
    PullingOut PullingOutRound(const host::RaycastHit& obstacle);
    /// Another body on the move, alongside, ahead or coming up behind, lies where this driver would pull out to pass
    /// the obstacle.
    bool IsRoomTaken(const host::RaycastHit& obstacle, const PullingOut& line);
    /// While reversing from the obstacle that it goes round.
    void BackAway(const host::RaycastHit& obstacle);
    /// Aims beside the obstacle, on the side away from its middle, and goes by slowly: it brakes while the obstacle
    /// is still ahead.
    void SteerRound(const host::RaycastHit& obstacle, Trevant::Core::InputsAccess& inputs);

    /// A body that this driver has given up waiting for, and where it stood then.
    struct WaitedOut {
        host::Ref<host::Transform> body;
        host::Vector3 place;
    };
    /// That it is one of those, and still stands where it did.
    bool IsWaitedOut(const host::RaycastHit& obstacle) const;

    float waitingTime = 0;                // s that the body in the way has stood there
    host::Ref<host::Transform> waitedFor; // that body; another in its place is waited for anew
    host::RaycastHit given;               // the body that this driver has stopped waiting for, and goes round
    std::array<WaitedOut, 2> waitedOut;   // the last bodies given, the latest first
    float givenReach = 0;                 // m ahead, beyond which it no longer counts
};

} // namespace content
