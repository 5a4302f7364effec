#pragma once

#include "vehicle/ai/VehicleAIPathFollower.h"

namespace content {

/// A path follower with road manners: it keeps to a speed limit, and waits behind the vehicles that a plain follower
/// would run into. Lives on the vehicle's own object.
class RouteDriver final : public Trevant::AI::VehicleAIPathFollower {
public:
    void OnStart() override;
    void OnUpdate(Trevant::Core::InputsAccess& inputs) override;
    void Describe(host::Fields& fields) override;

    float speedLimit = host::infinity; // km/h
    bool givesWay = true;              // a racer does not

private:
    /// The rigid body that is too near to drive on, if any.
    host::Ref<host::Transform> BodyInTheWay();
    bool MustWait();

    float waitingTime = 0; // s since the way was last clear
};

} // namespace content
