/*
 * Passes the requests of the sample's interface on to the city generator and the traffic system.
 * The two toggles are only stored, and take effect at the next GenerateBuildings or
 * AddTrafficSystem.
 */
#include "city/samples/RunTimeSample.h"

#include "city/generator/CityGenerator.h"
#include "city/traffic/TrafficSystem.h"
#include "host/assets/Fields.h"
#include "host/scene/Scene.h"
#include "host/system/Console.h"

namespace Carvik {

using namespace host;

void RunTimeSample::OnCreate() {
    generator = cg->GetComponent<CityGenerator>();
}

void RunTimeSample::GenerateCityAtRuntime(int citySize) {
    Destroy(Scene::Find("CarContainer"));
    generator = cg->GetComponent<CityGenerator>();
    generator->GenerateCity(citySize, false, false);
}

void RunTimeSample::GenerateBuildings() {
    constexpr float downTownSize = 100.0f; // percent
    generator->GenerateAllBuildings(withDownTownArea, downTownSize);
}

void RunTimeSample::AddTrafficSystem() {
    // Looked up on each call, so a traffic system that joined the scene later is found too.
    trafficSystem = Scene::FindComponent<TrafficSystem>();
    if (!trafficSystem) {
        Console::Error("Traffic System prefab not found in Hierarchy");
        return;
    }
    // The hand of traffic goes in as a number: 0 for right, 1 for left.
    trafficSystem->LoadCars(rightHand ? 0 : 1);
    Console::Warning("Move the camera to the streets so that vehicles are generated around it");
}

void RunTimeSample::Describe(Fields& fields) {
    fields("cg", cg);
}

} // namespace Carvik
