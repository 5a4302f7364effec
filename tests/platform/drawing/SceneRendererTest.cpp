/*
 * Draws small scenes into an offscreen target and checks the pixels that come back, or the
 * renderer's counts of draws and triangles. Helpers place cards, a floor and lights; Draw renders
 * and copies the target into a picture, and Seen finds the pixel of a world point through the
 * camera. The picture is a copy, so a change to the scene shows up there after another Draw.
 * Screen and target share one size, which lets the camera's screen coordinates index the picture.
 */
#include "platform/drawing/SceneRenderer.h"

#include "host/graphics/Camera.h"
#include "host/graphics/Environment.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/ParticleSystem.h"
#include "host/graphics/Screen.h"
#include "host/graphics/Texture.h"
#include "host/graphics/TrailRenderer.h"
#include "platform/drawing/Framebuffer.h"
#include "platform/drawing/OffscreenContext.h"
#include "support/WorldTest.h"

using namespace host;

namespace {

// Takes the larger of the error and its negation, so too bright and too dark both count. The
// tolerance of 0.02 is about 5 steps of 255.
MATCHER_P(LooksLike, color, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    const Color error = arg - color;
    return Max(error.MaxComponent(), (error * -1.0f).MaxComponent()) < 0.02f;
}

/// A camera at the origin that looks along +z into black.
class SceneRendererTest : public WorldTest {
protected:
    static constexpr int side = 128; // pixels

    SceneRendererTest() {
        Screen::SetSize(side, side);
        camera->SetBackgroundColor(Color::black);
    }

    static Ref<Material> Unlit(const Look& look) { return Create<Material>(look, shaders::unlit); }

    /// A square that faces -z.
    Ref<MeshRenderer> AddCard(Vector3 position, float size, Ref<Material> material) {
        const Ref<SceneObject> card = SceneObject::Create("Card");
        card->Transform().SetPosition(position);
        card->Transform().SetLocalScale(Vector3::one * size);
        return MeshRenderer::AddTo(*card, square, {material});
    }

    /// A grey floor 2 m below the camera, in dim ambient light.
    void AddFloor() {
        // Turning a card by 90 degrees about x makes its front, which faced -z, face up; turned
        // the other way, the floor would show the camera its culled back.
        AddCard({0, -2, 0}, 400, Create<Material>(Look{.color = Color::gray}))->Transform().SetEulerAngles({90, 0, 0});
        Environment::Current() = {.ambientMode = AmbientMode::Flat, .ambientSky{0.2f, 0.2f, 0.2f}};
    }

    static Ref<Light> AddLight(LightType type, Vector3 position, Vector3 angles) {
        const Ref<Light> light = Make<Light>();
        light->SetType(type);
        light->Transform().SetPositionAndRotation(position, Quaternion::Euler(angles));
        return light;
    }

    void Draw() {
        renderer.Draw(target);
        picture = target.Read();
    }

    // Gives the colour of whatever covers the line of sight through the point, which need not be a
    // surface at that point. The point has to lie in view, and the camera must not have moved
    // since the last Draw.
    Color Seen(Vector3 point) const {
        const Vector3 pixel = camera->WorldToScreenPoint(point);
        return ToColor(picture.At(ToInt(pixel.x), ToInt(pixel.y)));
    }

    // Members are built in this order and destroyed in reverse, so the context exists before the
    // target and the renderer and outlives them both.
    platform::OffscreenContext context;
    platform::Framebuffer target{side, side};
    platform::SceneRenderer renderer;
    Bitmap picture;
    Ref<Camera> camera = Make<Camera>();
    // The corners run clockwise as seen from -z, which is the winding that counts as the front.
    Ref<Mesh> square =
        Create<Mesh>(MeshData{.vertices{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                              .normals = std::vector(4, Vector3::back),
                              .uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                              .subMeshes{{0, 1, 2, 0, 2, 3}}});
};

TEST_F(SceneRendererTest, RightIsRightAndUpIsUpForWorldAndTextures) {
    Bitmap corners(2, 2, ToColor32(Color::blue));
    corners.At(1, 1) = ToColor32(Color::red);
    const Ref<Texture2D> texture = Create<Texture2D>(corners, TextureFormat::Rgba32, false);
    texture->SetFilter(TextureFilter::Nearest);
    // The card's lower left corner lies on the camera's axis, at the centre of the picture, so it
    // fills part of the upper right quarter, and its red texel is the outermost. Mirroring either
    // the world or the texture would move the red.
    AddCard({1, 1, 4}, 2, Unlit({.colorMap = texture}));
    Draw();
    EXPECT_EQ(ToColor(picture.At(110, 110)), Color::red);
    EXPECT_EQ(ToColor(picture.At(70, 110)), Color::blue);
    EXPECT_EQ(ToColor(picture.At(110, 70)), Color::blue);
    EXPECT_EQ(ToColor(picture.At(20, 110)), Color::black);
}

TEST_F(SceneRendererTest, FarTexturesShowTheMeanOfTheirTexelsWhateverTheirSize) {
    float x = 0;
    // The odd size cannot be halved evenly. It has 67 white texels among 135, a mean of 0.496,
    // which is still grey within the tolerance.
    for (const Vector2Int size : {Vector2Int{16, 16}, Vector2Int{15, 9}}) {
        x += 20;
        Bitmap checker(size.x, size.y, ToColor32(Color::black));
        for (int y = 0; y < size.y; ++y)
            for (int x = (y + 1) % 2; x < size.x; x += 2)
                checker.At(x, y) = ToColor32(Color::white);
        AddCard({x, 0, 200}, 4, Unlit({.colorMap = Create<Texture2D>(checker, TextureFormat::Rgba32, true)}));
        Draw();
        EXPECT_THAT(Seen({x, 0, 200}), LooksLike(Color::gray)) << size.x << "x" << size.y;
    }
}

TEST_F(SceneRendererTest, OnlyFrontsShowUnlessTwoSidedAndMirroringKeepsThem) {
    AddCard({-2, 0, 6}, 1, Unlit({}))->Transform().SetEulerAngles({0, 180, 0});
    AddCard({0, 0, 6}, 1, Unlit({.twoSided = true}))->Transform().SetEulerAngles({0, 180, 0});
    // A negative scale reverses the winding on screen, so the test for fronts has to be reversed
    // with it or this card would vanish.
    AddCard({2, 0, 6}, 1, Unlit({}))->Transform().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_THAT(Seen({-2, 0, 6}), LooksLike(Color::black));
    EXPECT_THAT(Seen({0, 0, 6}), LooksLike(Color::white));
    EXPECT_THAT(Seen({2, 0, 6}), LooksLike(Color::white));
}

TEST_F(SceneRendererTest, BlendedSurfacesGoFromFarToNearAndAdditiveOnesAdd) {
    // The cards are added out of depth order, so the result depends on sorting. The opaque blue
    // hides the white at 9; green at half strength gives (0, 0.5, 0.5), red over it (0.5, 0.25,
    // 0.25), and the additive card adds 0.5 blue. Blending red before green would give another
    // colour.
    AddCard({0, 0, 3}, 1, Unlit({.color{1, 0, 0, 0.5f}, .blend = Blend::Alpha}));
    AddCard({0, 0, 5}, 1, Unlit({.color{0, 1, 0, 0.5f}, .blend = Blend::Alpha}));
    AddCard({0, 0, 2}, 1, Unlit({.color{0, 0, 1, 0.5f}, .blend = Blend::Additive}));
    AddCard({0, 0, 7}, 1, Unlit({.color = Color::blue}));
    AddCard({0, 0, 9}, 1, Unlit({.blend = Blend::Additive}));
    Draw();
    EXPECT_THAT(Seen({0, 0, 1}), LooksLike(Color(0.5f, 0.25f, 0.75f)));
}

TEST_F(SceneRendererTest, SunShadesBehindCastersInBothCascadesAndNowhereElse) {
    AddFloor();
    camera->Transform().SetPositionAndRotation({0, 6, 0}, Quaternion::Euler(25, 0, 0));
    AddLight(LightType::Directional, {}, {45, 90, 0});
    Draw();
    const Color sunlit = Seen({0, -2, 10});
    // Nothing but the floor is there yet, so a darker spot along this line would be the floor
    // shading itself. The fine step keeps narrow stripes from slipping between samples.
    for (float z = 7; z < 80; z += 0.37f)
        ASSERT_THAT(Seen({1, -2, z}), LooksLike(sunlit)) << z;

    // The sun moves 1 m along +x for each metre it falls. This card is 4 m above the floor, so its
    // shadow is centred on x = 0 and ends at 1.5, short of the sunlit point at 3; the far card, 14
    // m up at x = -14, also shades x = 0.
    const Ref<MeshRenderer> near = AddCard({-4, 2, 12}, 3, Create<Material>());
    near->Transform().SetEulerAngles({90, 0, 0});
    AddCard({-14, 12, 60}, 20, Create<Material>())->Transform().SetEulerAngles({90, 0, 0});
    Draw();
    EXPECT_LT(Seen({0, -2, 12}).g, sunlit.g / 2);
    EXPECT_LT(Seen({0, -2, 60}).g, sunlit.g / 2);
    EXPECT_THAT(Seen({3, -2, 12}), LooksLike(sunlit));

    near->SetCastsShadows(false);
    Draw();
    EXPECT_THAT(Seen({0, -2, 12}), LooksLike(sunlit));
}

TEST_F(SceneRendererTest, HeadlampLightsTheRoadInItsConeAmongManyFaintLights) {
    AddFloor();
    for (int index = 0; index < 40; ++index)
        AddLight(LightType::Point, {index * 3.0f - 60, 0, 40}, {})->SetIntensity(0.1f);
    Draw();
    const Color dark = Seen({0, -2, 15});

    // The lamp looks along +z from 0.7 m above the floor. The point 7 m ahead is about 6 degrees
    // off its axis, the one 5 m to the side about 36 degrees, and the last lies behind it.
    const Ref<Light> headlamp = AddLight(LightType::Spot, {0, -1.3f, 8}, {});
    headlamp->SetRange(40);
    headlamp->SetIntensity(3);
    Draw();
    EXPECT_GT(Seen({0, -2, 15}).g, 3 * dark.g);
    EXPECT_THAT(Seen({5, -2, 15}), LooksLike(dark));
    EXPECT_THAT(Seen({0, -2, 6}), LooksLike(dark));
}

TEST_F(SceneRendererTest, EmissionShowsInTheDarkAndHazeTakesTheHorizonsColour) {
    Environment::Current() = {
        .sky = Create<Material>(Look{.zenithColor = Color::blue, .horizonColor = Color::green}, shaders::sky),
        .ambientMode = AmbientMode::Flat,
        .ambientSky = Color::black,
        .hazeDistance = 100};
    const Ref<Material> glowing = Create<Material>(Look{.emission{8, 0, 0}});
    AddCard({-1, 0, 4}, 1, glowing);
    AddCard({100, 0, 900}, 100, glowing);
    Draw();
    // The emission of 8 exceeds what a pixel can hold and ends as full red.
    EXPECT_THAT(Seen({-1, 0, 4}), LooksLike(Color::red));
    // At nine times the haze distance, the same glow has to give way completely to the horizon's
    // colour.
    EXPECT_THAT(Seen({100, 0, 900}), LooksLike(Color::green));
    EXPECT_GT(Seen({0, 0.55f, 1}).b, 0.8f);
}

TEST_F(SceneRendererTest, RewrittenMeshesAndTexturesShowAndDestroyedOnesDoNot) {
    const Ref<Texture2D> texture = Create<Texture2D>(1, 1);
    AddCard({0, 0, 3}, 1, Unlit({.colorMap = texture}));
    // This first draw makes the renderer show the old mesh and texture, so that the next one
    // proves it notices the changes.
    Draw();

    square->SetColors(std::vector(4, Color::cyan));
    texture->SetPixel(0, 0, Color::magenta);
    texture->Apply();
    Draw();
    // Vertex colour and texture are multiplied: cyan (0, 1, 1) times magenta (1, 0, 1) leaves
    // blue.
    EXPECT_THAT(Seen({0, 0, 3}), LooksLike(Color::blue));

    DestroyNow(square);
    RunFrames(1);
    Draw();
    EXPECT_THAT(Seen({0, 0, 3}), LooksLike(Color::black));
}

TEST_F(SceneRendererTest, InstancesGoAsOneDrawAndLastOneFrame) {
    const Matrix4 placements[] = {Matrix4::Trs({-1, 0, 5}, {}, Vector3::one), Matrix4::Trs({1, 0, 5}, {}, Vector3::one),
                                  Matrix4::Trs({0, 0, -5}, {}, Vector3::one)};
    Graphics::DrawMeshInstanced({.mesh = square, .material = Unlit({})}, placements);
    Draw();
    EXPECT_THAT(Seen({-1, 0, 5}), LooksLike(Color::white));
    EXPECT_THAT(Seen({1, 0, 5}), LooksLike(Color::white));
    EXPECT_EQ(renderer.Statistics().draws, 1);
    // The third placement is behind the camera and left out, so two squares of two triangles
    // remain.
    EXPECT_EQ(renderer.Statistics().triangles, 4);

    RunFrames(1);
    Draw();
    EXPECT_EQ(renderer.Statistics().draws, 0);
}

TEST_F(SceneRendererTest, OnlyTheOpaqueFrontOfAWallHidesWhatIsWhollyBehindIt) {
    const Ref<Material> plaster = Unlit({});
    const Ref<MeshRenderer> wall = AddCard({0, 0, 10}, 6, plaster);
    // The car has a material of its own, so that changes to the plaster affect the wall alone.
    const Ref<MeshRenderer> car = AddCard({0, 0, 20}, 2, Unlit({}));
    const auto carIsDrawn = [&] {
        Draw();
        return renderer.Statistics().draws == 2;
    };
    EXPECT_FALSE(carIsDrawn());

    // The wall reaches 3 m to each side at 10 m and so covers 6 m at 20 m. At 5.1 the car's edge
    // is at 6.1 and peeps out by 0.1; at 9.99 the car stands just in front.
    for (const Vector3 place : {Vector3{5.1f, 0, 20}, Vector3{0, 0, 9.99f}}) {
        car->Transform().SetPosition(place);
        EXPECT_TRUE(carIsDrawn());
    }
    car->Transform().SetPosition({0, 0, 20});
    plaster->Look().blend = Blend::Alpha;
    EXPECT_TRUE(carIsDrawn());
    // Made opaque again, so that the turned wall is the one reason left for drawing the car. Its
    // back is not shown and therefore must hide nothing.
    plaster->Look().blend = Blend::Opaque;
    wall->Transform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(carIsDrawn());
}

TEST_F(SceneRendererTest, HiddenLayersAndDistantDetailsAreLeftOut) {
    AddCard({0, 0, 5}, 1, Unlit({}))->Owner().SetLayer(9);
    camera->SetCullingMask(~LayerMask::Of(9));
    AddCard({0, 0, 20}, 1, Unlit({}))->SetDrawDistance(19);
    // This card has no draw distance set; at 500 m it covers a small fraction of a pixel.
    AddCard({0, 0, 500}, 1, Unlit({}));
    Draw();
    EXPECT_EQ(renderer.Statistics().triangles, 0);
}

TEST_F(SceneRendererTest, ParticlesAndTrailsShow) {
    const Ref<Material> glow = Create<Material>(Look{.color = Color::red, .blend = Blend::Additive}, shaders::particle);
    const Ref<ParticleSystem> flame = ParticleSystem::AddTo(*SceneObject::Create("Flame"), glow);
    flame->Transform().SetPosition({0, 1, 5});
    // Without speed the particles stay at the emitter, where the test looks for them.
    flame->Main().speed = {};
    flame->Emission().burst = 5;
    const Ref<TrailRenderer> trail = Make<TrailRenderer>();
    trail->SetSharedMaterial(glow);
    // A frame at each end lets the trail record both places; the point checked later lies halfway,
    // where the object never stood.
    for (const float x : {-1.0f, 1.0f}) {
        trail->Transform().SetPosition({x, -1, 5});
        RunFrames(1);
    }
    Draw();
    EXPECT_THAT(Seen({0, 1, 5}), LooksLike(Color::red));
    // This point is about 0.64 m from the emitter, beyond where the particle's glow may reach.
    EXPECT_THAT(Seen({0.45f, 1.45f, 5}), LooksLike(Color::black));
    EXPECT_THAT(Seen({0, -1, 5}), LooksLike(Color::red));
}

TEST_F(SceneRendererTest, SmokeTakesTheLightOfWhereItDrifts) {
    AddFloor();
    camera->Transform().SetPositionAndRotation({0, 6, 0}, Quaternion::Euler(25, 0, 0));
    AddLight(LightType::Directional, {}, {45, 90, 0});
    const Ref<Material> smoke = Create<Material>(Look{.color = Color::white, .blend = Blend::Alpha}, shaders::particle);
    for (const float x : {-3.0f, 3.0f}) {
        const Ref<ParticleSystem> puff = ParticleSystem::AddTo(*SceneObject::Create("Puff"), smoke);
        puff->Transform().SetPosition({x, -1, 15});
        puff->Main().speed = {};
        puff->Emission().burst = 5;
    }
    RunFrames(1);
    Draw();
    const Color open = Seen({-3, -1, 15});
    EXPECT_THAT(Seen({3, -1, 15}), LooksLike(open));

    // A roof over the left puff, high enough to leave the right one in the sun.
    AddCard({-7, 3, 15}, 4, Create<Material>())->Transform().SetEulerAngles({90, 0, 0});
    // No frame runs between the two pictures, so the particles are the same and the light alone
    // differs. The roof is 4 m above the puffs, so its shadow shifts from x = -7 to -3 and spans
    // -5 to -1 at their height.
    Draw();
    EXPECT_LT(Seen({-3, -1, 15}).g, open.g * 0.8f);
    EXPECT_THAT(Seen({3, -1, 15}), LooksLike(open));
}

TEST_F(SceneRendererTest, CameraRendersIntoATextureThatCanBeRead) {
    AddCard({0, 1, 3}, 2, Unlit({.color = Color::green}));
    const Ref<RenderTexture> texture = Create<RenderTexture>(8, 8, 72);
    camera->SetTargetTexture(texture);
    camera->Render();
    // ReadPixels copies from the active render texture, so this has to come first.
    RenderTexture::SetActive(texture);

    const Ref<Texture2D> copy = Create<Texture2D>(8, 8);
    copy->ReadPixels({0, 0, 8, 8}, 0, 0);
    // The card covers heights 0 to 2 and so the upper half of the view; green in row 6 and black
    // in row 1 show that rows count from the bottom.
    EXPECT_EQ(copy->Pixel(4, 6), Color::green);
    EXPECT_EQ(copy->Pixel(4, 1), Color::black);
}

TEST_F(SceneRendererTest, MultisamplingSmoothsEdgesInAResizedTarget) {
    AddCard({0, 0, 3}, 1, Unlit({}))->Transform().SetEulerAngles({0, 0, 20});
    platform::Framebuffer smooth(8, 8, 4);
    // Resizing has to keep the four samples per pixel given at construction.
    smooth.Resize(32, 16);
    renderer.Draw(smooth);
    picture = smooth.Read();
    EXPECT_EQ(picture.Width(), 32);
    // A white card on black gives 0 or 255 without multisampling; values between come from pixels
    // that the tilted edges partly cover.
    EXPECT_TRUE(std::ranges::any_of(picture.Pixels(), [](Color32 pixel) { return pixel.r > 50 && pixel.r < 200; }));
    EXPECT_THROW(smooth.Resize(1'000'000, 1), std::runtime_error);
}

} // namespace
