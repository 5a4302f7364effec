#include "content/city/Traffic.h"

#include "content/city/TrafficCars.h"

#include "city/traffic/TrafficSystem.h"

namespace content {

namespace {

/// Gives the traffic system beside it its cars. That has to wait until the scene wakes, as they are measured with rays.
class TrafficStock final : public host::Script {
    void OnCreate() override { GetComponent<Carvik::TrafficSystem>()->IaCars = MakeTrafficCars(); }
};

} // namespace

host::Ref<Carvik::TrafficSystem> AddTraffic(host::Ref<host::Transform> player, int hand) {
    const auto object = host::SceneObject::Create("Traffic System");
    const auto traffic = object->AddComponent<Carvik::TrafficSystem>();
    traffic->player = player;
    traffic->trafficLightHand = hand;
    object->AddComponent<TrafficStock>();
    return traffic;
}

} // namespace content
