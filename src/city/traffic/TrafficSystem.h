#pragma once

#include "city/traffic/WpData.h"
#include "host/scene/Script.h"

#include <memory>
#include <vector>

namespace Carvik {

class TrafficCar;

/// Links the city's lanes, sets its hand of traffic and keeps cars driving around the player. One for each scene; it
/// loads the traffic before its first frame, so the streets must be there by then.
///
/// A hand of traffic is 0 for keeping right, 1 for keeping left, and 2 for keeping left with the alternative signals.
class TrafficSystem final : public host::Script {
public:
    using WpData = Carvik::WpData;

    /// A place on a lane where a car may appear.
    struct WpDataSpawn {
        host::Vector3 position;
        host::Quaternion rotation;
        float locateZ = 0.0f; // m beyond the node
        int side = 0;
        int node = 0; // the one before this place
        host::Ref<CarvikWaypointsContainer> wayScript;
    };

    host::Ref<host::Transform> player;                // with none, the whole city is filled, once
    int trafficLightHand = 0;                         // the hand of traffic
    std::vector<host::Ref<host::SceneObject>> IaCars; // templates, each with a `TrafficCar`
    int nVehicles = 0;                                // counted again by each pass
    int maxVehiclesWithPlayer = 50;                   // 0 stops all traffic
    float around = 150.0f;                            // m from the player within which cars appear and are kept
    bool firstTime = true;                            // the next pass is the first fill, which may be seen
    const std::shared_ptr<WpData> wpData = std::make_shared<WpData>();
    std::vector<WpDataSpawn> wpDataSpawn;

    /// Prepares the lanes and the spawn points for a hand of traffic, and starts to place cars.
    void LoadCars(int right_Hand);
    /// One pass over the spawn points.
    void LoadCars2();
    /// Switches signals, lanes and road markings to a hand of traffic.
    void DeffineDirection(int hand_Right);
    void PlaceSpawnPoint(CarvikWaypointsContainer& f, int side, int node, float locate);

    /// Builds the lane network from the lane sets in the scene.
    void UpdateAllWayPoints();
    void GetWpData();

    static bool InTheFieldOfVision(host::Vector3 source, host::Vector3 target);
    void Pause(host::Vector3 /*position*/) {}

    void Describe(host::Fields& fields) override;

private:
    void OnFirstFrame() override { LoadCars(trafficLightHand); }

    void PlaceSpawnPoints();
    void PlaceSpawnPointsAlong(CarvikWaypointsContainer& way, int side);
    void AdoptExistingCars();
    void Adopt(TrafficCar& car);
    bool IsFull() const { return player && nVehicles >= maxVehiclesWithPlayer; }
    void FillSpawnPoints();
    bool MaySpawnAt(const WpDataSpawn& point) const;
    void SpawnCar(const WpDataSpawn& point);

    host::TimerId passTimer{};
};

} // namespace Carvik
