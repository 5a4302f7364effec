/*
 * Assembles three city scenes out of shared helpers: a flight over the city with a control panel,
 * a walk by keyboard and mouse, and a walk with thumb pads. Both walks start from the same
 * pedestrian, which has a body and a camera but no input of its own until its builder adds a
 * control script. Each scene creates the city first, then a camera, and hands traffic the
 * transform of the camera or the walker.
 */
#include "content/scenes/CitySamples.h"

#include "content/city/City.h"
#include "content/city/Traffic.h"
#include "content/hud/CanvasSize.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"

#include "city/generator/CityGenerator.h"
#include "city/samples/CharacterControl.h"
#include "city/samples/FreeCamera.h"
#include "city/samples/MobileControl.h"
#include "city/samples/RunTimeSample.h"
#include "city/samples/WaterSample.h"

#include "host/audio/AudioListener.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Renderer.h"
#include "host/physics/CharacterController.h"
#include "host/ui/Elements.h"

namespace content {

using namespace host;

namespace {

// The listener sits on the camera's own object, so sound is heard from wherever the view is. With
// an empty parent the camera stands free instead of moving with a body.
Ref<Camera> AddCamera(Ref<Transform> parent, Vector3 position, Vector3 eulerAngles = {}) {
    const auto object = AddObject("Camera", parent, position, eulerAngles);
    object->AddComponent<AudioListener>();
    return object->AddComponent<Camera>();
}

void AddHint(std::string_view text) {
    const auto canvas = NewCanvas("Hint", canvasSize);
    const auto label = NewLabel("Text", *canvas, {Anchor::bottom, {0, 14}, Vector2{1200, 28}}, text, 17);
    label->SetBackdropColor(Color::black.WithAlpha(0.55f));
}

void AddSea() {
    constexpr float reach = 4000.0f; // m
    constexpr float level = -2.0f;   // m

    MeshBuilder mesh;
    // The rectangle starts at -4000 and is 8000 wide, which centres the sheet on the origin.
    mesh.Floor({-reach, -reach, 2 * reach, 2 * reach}, level);
    const auto water = NewMaterial("Sea", {.color = Rgb(0x2E6482), .smoothness = 0.95f}, shaders::water);
    const auto sea = AddModel("Sea", {}, mesh.Build("Sea"), {water});
    sea->GetComponent<Renderer>()->SetCastsShadows(false);
    sea->AddComponent<Carvik::WaterSample>();
}

void AddControlPanel(Ref<Carvik::RunTimeSample> sample) {
    constexpr Vector2 size{210, 36};
    constexpr float margin = 16.0f;
    constexpr float gap = 6.0f;

    const auto canvas = NewCanvas("Controls", canvasSize);
    float top = margin;
    const auto nextRow = [&] {
        // std::exchange hands back the old top while moving it on by 42, a row's height and gap,
        // so rows land at 16, 58, 100 and so on. The sign is flipped because offsets from a top
        // anchor run downwards as negative y.
        return Placement{Anchor::topLeft, {margin, -std::exchange(top, top + size.y + gap)}, size};
    };
    const auto button = [&](const char* caption, std::function<void()> action) {
        NewButton(caption, *canvas, nextRow(), caption, std::move(action));
    };
    const auto toggle = [&](const char* caption, std::function<void(bool)> action) {
        NewToggle(caption, *canvas, nextRow(), caption, true, std::move(action));
    };

    int citySize = 0;
    // The capture copies the number as it stands after the increment, so the four buttons keep 1
    // to 4 in caption order; reordering the captions changes which size each one asks for.
    for (const char* caption : {"Very small city", "Small city", "Medium city", "Large city"})
        button(caption, [sample, citySize = ++citySize] { sample->GenerateCityAtRuntime(citySize); });
    // Widens the gap between groups: the next row starts at 200 rather than 184.
    top += margin;
    toggle("Downtown", [sample](bool isOn) { sample->WithDownTownArea(isOn); });
    button("Add buildings", [sample] { sample->GenerateBuildings(); });
    top += margin;
    toggle("Keep right", [sample](bool isOn) { sample->RightHand(isOn); });
    button("Add traffic", [sample] { sample->AddTrafficSystem(); });
}

/// A city with traffic, and someone standing on one of its pavements.
Ref<SceneObject> AddPedestrianInCity() {
    constexpr float height = 1.8f;    // m
    constexpr float eyeHeight = 1.7f; // m

    AddCity();
    const auto walker = AddObject("Player", {}, {-30, 0.2f, -11}, {0, 90, 0});
    const auto body = walker->AddComponent<CharacterController>();
    body->SetRadius(0.35f);
    body->SetHeight(height);
    // Half the height puts the capsule's bottom at the object's origin, so the walker's position
    // is that of the feet and the eye height counts from there.
    body->SetCenter({0, height / 2, 0});
    // The near plane is closer than the body's 0.35 m radius, so a wall that the body touches
    // head-on is still drawn.
    AddCamera(walker->Transform(), {0, eyeHeight, 0})->SetNearClipPlane(0.15f);
    AddTraffic(walker->Transform());
    return walker;
}

void AddPad(std::string name, const Component& parent, float across) {
    constexpr Vector2 padSize{200, 200}; // pixels
    const auto pad = NewImage(std::move(name), parent, {Anchor::center, {}, padSize}, Color::black.WithAlpha(0.3f),
                              Image::fullyRound);
    // Equal minimum and maximum anchors pin the pad's centre to a fraction of the parent without
    // stretching it. On a parent 1000 wide, 0.15 puts it at 150, and its size stays 200.
    pad->RectTransform().SetAnchorMin({across, 0.25f});
    pad->RectTransform().SetAnchorMax({across, 0.25f});
    NewImage("Knob", *pad, {Anchor::center, {}, padSize * 0.4f}, Color::white.WithAlpha(0.6f), Image::fullyRound);
}

} // namespace

void BuildCitySample() {
    constexpr float pitch = 17.0f; // degrees below the horizon

    const auto generator = AddCity();
    AddSea();

    const auto camera = AddCamera({}, {-215, 70, -200}, {pitch, 66, 0});
    camera->SetNearClipPlane(1.0f);
    camera->SetFarClipPlane(3000.0f);
    const auto flight = camera->Owner().AddComponent<Carvik::FreeCamera>();
    // The same tilt as the camera's, with the opposite sign; both come from pitch, so they change
    // together.
    flight->rotY = -pitch;
    flight->speedNormal = 30.0f;
    flight->speedFast = 120.0f;
    AddTraffic(camera->Transform());

    const auto sample = SceneObject::Create("Sample")->AddComponent<Carvik::RunTimeSample>();
    sample->cg = generator->Owner();
    AddControlPanel(sample);
    AddHint("W A S D fly    Shift faster    Right mouse button look    N day or night");
}

void BuildWalker() {
    AddPedestrianInCity()->AddComponent<Carvik::CharacterControl>();
    AddHint("W A S D walk    Shift run    Mouse look    N day or night");
}

void BuildTouchWalker() {
    const auto walker = AddPedestrianInCity();
    const auto surface = NewImage("Pads", *NewCanvas("Controls"), {}, Color::clear);
    AddPad("AnalogLeft", *surface, 0.15f);
    AddPad("LookDirection", *surface, 0.85f);
    // Added once both pads hang below the surface, and given the walker that it is to move.
    surface->Owner().AddComponent<Carvik::MobileControl>()->player = walker;
    AddHint("Left thumb walks    Right thumb looks");
}

} // namespace content
