/*
 * Applies one of two looks, chosen by `isNight`, to the environment, the directional light, the
 * city's materials and the street lamps. `degis` flips the flag and calls `ChangeMaterial`, which
 * runs every step; each step reads the flag for itself, so it has to be set beforehand. The
 * ambient colours and the light are set even in a scene without a city.
 */
#include "city/daynight/DayNight.h"

#include "host/assets/Fields.h"
#include "host/graphics/Environment.h"
#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/scene/Scene.h"

#include <algorithm>

namespace Carvik {

using namespace host;

namespace {

// The ambient light from below. Unlike the sky and equator colours, these are not fields, so a
// scene cannot set them.
constexpr Color groundColorDay{0.4f, 0.4f, 0.4f, 1.0f};
constexpr Color groundColorNight{0.07f, 0.07f, 0.07f, 1.0f};

} // namespace

void DayNight::ChangeMaterial() {
    Environment::Current().sky = isNight ? skyBoxNight : skyBoxDay;
    UpdateColor();
    SetDirectionalLight();

    if (const Ref<SceneObject> city = Scene::Find("City-Maker")) {
        SwapMaterials(*city);
        SetStreetLights();
    }
}

void DayNight::degis() {
    isNight = !isNight;
    ChangeMaterial();
}

void DayNight::UpdateColor() {
    if (isNight && directionalLight)
        directionalLight->SetColor(moonLightColor);

    Environment& environment = Environment::Current();
    environment.ambientMode = AmbientMode::ThreeColor;
    environment.ambientSky = isNight ? skyColorNight : skyColorDay;
    environment.ambientEquator = isNight ? equatorColorNight : equatorColorDay;
    environment.ambientGround = isNight ? groundColorNight : groundColorDay;
}

void DayNight::SetDirectionalLight() {
    if (!directionalLight)
        return;
    // By day the light is on whatever `isMoonLight` says; at night it needs that flag.
    directionalLight->SetEnabled(!isNight || isMoonLight);
    // The fields count in hundredths: 100 gives an intensity of 1, and the default sun of 1 gives
    // 0.01.
    directionalLight->SetIntensity((isNight ? intenseMoonLight : intenseSunLight) / 100.0f);
}

void DayNight::SetStreetLights() {
    for (const Ref<SceneObject> lamp : Scene::FindAll("_LightV")) {
        // Only the renderer is switched. The lamp object stays active, so that the next search by
        // name still finds it.
        if (const Ref<MeshRenderer> renderer = lamp->GetComponent<MeshRenderer>())
            renderer->SetEnabled(isNight);
    }
}

void DayNight::SwapMaterials(const SceneObject& city) const {
    // `isNight` already holds the new look, so `from` is the look being left. Materials that are
    // in neither list stay as they are.
    const std::vector<Ref<Material>>& from = isNight ? materialDay : materialNight;
    const std::vector<Ref<Material>>& to = isNight ? materialNight : materialDay;
    // Lists of unequal length are paired as far as the shorter one goes: with 5 and 3 materials,
    // the last two of the longer list are ignored.
    const std::size_t pairCount = std::min(from.size(), to.size());

    // What is hidden now, such as the signals of the other hand of traffic, may be shown before the look next changes.
    for (const Ref<Renderer> renderer : city.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (int slot = 0; slot < std::ssize(renderer->SharedMaterials()); ++slot) {
            for (std::size_t pair = 0; pair < pairCount; ++pair) {
                if (renderer->SharedMaterial(slot) == from[pair])
                    renderer->SetSharedMaterial(to[pair], slot);
            }
        }
    }
}

void DayNight::Describe(Fields& fields) {
    fields("materialDay", materialDay);
    fields("materialNight", materialNight);
    fields("skyBoxDay", skyBoxDay);
    fields("skyBoxNight", skyBoxNight);
    fields("directionalLight", directionalLight);
    fields("isNight", isNight);
    fields("isMoonLight", isMoonLight);
    fields("intenseMoonLight", intenseMoonLight);
    fields("intenseSunLight", intenseSunLight);
    fields("skyColorDay", skyColorDay);
    fields("equatorColorDay", equatorColorDay);
    fields("skyColorNight", skyColorNight);
    fields("equatorColorNight", equatorColorNight);
    fields("moonLightColor", moonLightColor);
}

} // namespace Carvik
