#pragma once

#include "app/FrameClock.h"
#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "app/Telemetry.h"

#include "content/scenes/Scenes.h"
#include "platform/FrameRenderer.h"
#include "platform/drawing/OffscreenContext.h"
#include "platform/sound/SoundOutput.h"
#include "platform/window/Window.h"

#include "host/scene/World.h"

namespace app {

/// One run of the game: a world, whatever shows, feeds and records it, and the loop. Making and playing one throw
/// when something that the run needs cannot be read, written or started.
class Session {
public:
    Session(Options options, InputScript script);

    /// Builds the scene, plays it to the end of the run, and writes what the options ask for.
    void Play(const content::Scene& scene);

private:
    void OpenPicture();
    void OpenSound();
    void RunFrame();
    bool IsOver() const;
    void TakeScreenshot(const std::filesystem::path& file);

    // Each of these needs those above it.
    Options options;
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
