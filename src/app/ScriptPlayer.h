#pragma once

#include "app/InputScript.h"

namespace app {

/// Plays an input script into the current world's devices, as a window would feed them. Must not outlive that world.
class ScriptPlayer {
public:
    /// Plugs in a gamepad if the script uses one.
    explicit ScriptPlayer(InputScript script);

    const InputScript& Script() const { return script; }

    /// Before a frame: feeds the events whose time has come.
    void FeedDueEvents();
    /// After a frame: the next screenshot whose time has come, if any.
    std::optional<std::filesystem::path> TakeDueScreenshot();

    /// After a frame: whether every line has had its effect.
    bool IsFinished() const;

private:
    void Feed(const KeyEvent& event);
    void Feed(const PadEvent& event);
    void Feed(const TouchEvent& event);
    void Feed(const ClickEvent& event);

    InputScript script;
    std::size_t nextEvent = 0;
    std::size_t nextScreenshot = 0;
    int settledFrame = 0; // the frame by which all that was fed has been delivered
    host::Gamepad* gamepad = nullptr;
};

} // namespace app
