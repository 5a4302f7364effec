#include "app/Session.h"

#include "host/graphics/ImageEncoding.h"
#include "host/graphics/Screen.h"
#include "host/math/Random.h"
#include "host/scene/Time.h"
#include "host/system/Application.h"
#include "host/system/Console.h"
#include "host/system/Files.h"
#include "host/ui/Overlay.h"

#include <fmt/format.h>

namespace app {
namespace {

/// A file that is due at the end of a long run should not fail only then.
void RequireFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    if (std::error_code ignored; !folder.empty() && !is_directory(folder, ignored))
        throw std::runtime_error(fmt::format("Cannot write {}: {} is not a folder", file.string(), folder.string()));
}

} // namespace

Session::Session(Options chosen, InputScript script) : options(std::move(chosen)), player(std::move(script)) {
    if (options.seed)
        host::Random::Seed(*options.seed);
    host::Application::SetMobile(options.touch);
    host::Screen::SetSize(options.size.x, options.size.y);

    RequireFolderOf(options.recordAudio);
    RequireFolderOf(options.screenshot);
    for (const auto& screenshot : player.Script().screenshots)
        RequireFolderOf(screenshot.what);
    OpenPicture();
    OpenSound();
    if (!options.telemetry.empty())
        telemetry.emplace(options.telemetry);
}

void Session::Play(const content::Scene& scene) {
    world.BeforeFirstScene(content::Prepare);
    world.LoadScene(scene.build);
    do
        RunFrame();
    while (!IsOver());

    if (telemetry)
        telemetry->Close();
    if (!options.recordAudio.empty())
        host::WriteFile(options.recordAudio, host::EncodeWav(sound->Recording()));
    if (!options.screenshot.empty())
        TakeScreenshot(options.screenshot);
}

void Session::OpenPicture() {
    if (!options.headless)
        window.emplace("Velmo", options.size);
    else if (!options.screenshot.empty() || !player.Script().screenshots.empty())
        offscreen.emplace();
    if (window || offscreen)
        renderer.emplace();
}

void Session::OpenSound() {
    using Target = platform::SoundOutput::Target;
    if (!options.recordAudio.empty()) {
        sound.emplace(Target::Memory);
    } else if (window) {
        try {
            sound.emplace(Target::SoundCard);
        } catch (const std::runtime_error& error) {
            host::Console::Info(fmt::format("Running without sound: {}", error.what()));
        }
    }
}

void Session::RunFrame() {
    const double frameTime = window ? clock.AwaitFrame(options.frameTime) : *options.frameTime;
    if (window)
        window->Poll();
    player.FeedDueEvents();

    world.Frame(frameTime);
    host::Overlay::RunPass();
    if (sound)
        sound->Update();

    while (const std::optional<std::filesystem::path> file = player.TakeDueScreenshot())
        TakeScreenshot(*file);
    if (window)
        window->Present(renderer->Draw());
}

bool Session::IsOver() const {
    if (window && window->IsClosed())
        return true;
    return options.seconds ? host::Time::Reached(*options.seconds) : options.headless && player.IsFinished();
}

void Session::TakeScreenshot(const std::filesystem::path& file) {
    host::SavePng(renderer->Draw().Read(), file);
}

} // namespace app
