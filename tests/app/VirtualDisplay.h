#pragma once

#include <string>

/// An X server of a test's own, which `DISPLAY` names while it lives. It has no window manager.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Runs xdotool's commands, in which %1 is the game's window.
    static void Do(const std::string& commands);

    /// Asks the window that has the focus to close, as its close button would.
    static void CloseFocusedWindow();

private:
    int server = 0; // its process
};
