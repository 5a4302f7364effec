#include "app/Session.h"

#include "app/Interruption.h"

#include "host/graphics/ImageEncoding.h"
#include "host/graphics/Screen.h"
#include "host/math/Random.h"
#include "host/scene/Time.h"
#include "host/system/Application.h"
#include "host/system/Console.h"
#include "host/system/Files.h"
#include "host/ui/Overlay.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace app {
namespace {

/// Says what could not be written, and why.
template <typename Write>
void Writing(std::string_view kind, const std::filesystem::path& file, Write write) {
    try {
        write();
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot write the {} {}: {}", kind, file.string(), error.code().message()));
    }
}

/// Opens a pipe for writing only if a reader waits at it now, rather than wait for one, and holds it open while kept,
/// so that the reader does not see the pipe closed before what is written to it opens it again.
class WaitingReader {
public:
    explicit WaitingReader(const std::filesystem::path& pipe)
        : descriptor(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) {}
    WaitingReader(const WaitingReader&) = delete;
    WaitingReader& operator=(const WaitingReader&) = delete;
    ~WaitingReader() {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor;
};

} // namespace

Session::Session(Options chosen, InputScript script) : options(std::move(chosen)), player(std::move(script)) {
    if (options.seed)
        host::Random::Seed(*options.seed);
    host::Application::SetMobile(options.touch);
    host::Screen::SetSize(options.size.x, options.size.y);

    OpenPicture();
    OpenSound();
    if (sound && !options.recordAudio.empty())
        Writing("recording", options.recordAudio, [&] {
            recording.emplace(drafts.emplace_back("recording", options.recordAudio, true).file, sound->Recording());
        });
    if (!options.telemetry.empty())
        Writing("telemetry", options.telemetry, [&] { telemetry.emplace(options.telemetry); });
}

void Session::Play(const content::Scene& scene) {
    world.BeforeFirstScene(content::Prepare);
    world.LoadScene(scene.build);
    do
        RunFrame();
    while (!IsOver());

    if (recording)
        Writing("recording", options.recordAudio, [&] { recording->Finish(); });
    if (!options.screenshot.empty())
        TakeScreenshot(options.screenshot);
}

void Session::Commit() {
    if (telemetry)
        Writing("telemetry", options.telemetry, [&] { telemetry->Close(); });
    for (Draft& draft : drafts)
        Writing(draft.kind, draft.file.Target(), [&] { draft.file.Commit(); });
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
    // The sound keeps no more of what the frame added to it than the draft does.
    if (recording)
        recording->Write(sound->TakeRecording());

    while (const std::optional<std::filesystem::path> file = player.TakeDueScreenshot())
        TakeScreenshot(*file);
    if (window)
        window->Present(renderer->Draw());
}

bool Session::IsOver() const {
    if (Interruption::Signal() != 0 || (window && window->IsClosed()))
        return true;
    return options.seconds ? host::Time::Reached(*options.seconds) : options.headless && player.IsFinished();
}

void Session::TakeScreenshot(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = host::EncodePng(renderer->Draw().Read());
    Keep("picture", file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void Session::Keep(std::string_view kind, const std::filesystem::path& file, std::string_view bytes) {
    // The open of a pipe waits for a reader, and gives way to the signal that ends the run, which goes without this
    // one. A signal that came before, while the frame was drawn, has been taken already, and would leave the open
    // waiting for ever: then the pipe is written only if a reader waits at it already.
    std::error_code unknown;
    std::optional<WaitingReader> reader;
    if (Interruption::Signal() != 0 && std::filesystem::is_fifo(file, unknown) && !reader.emplace(file))
        return;
    Writing(kind, file, [&] {
        try {
            drafts.emplace_back(kind, file);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::interrupted && Interruption::Signal() != 0)
                return;
            throw;
        }
        host::DraftFile& draft = drafts.back().file;
        draft.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        draft.Finish();
    });
}

} // namespace app
