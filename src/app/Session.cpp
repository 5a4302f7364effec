#include "app/Session.h"

#include "host/graphics/ImageEncoding.h"
#include "host/graphics/Screen.h"
#include "host/math/Random.h"
#include "host/scene/Time.h"
#include "host/system/Application.h"
#include "host/ui/Overlay.h"

#include <fmt/format.h>

namespace app {
namespace {

/// A picture that is due at the end of a long run should not fail only then.
void RequireFolderOf(const std::filesystem::path& picture) {
    const std::filesystem::path folder = picture.parent_path();
    if (std::error_code ignored; !folder.empty() && !is_directory(folder, ignored))
        throw std::runtime_error(
            fmt::format("Cannot write the picture {}: {} is not a folder", picture.string(), folder.string()));
}

} // namespace

Session::Session(Options chosen, InputScript script) : options(std::move(chosen)), player(std::move(script)) {
    if (options.seed)
        host::Random::Seed(*options.seed);
    host::Application::SetMobile(options.touch);
    host::Screen::SetSize(options.size.x, options.size.y);

    RequireFolderOf(options.screenshot);
    for (const auto& screenshot : player.Script().screenshots)
        RequireFolderOf(screenshot.what);
    OpenPicture();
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

void Session::RunFrame() {
    const double frameTime = window ? clock.AwaitFrame(options.frameTime) : *options.frameTime;
    if (window)
        window->Poll();
    player.FeedDueEvents();

    world.Frame(frameTime);
    host::Overlay::RunPass();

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
