#pragma once

#include "app/FrameClock.h"
#include "app/Options.h"
#include "app/Recording.h"
#include "app/ScriptPlayer.h"
#include "app/Telemetry.h"

#include "content/scenes/Scenes.h"
#include "platform/FrameRenderer.h"
#include "platform/drawing/OffscreenContext.h"
#include "platform/sound/SoundOutput.h"
#include "platform/window/Window.h"

#include "host/scene/World.h"
#include "host/system/Files.h"

#include <list>

namespace app {

/// One run of the game: a world, whatever shows, feeds and records it, and the loop. Making and playing one throw
/// when something that the run needs cannot be read, written or started. What the run writes is kept in drafts, which
/// take the place of the old files only once all of them are whole and the run is kept, so that a run that fails
/// leaves them as they were.
class Session {
public:
    Session(Options options, InputScript script);

    /// Builds the scene, plays it to the end of the run or until a signal asks it to end, and finishes the drafts of
    /// what the options and the script ask for.
    void Play(const content::Scene& scene);
    /// Puts the finished drafts in the places of their files. Without it, they go with the session.
    void Commit();

private:
    void OpenPicture();
    void OpenSound();
    void RunFrame();
    bool IsOver() const;
    void TakeScreenshot(const std::filesystem::path& file);
    void Keep(std::string_view kind, const std::filesystem::path& file, std::string_view bytes);

    struct Draft {
        Draft(std::string_view kind, const std::filesystem::path& file, bool revisable = false)
            : kind(kind), file(file, revisable) {}

        std::string_view kind; // for the message of a failure
        host::DraftFile file;
    };

    // Each of these needs those above it.
    Options options;
    std::list<Draft> drafts;
    std::optional<Recording> recording; // into one of the drafts
    host::World world;
    ScriptPlayer player;
    std::optional<platform::Window> window;
    std::optional<platform::OffscreenContext> offscreen;
    std::optional<platform::FrameRenderer> renderer;
    std::optional<platform::SoundOutput> sound;
    std::optional<Telemetry> telemetry;
    FrameClock clock;
};

} // namespace app
