#pragma once

#include "host/scene/Script.h"

namespace Carvik {

class CityGenerator;
class TrafficSystem;

/// What the buttons of the city sample call: new streets, then buildings, then traffic. Lives with its scene.
class RunTimeSample final : public host::Script {
public:
    host::Ref<host::SceneObject> cg; // carries the city generator

    /// Replaces the streets by those of size 1 to 4. The old buildings and cars go with them.
    void GenerateCityAtRuntime(int citySize);
    void GenerateBuildings();
    void AddTrafficSystem();

    void WithDownTownArea(bool value) { withDownTownArea = value; }
    void RightHand(bool value) { rightHand = value; }

    void Describe(host::Fields& fields) override;

private:
    void OnCreate() override;

    host::Ref<CityGenerator> generator;
    host::Ref<TrafficSystem> trafficSystem;
    bool withDownTownArea = true; // for the next buildings
    bool rightHand = true;        // for the next traffic
};

} // namespace Carvik
