#pragma once

#include "host/math/Color.h"
#include "host/scene/Script.h"

#include <vector>

namespace host {
class Light;
class Material;
} // namespace host

namespace Carvik {

/// Switches the sky, the light, the city's materials and its street lamps between day and night. One for each scene.
/// Writing a field changes nothing until `ChangeMaterial` runs.
class DayNight final : public host::Script {
public:
    /// Applies the look that `isNight` asks for. Without a city, materials and lamps are left alone.
    void ChangeMaterial();
    /// Turns day into night, or night into day.
    void degis();

    /// The ambient light. A night also gives the sun the colour of the moon, which it then keeps.
    void UpdateColor();
    void SetDirectionalLight();
    /// Shows every active "_LightV" at night, and hides it by day.
    void SetStreetLights();

    void Describe(host::Fields& fields) override;

    std::vector<host::Ref<host::Material>> materialDay; // paired by index with `materialNight`
    std::vector<host::Ref<host::Material>> materialNight;
    host::Ref<host::Material> skyBoxDay;
    host::Ref<host::Material> skyBoxNight;
    host::Ref<host::Light> directionalLight; // the sun and the moon; optional

    bool isNight = false;
    bool isMoonLight = false;      // the light stays on at night
    float intenseMoonLight = 0.2f; // hundredths of full daylight
    float intenseSunLight = 1.0f;  // hundredths of full daylight

    // The ambient light from above and from the sides.
    host::Color skyColorDay{0.74f, 0.62f, 0.6f, 1.0f};
    host::Color equatorColorDay{0.74f, 0.74f, 0.74f, 1.0f};
    host::Color skyColorNight{0.78f, 0.72f, 0.72f, 1.0f};
    host::Color equatorColorNight{0.16f, 0.16f, 0.16f, 1.0f};

    host::Color moonLightColor{0.0f, 0.0f, 0.0f, 0.0f};

private:
    void SwapMaterials(const host::SceneObject& city) const;
};

} // namespace Carvik
