/*
 * Runs the program inside the test process on a short list of scenes and keeps what it prints. Run
 * completes the arguments, captures both output streams and hands app::RunProgram the scene
 * builders, of which "fixture" leads to BuildScene. BuildScene lays out the view and the canvas
 * and adds a script whose frame hooks call back into the test. The builder and the script are
 * given no test object, so they reach it through the static `running`, which has to stay set for
 * the whole of Run.
 */
#include "app/ProgramFixture.h"

#include "app/Program.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/Texture.h"
#include "host/math/Random.h"
#include "host/ui/Elements.h"
#include "host/ui/Overlay.h"

using namespace host;

class FixtureScript final : public Script {
    void OnFirstFrame() override {
        // Tested first because a test may leave the hook unset, and calling an empty std::function
        // throws.
        if (ProgramTest::running->player)
            StartRoutine(ProgramTest::running->player());
    }

    void OnFrame() override {
        if (ProgramTest::running->onFrame)
            ProgramTest::running->onFrame();
    }

    void OnOverlay() override {
        const auto content = [](int) {
            Overlay::Label({0, 0, 150, 60}, "60.0", {Color::white, Anchor::center, 25});
            Overlay::Button({125, 5, 20, 20}, "×");
        };
        Overlay::SetTint(Color::green);
        Overlay::Window(0, {10, 10, 150, 60}, content, "");
    }
};

namespace {

void BuildView() {
    SceneObject::Create("Camera")->AddComponent<Camera>()->Transform().SetPosition({0, 0, -8});
    const auto sun = SceneObject::Create("Sun")->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->Transform().SetEulerAngles({40, 20, 0});

    const auto sail = SceneObject::Create("Sail");
    const MeshData triangle{.vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, .subMeshes = {{0, 1, 2}}};
    MeshRenderer::AddTo(*sail, Create<Mesh>(triangle), {Create<Material>(Look{.color = Color::yellow})});
    sail->Transform().SetPosition(Random::InsideUnitSphere() * 3);
}

void BuildDial(const Canvas& canvas) {
    const Placement corner{Anchor::bottomRight, {-30, 30}, Vector2{240, 240}};
    const auto dial = NewImage("Dial", canvas, corner, {0, 0, 0, 0.6f}, Image::fullyRound);
    const auto arc = NewImage("Arc", *dial, {.size = Vector2{220, 220}}, Color::cyan, Image::fullyRound);
    arc->SetOutlineWidth(10);
    arc->SetFillMethod(FillMethod::Clockwise);
    arc->SetFillStartAngle(135);
    arc->SetFillAmount(0.6f);

    const auto needle = NewImage("Needle", *dial, {.size = Vector2{4, 90}}, Color::red, 2);
    // Makes the needle turn about its lower end instead of its middle.
    needle->RectTransform().SetPivot(Anchor::bottom);
    // Points at the end of the arc, which starts at 135 degrees and covers 0.6 of a turn
    // clockwise: 135 - 0.6 * 360 = -81. A new start angle or fill amount there needs a new angle
    // here.
    needle->Transform().SetLocalEulerAngles({0, 0, -81});
    NewLabel("Speed", *dial, {Anchor::bottom, {0, 30}, Vector2{}}, "<b>128</b><size=40%> km/h", 40, Anchor::bottom);
}

void BuildSamples(const Canvas& canvas) {
    const auto help = NewLabel("Help", canvas, {Anchor::topRight, {-20, -20}, Vector2{420, 200}},
                               "Plain, <b>bold</b>, <i>italic</i> and <color=orange>coloured</color> text, long "
                               "enough to wrap between its words.\r\n\r\nGrüße: 15° ← AVATAR →",
                               18, Anchor::topLeft);
    help->SetWraps(true);
    help->SetShadowColor(Color::black);

    Bitmap corners(2, 2, ToColor32(Color::white));
    corners.At(0, 0) = ToColor32(Color::red);
    const auto picture = NewImage("Picture", canvas, {Anchor::left, {30, 0}, Vector2{100, 100}}, Color::white, 16);
    picture->SetTexture(Create<Texture2D>(corners));
    picture->Texture()->SetWrap(TextureWrap::Clamp);

    const Placement foot{Anchor::bottomLeft, {30, 30}, Vector2{300, 14}};
    NewImage("Bar", canvas, foot, Color::green, Image::fullyRound)->SetFillAmount(0.7f);
    NewToggle("Toggle", canvas, {Anchor::bottomLeft, {30, 60}, Vector2{220, 44}}, "Toggle", true, [](bool) {});
}

} // namespace

ProgramTest::ProgramTest() {
    // Google Test builds a new fixture for each test and destroys it before the next, so one
    // pointer is enough.
    running = this;
}

ProgramTest::~ProgramTest() {
    running = nullptr;
}

void ProgramTest::BuildScene() {
    BuildView();
    const auto canvas = NewCanvas("Canvas", {1280, 720});
    BuildDial(*canvas);
    BuildSamples(*canvas);
    // The handler captures nothing, since BuildScene is static, and finds the counter through
    // `running` at the time of the press.
    NewButton("Big Button", *canvas, {Anchor::top, {0, -20}, Vector2{240, 80}}, "Press", [] { ++running->clicks; });
    SceneObject::Create("Script")->AddComponent<FixtureScript>();
}

int ProgramTest::Run(std::vector<std::string> arguments) {
    // Missing pairs go in at the front, one after another, so {"--scene", "void"} becomes
    // --resources and its folder, --data and its folder, then --scene void.
    constexpr content::Scene scenes[] = {{"fixture", BuildScene}, {"void", [] {}}};
    // An option may be given only once: a test's own choice stands.
    for (const auto& [option, value] : {std::pair<std::string, std::string>{"--scene", "fixture"},
                                        {"--data", PathOf("data")},
                                        {"--resources", BuildFolder() / "resources"}})
        if (std::ranges::find(arguments, option) == arguments.end())
            arguments.insert(arguments.begin(), {option, value});
    // Google Test allows one capture of a stream at a time, so a test must not hold its own around
    // Run.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const app::ExitStatus status = app::RunProgram(arguments, scenes);
    errors = testing::internal::GetCapturedStderr();
    output = testing::internal::GetCapturedStdout();
    return static_cast<int>(status);
}
