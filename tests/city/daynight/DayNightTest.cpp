/*
 * Checks that DayNight swaps materials, sky, ambient colours, lamps and the sun between day and
 * night. The fixture builds a small city that starts by day; one test turns it over with the key
 * through ShiftAtRuntime, the other calls degis directly.
 */
#include "city/daynight/DayNight.h"

#include "city/daynight/ShiftAtRuntime.h"
#include "host/graphics/Environment.h"
#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/input/Devices.h"
#include "support/WorldTest.h"

using namespace host;
using Carvik::DayNight;
using Materials = std::vector<Ref<Material>>;

class DayNightTest : public WorldTest {
protected:
    DayNightTest() {
        // The second day material has no partner at night, so it must stay in its slot both ways.
        dayNight->materialDay = {day, unpaired};
        dayNight->materialNight = {night};
        dayNight->skyBoxDay = Create<Material>();
        dayNight->skyBoxNight = Create<Material>();
        dayNight->directionalLight = sun;
        dayNight->moonLightColor = Color::blue;
        house->SetSharedMaterials({unpaired, day});
        // Shares the lamp's name but has no renderer, which the change must cope with.
        SceneObject::Create("_LightV", city->Transform());
    }

    Ref<Material> day = Create<Material>(), night = Create<Material>(), unpaired = Create<Material>();
    Ref<DayNight> dayNight = Make<DayNight>();
    Ref<Light> sun = Make<Light>();
    // The house and the lamp below are created under it, so it has to be declared first.
    Ref<SceneObject> city = SceneObject::Create("City-Maker");
    Ref<MeshRenderer> house = Make<MeshRenderer>("House", city->Transform());
    Ref<MeshRenderer> lamp = Make<MeshRenderer>("_LightV", city->Transform());
};

TEST_F(DayNightTest, EachPressOfTheKeyTurnsTheLookOver) {
    Make<Carvik::ShiftAtRuntime>();
    // The key stays down for two frames, but one press must turn the look over only once.
    const auto holdKey = [&] {
        for (const bool down : {true, false}) {
            Devices::Current().Keyboard().Feed(Key::N, down);
            RunFrames(2);
        }
    };
    const Environment& environment = Environment::Current();

    holdKey();
    EXPECT_EQ(house->SharedMaterials(), (Materials{unpaired, night}));
    EXPECT_TRUE(lamp->Enabled());
    EXPECT_FALSE(sun->Enabled());
    EXPECT_FLOAT_EQ(sun->Intensity(), 0.002f);
    EXPECT_EQ(environment.sky, dayNight->skyBoxNight);
    EXPECT_EQ(environment.ambientEquator, dayNight->equatorColorNight);

    // An inactive house must get its day material back as well.
    house->Owner().SetActive(false);
    holdKey();
    EXPECT_EQ(house->SharedMaterials(), (Materials{unpaired, day}));
    EXPECT_FALSE(lamp->Enabled());
    EXPECT_TRUE(sun->Enabled());
    EXPECT_FLOAT_EQ(sun->Intensity(), 0.01f);
    EXPECT_EQ(sun->Color(), Color::blue);
    EXPECT_EQ(environment.sky, dayNight->skyBoxDay);
    EXPECT_EQ(environment.ambientSky, dayNight->skyColorDay);
}

TEST_F(DayNightTest, WithoutACityOnlyTheSkyAndTheLightChange) {
    // Under another name the city is not found, so the house and the lamp must keep their state.
    city->SetName("Village");
    // Set to off by hand, as a change to night that reached the lamp would turn it on.
    lamp->SetEnabled(false);
    dayNight->isMoonLight = true;
    dayNight->degis();

    EXPECT_EQ(Environment::Current().sky, dayNight->skyBoxNight);
    EXPECT_TRUE(sun->Enabled());
    EXPECT_EQ(house->SharedMaterial(1), day);
    EXPECT_FALSE(lamp->Enabled());
}
