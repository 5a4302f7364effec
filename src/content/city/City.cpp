/*
 * Puts a city into the scene: sun and skies first, then a generator with its templates, then the
 * streets and last the buildings. AddCity runs the whole chain, and its two helpers can also be
 * used by themselves. They meet in the scene's DayNight component, which AddCityGenerator looks up
 * to hand over the building materials.
 */
#include "content/city/City.h"

#include "city/daynight/DayNight.h"
#include "city/daynight/ShiftAtRuntime.h"
#include "city/generator/CityGenerator.h"
#include "content/city/Buildings.h"
#include "content/city/StreetKit.h"
#include "content/city/Tiles.h"
#include "content/meshes/Models.h"
#include "host/graphics/Environment.h"
#include "host/graphics/Light.h"
#include "host/scene/Scene.h"

namespace content {

using namespace host;
using Carvik::CityGenerator;
using Carvik::DayNight;

Ref<DayNight> AddDayNight() {
    // The sun keeps the moon's colour after the first night, even one without a moon.
    constexpr Color lightColor{1.0f, 0.97f, 0.93f};
    const Ref<Light> sun = AddObject("Sun", {}, {}, {54.0f, 58.0f, 0.0f})->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->SetColor(lightColor);
    sun->SetShadowStrength(0.85f); // walls throw some light back into a street
    Environment::Current().hazeDistance = 900.0f;

    const Ref<DayNight> dayNight = SceneObject::Create("DayNight")->AddComponent<DayNight>();
    dayNight->Owner().AddComponent<Carvik::ShiftAtRuntime>();
    dayNight->directionalLight = sun;

    dayNight->skyBoxDay = NewMaterial("Day Sky", {}, shaders::sky);
    dayNight->intenseSunLight = 100.0f;
    dayNight->skyColorDay = {0.54f, 0.59f, 0.68f};
    dayNight->equatorColorDay = {0.56f, 0.57f, 0.6f};

    dayNight->skyBoxNight = NewMaterial(
        "Night Sky", {.zenithColor{0.02f, 0.03f, 0.08f}, .horizonColor{0.1f, 0.12f, 0.2f}, .stars = 1}, shaders::sky);
    // Without a moon there are no shadows to draw, which pays for the lamps.
    dayNight->isMoonLight = false;
    dayNight->intenseMoonLight = 10.0f;
    dayNight->moonLightColor = lightColor;
    dayNight->skyColorNight = {0.27f, 0.3f, 0.41f};
    dayNight->equatorColorNight = {0.25f, 0.25f, 0.3f};

    // Called once the sun, both skies and their colours are set, so that it finds them filled in.
    dayNight->ChangeMaterial();
    return dayNight;
}

Ref<CityGenerator> AddCityGenerator(bool opensNorth) {
    const Ref<CityGenerator> generator = SceneObject::Create("City Generator")->AddComponent<CityGenerator>();
    StreetKit kit;
    AddBlockTiles(*generator, kit);
    AddRings(*generator, kit, opensNorth);
    AddRoadTiles(*generator, kit);

    const BuildingMaterials windows = AddBuildingTemplates(*generator);
    // Without a DayNight in the scene the two lists are dropped, and one that is added later does
    // not receive them from here.
    if (const Ref<DayNight> dayNight = Scene::FindComponent<DayNight>()) {
        dayNight->materialDay = windows.day;
        dayNight->materialNight = windows.night;
    }
    return generator;
}

Ref<CityGenerator> AddCity(const CityPlan& plan) {
    // Has to come before AddCityGenerator, which searches the scene for the DayNight that this
    // adds.
    AddDayNight();
    const Ref<CityGenerator> generator = AddCityGenerator(plan.opensNorth);
    // The templates must be in place by now, and the buildings follow in a step of their own once
    // the city is laid out.
    generator->GenerateCity(plan.size, plan.withSatellite, false);
    if (plan.withBuildings)
        generator->GenerateAllBuildings(true, 100.0f);
    return generator;
}

} // namespace content
