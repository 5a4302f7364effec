/*
 * Gathers the light of one picture from the environment, its sky material and the brightest
 * directional light. Colours meant for lighting calculations are turned into linear values here,
 * while those of the sky and the sun's disc are kept as displayed.
 */
#include "platform/drawing/Daylight.h"

#include "platform/drawing/LinearLight.h"

#include "host/graphics/Camera.h"
#include "host/graphics/Environment.h"
#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/scene/Transform.h"

namespace platform {
namespace {

const host::Light* FindSun() {
    const host::Light* sun = nullptr;
    // Starting here rather than at 0 means that a sun too faint to matter counts as none. Of two
    // equally bright lights the first is kept.
    float brightest = negligibleLight;
    for (const host::Light* light : host::Light::AllEnabled()) {
        if (light->Type() != host::LightType::Directional)
            continue;
        const float brightness = Brightest(ToLinear(light->Color())) * light->Intensity();
        if (brightness > brightest) {
            sun = light;
            brightest = brightness;
        }
    }
    return sun;
}

} // namespace

// Without a sky, zenith and horizon both keep the camera's background colour. `horizon` can copy
// `zenith` because that member is declared before it.
Daylight::Daylight(const host::Camera& camera) : zenith(camera.BackgroundColor()), horizon(zenith) {
    const host::Environment& environment = host::Environment::Current();
    const bool flat = environment.ambientMode == host::AmbientMode::Flat;
    ambientSky = ToLinear(environment.ambientSky);
    ambientEquator = flat ? ambientSky : ToLinear(environment.ambientEquator);
    ambientGround = flat ? ambientSky : ToLinear(environment.ambientGround);
    // The lower limit of 1 m avoids a division by zero; a distance of 200 m gives 0.005.
    hazeDensity = 1.0f / host::Max(environment.hazeDistance, 1.0f);

    if (environment.sky) {
        const host::Look& sky = environment.sky->Look();
        hasSky = true;
        zenith = sky.zenithColor;
        horizon = sky.horizonColor;
        stars = sky.stars;
    }
    // With no sun the defaults stay, and their shadow strength of 0 makes `CastsShadows` false.
    if (const host::Light* sun = FindSun()) {
        sunColor = sun->Color();
        sunLight = ToLinear(sunColor) * sun->Intensity();
        towardsSun = -sun->Transform().Forward();
        shadowStrength = sun->ShadowStrength();
    }
}

} // namespace platform
