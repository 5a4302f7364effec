#pragma once

#include "host/math/Color.h"
#include "host/scene/Ref.h"

namespace host {

class Material;

enum class AmbientMode {
    Flat,       // `ambientSky` from every side
    ThreeColor, // sky from above, equator from the sides, ground from below
};

/// What surrounds the scene: its sky, its ambient light and its haze. Each world has one.
struct Environment {
    static Environment& Current();

    Ref<Material> sky; // of `shaders::sky`; without one, the camera's background colour shows

    AmbientMode ambientMode = AmbientMode::ThreeColor;
    Color ambientSky{0.52f, 0.58f, 0.68f};
    Color ambientEquator{0.52f, 0.54f, 0.58f};
    Color ambientGround{0.36f, 0.35f, 0.33f};

    float hazeDistance = infinity; // m at which things have faded 60% of the way to the horizon's colour
};

} // namespace host
