/*
 * Fits a car that has been stripped of its lamps with just those that a test needs, then works
 * keys, night mode and fog and checks what the lamps do to materials, scene lights and moving
 * housings. One helper adds a lamp and returns a reference to it, which further helpers equip with
 * a glowing lens, a scene light or a pop-up housing. Tests that watch lamps in operation call the
 * car's Restart after fitting them and before working the switches. Keys and modes take effect as
 * frames run, so a check follows a frame or a tap.
 */
#include "vehicle/lights/VehicleLight.h"

#include "content/meshes/Models.h"
#include "content/vehicles/VehicleTuning.h"
#include "vehicle/VehicleTest.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/lights/VehicleLightSource.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "host/graphics/Light.h"
#include "host/graphics/MeshRenderer.h"
#include "host/scene/Templates.h"
#include "host/system/Application.h"

#include <set>

namespace {

using host::Color;
using host::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using Trevant::Base::VehicleLight;
using Front = VehicleLight::HeadlightBehaviour;
using Rear = VehicleLight::RearLightBehaviour;

/// A car without the lamps that it came with; each test fits those that it needs.
class VehicleLightTest : public VehicleTest {
protected:
    // The engine waits for its start key, so a test begins without engine power and can check
    // which lamps work without it.
    VehicleLightTest() {
        Settings().engineStartMode = Trevant::EngineStartMode::EngineStartKey;
        Spawn("Coupe").SetLights({});
    }

    VehicleLight& Add(VehicleLight::Type type, int behaviour = 0) {
        // This is a copy of the list, extended and handed back. The returned reference stays good
        // because the car's list shares ownership of the lamp. A later change of the lamps could
        // end that.
        auto lamps = car->Lights();
        VehicleLight& lamp = *lamps.emplace_back(std::make_shared<VehicleLight>(car));
        car->SetLights(lamps);
        lamp.type = type;
        lamp.behaviour = behaviour;
        // LED lamps reach their full value at once, so tests can expect exact colours after a
        // single frame. The test of fading changes the type.
        lamp.technologyType = VehicleLight::Technology::LED;
        return lamp;
    }
    VehicleLight& Add(Front kind) { return Add(VehicleLight::Type::Headlight, static_cast<int>(kind)); }
    VehicleLight& Add(Rear kind) { return Add(VehicleLight::Type::RearLight, static_cast<int>(kind)); }

    host::Ref<host::MeshRenderer> Lens(const host::Shader& shader = host::shaders::standard) {
        // Each call makes a new object with a new material, so lamps share a material only if they
        // are given the same lens.
        const auto object = content::AddObject("Lens", car->Chassis()->Transform(), Vector3::up * 0.5f);
        return host::MeshRenderer::AddTo(*object, nullptr, {content::NewMaterial("Lens", {}, shader)});
    }

    static VehicleLight& Glowing(VehicleLight& lamp, host::Ref<host::MeshRenderer> lens, Color color) {
        lamp.emission = VehicleLight::EmissionType::Color;
        lamp.renderer = lens;
        lamp.emissionColor = color;
        return lamp;
    }
    // The renderer is asked for its material at each call, so this follows the renderer when a
    // lamp gives it a copy of its own.
    static Color GlowOf(const host::MeshRenderer& lens) { return lens.SharedMaterial()->Look().emission; }

    static host::Light& Shining(VehicleLight& lamp, float intensity) {
        host::Light& light = *lamp.AddLightSource()->Instance();
        // Set before the car restarts, this is the brightness that the tests expect back from a
        // fully lit lamp.
        light.SetIntensity(intensity);
        return light;
    }

    /// The housing rests at the chassis' origin, and rises by a metre in half a second.
    static VehicleLight& PoppingUp(VehicleLight& lamp, host::Transform& housing) {
        // Playing is off only while the dynamic fields are set, and must be on again before frames
        // run.
        host::Application::SetPlaying(false);
        lamp.positionType = VehicleLight::Position::Dynamic;
        lamp.SetDynamicTransform(housing);
        lamp.SetDynamicLocalPosition(Vector3::up);
        lamp.SetDynamicInterpolationTime(0.5f);
        host::Application::SetPlaying(true);
        return lamp;
    }
    host::Transform& Housing() { return content::AddObject("Housing", car->Chassis()->Transform())->Transform(); }

    std::set<std::string> Lit() {
        // Each call costs a frame, which lets changed switches reach the lamps but also moves
        // blinking on. The set sorts the names, so expected lists are alphabetical, and two lamps
        // with the same name would show up as one.
        RunFrames(1);
        std::set<std::string> names;
        for (const auto& lamp : car->Lights()) {
            if (lamp->IsOn())
                names.insert(lamp->GetName());
        }
        return names;
    }

    static Trevant::VehicleManager& Registry() { return *Trevant::Toolkit::Manager(); }
};

TEST_F(VehicleLightTest, EachKindAnswersItsOwnConditions) {
    for (const Front kind : {Front::DaytimeRunning, Front::Fog, Front::HighBeam, Front::LicensePlate, Front::LowBeam})
        Add(kind);
    for (const Rear kind : {Rear::Brake, Rear::DaytimeRunning, Rear::Fog, Rear::Indicator, Rear::Reverse, Rear::Tail})
        Add(kind);
    Add(Front::Indicator).side = VehicleLight::Side::Right;
    Add(VehicleLight::Type::SideSignalLight);
    Add(VehicleLight::Type::InteriorLight);
    // Otherwise fog could bring on the indicators too and blur the sets expected below.
    Settings().useIndicatorLightsInFog = false;
    car->Restart();

    Press(Key::S);
    Press(Key::K);
    RunSeconds(0.2);
    EXPECT_THAT(Lit(), ElementsAre()) << "without the engine or the lights, there is no power";
    Release(Key::S);
    Release(Key::K);
    // The pause and the restart let the effects of the two keys die away before the next
    // conditions are set.
    RunSeconds(1);
    car->Restart();

    Registry().fogTime = true;
    EXPECT_THAT(Lit(), ElementsAre("Headlight Daytime Running"));
    // Fog alone lit no fog lamp above. Night is needed as well, and it brings the low beam, tail
    // and license plate lamps with it, while the high beam stays dark.
    Registry().nightMode = true;
    EXPECT_THAT(Lit(),
                ElementsAre("Headlight Daytime Running", "Headlight Fog", "Headlight License Plate",
                            "Headlight Low Beam", "Rear Light Daytime Running", "Rear Light Fog", "Rear Light Tail"));
    Registry().fogTime = Registry().nightMode = false;

    Tap(Key::Z);
    Tap(Key::I);
    // The front indicator is missing since it was put on the right side, while Z signals left.
    EXPECT_THAT(Lit(), ElementsAre("Interior Light", "Rear Light Indicator Left", "Side Signal Light Left"));
    // The interior light goes off first, so that the set is empty once the indicators are dark as
    // well.
    Tap(Key::I);
    RunSeconds(0.5);
    EXPECT_THAT(Lit(), ElementsAre()) << "the dark half of a blink";
    Tap(Key::Z);

    AccelerateTo(30);
    Press(Key::S);
    RunSeconds(0.2);
    EXPECT_THAT(Lit(), ElementsAre("Headlight Daytime Running", "Rear Light Brake", "Rear Light Daytime Running"));
    // The same key brakes until the car stands and then drives it backwards, so the brake lamp
    // gives way to the reverse lamp.
    RunUntil([&] { return Speed() < -5; }, 10);
    EXPECT_THAT(Lit(), ElementsAre("Headlight Daytime Running", "Rear Light Daytime Running", "Rear Light Reverse"));
}

TEST_F(VehicleLightTest, TrailerHasNightLampsOnlyWhileHitched) {
    // The fixture's car goes at once, so that it cannot serve the trailer as a towing vehicle.
    // Spawn then makes the trailer the current car, and Add fits the lamp to that.
    host::DestroyNow(car->Owner());
    const auto trailer = Spawn("Trailer").TrailerInstance();
    trailer->SetLights({});
    VehicleLight& tail = Add(Rear::Tail);
    car->Restart();
    Registry().nightMode = true;
    RunFrames(2);
    EXPECT_FALSE(tail.IsOn());

    // The truck is placed so that its link point meets the joint of a trailer at the origin: z +
    // link point = joint, so z = joint - link point.
    Spawn("TowTruck", {0, 0, Tuning("Trailer").trailer->joint.Position().z - Tuning("TowTruck").hitch->linkPoint.z});
    RunUntil([&] { return tail.IsOn(); }, 3);
    EXPECT_TRUE(trailer->Joint().ConnectedVehicle());
    EXPECT_TRUE(tail.IsOn());
}

TEST_F(VehicleLightTest, FirstLitLampColoursASharedMaterial) {
    const auto lens = Lens();
    const auto shared = lens->SharedMaterial();
    // The high beam is added first and so comes first in the list, which decides the colour once
    // both lamps are lit.
    Glowing(Add(Front::HighBeam), lens, Color::blue);
    Glowing(Add(Front::LowBeam), lens, Color::red);
    car->Restart();

    Tap(Key::L);
    EXPECT_EQ(GlowOf(*lens), Color::red);
    Press(Key::K);
    RunFrames(1);
    EXPECT_EQ(GlowOf(*lens), Color::blue);
    // The lamps colour a copy, so the material that other objects may share keeps its black
    // emission.
    EXPECT_EQ(shared->Look().emission, Color::black);

    const auto own = lens->SharedMaterial();
    host::Destroy(car->Owner());
    // Destroy takes effect with the frame that follows. The copy must go with the car, and the
    // original must survive it.
    RunFrames(1);
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
}

TEST_F(VehicleLightTest, BulbsFadeAndFlickerWithTheStarter) {
    const auto lens = Lens();
    VehicleLight& lamp = Glowing(Add(Front::LowBeam), lens, Color::red);
    const host::Light& light = Shining(lamp, 3);
    car->Restart();
    RunFrames(1);
    EXPECT_FALSE(light.Enabled());

    lamp.technologyType = VehicleLight::Technology::Lamp;
    Registry().nightMode = true;
    // In 1/60 of a second the bulb covers a sixth of the way: the red glow reaches 1/6 of 1, and
    // the light 3 / 6 = 0.5.
    RunFrames(1, 1 / 60.0);
    EXPECT_NEAR(GlowOf(*lens).r, 1 / 6.0f, 1e-4f);
    EXPECT_NEAR(light.Intensity(), 0.5f, 1e-4f);

    // Two seconds bring the bulb to full brightness first, so that values below it can only come
    // from the starter.
    RunSeconds(2);
    Tap(Key::F);
    RunFrames(5);
    // If the starter had already stopped, the dip checked below would have no cause.
    ASSERT_TRUE(car->Stats().isEngineStarting);
    EXPECT_LT(GlowOf(*lens).r, 0.95f);
    EXPECT_LT(light.Intensity(), 2.5f);
}

TEST_F(VehicleLightTest, HighBeamTakesOverFromTheLowBeamsSceneLight) {
    VehicleLight& lowBeam = Add(Front::LowBeam);
    const host::Light& low = Shining(lowBeam, 2);
    const host::Light& high = Shining(Add(Front::HighBeam), 4);
    car->Restart();
    Tap(Key::L);
    EXPECT_EQ(low.Intensity(), 2);
    EXPECT_FALSE(high.Enabled());

    Press(Key::K);
    RunFrames(1);
    EXPECT_TRUE(lowBeam.IsOn());
    // The low beam still counts as on. Only its scene light yields, so its lens can go on glowing.
    EXPECT_FALSE(low.Enabled());
    EXPECT_EQ(high.Intensity(), 4);
}

TEST_F(VehicleLightTest, PopUpLightsOnceItIsUpAndOutlastsRestarts) {
    host::Transform& housing = Housing();
    VehicleLight& lamp = PoppingUp(Add(Front::LowBeam), housing);
    // Both lamps move the same housing, and this one stays unlit throughout.
    PoppingUp(Add(Front::HighBeam), housing);
    const host::Light& light = Shining(lamp, 3);
    Registry().nightMode = true;

    for (int restart = 0; restart < 3; ++restart) {
        car->Restart();
        // A restart has to bring the housing back to its rest place. Taking the raised place as
        // the new rest would lift it a metre further each time.
        EXPECT_EQ(housing.LocalPosition(), Vector3::zero);
        // 47 steps make 0.47 s, 94 percent of the rise, and the lamp is still dark. The next step
        // reaches 96 percent and lights it, and three more pass the full 0.5 s.
        RunFrames(47, 0.01);
        EXPECT_FALSE(lamp.IsOn());
        RunFrames(1, 0.01);
        EXPECT_TRUE(lamp.IsOn());
        RunFrames(3, 0.01);
        EXPECT_EQ(housing.LocalPosition(), Vector3::up) << "the unlit high beam does not pull it down";
        EXPECT_EQ(light.Intensity(), 3);
    }

    Registry().nightMode = false;
    // Lowering takes the same half second, so 0.6 s is enough.
    RunSeconds(0.6);
    EXPECT_EQ(housing.LocalPosition(), Vector3::zero);
}

TEST_F(VehicleLightTest, SwitchesBetweenADarkAndALitModel) {
    VehicleLight& lamp = Add(Rear::Tail);
    lamp.emission = VehicleLight::EmissionType::SwitchGameObjects;
    // Only the dark model is set at first. The missing lit one is reported at the restart.
    lamp.renderer = Lens();
    car->Restart();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("A Rear Light doesn't have an emissive renderer")));

    lamp.emissiveRenderer = Lens();
    car->Restart();
    // Exactly one of the two models is visible at a time, the dark one while the lamp is off.
    EXPECT_TRUE(lamp.renderer->Enabled() && !lamp.emissiveRenderer->Enabled());
    Tap(Key::L);
    EXPECT_TRUE(!lamp.renderer->Enabled() && lamp.emissiveRenderer->Enabled());
}

TEST_F(VehicleLightTest, GlowPropertyFollowsTheShaderAndAMissingMaterialIsHarmless) {
    // The custom name is used for shaders without a known glow property, as the unlit one in the
    // last pair.
    Settings().customLightShaderEmissionColorProperty = "_Custom";
    for (const auto& [shader, property] : {std::pair{host::shaders::highDefinitionLit, "_EmissiveColor"},
                                           {host::shaders::universalLit, "_EmissionColor"},
                                           {host::shaders::particle, "_Color"},
                                           {host::shaders::unlit, "_Custom"}})
        EXPECT_EQ(Glowing(Add(Rear::Tail), Lens(shader), Color::red).GetMaterialEmissionColorPropertyName(), property);

    VehicleLight& lamp = Glowing(Add(Rear::Tail), Lens(), Color::red);
    car->Restart();
    // The index is spoiled after the restart, so the lamp meets it while being switched on. It
    // finds no property name and leaves the material black.
    lamp.materialIndex = -1;
    Tap(Key::L);
    EXPECT_EQ(lamp.GetMaterialEmissionColorPropertyName(), "");
    EXPECT_EQ(GlowOf(*lamp.renderer), Color::black);
}

TEST_F(VehicleLightTest, CopiesHaveSceneLightsOfTheirOwn) {
    VehicleLight& lamp = PoppingUp(Add(Rear::Indicator), Housing());
    const auto source = lamp.AddLightSource();
    // The scene light takes the lamp's name with underscores for spaces, and its starting place
    // follows from the kind and side: left, half a metre up and to the rear.
    EXPECT_EQ(source->Name(), "Rear_Light_Indicator_Left");
    EXPECT_EQ(source->Transform().LocalPosition(), Vector3(-1, 0.5f, -2));

    // The copy gets a scene light of its own at the same place but not the housing, which stays
    // with the first lamp.
    const VehicleLight copy = VehicleLight::CopyOf(lamp);
    EXPECT_NE(copy.GetLightSource(), source);
    EXPECT_EQ(copy.GetSourcePosition(), lamp.GetSourcePosition());
    EXPECT_FALSE(copy.DynamicTransform());

    // Spawning from a car must tie the lamps to the new one. Otherwise the twin's lamps would
    // follow the first car's state and light its scene lights.
    const auto twin = host::Spawn(car->Owner(), {10, 0, 0}, {})->GetComponent<Vehicle>();
    EXPECT_EQ(twin->Lights().front()->VehicleInstance(), twin);
    EXPECT_TRUE(twin->Lights().front()->GetLightSource()->Transform().LiesUnder(twin->Transform()));
}

} // namespace
