/*
 * Runs an Xvfb server as a child process for as long as the object lives and points DISPLAY at it.
 * The static helpers reach the server through that variable, so they need a living VirtualDisplay.
 */
#include "app/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

VirtualDisplay::VirtualDisplay() {
    // The server picks a free number, and writes it to the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("Cannot make a pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    server = fork();
    if (server == 0) {
        // The kernel stops the server if the test dies before the destructor can.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "800x600x24", "-noreset", nullptr);
        _exit(1);
    }
    // While the parent held its own copy of the write end, the read below would never see the end
    // of the pipe if the server failed to start.
    close(ends[1]);

    std::string name = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        name += digit;
    close(ends[0]);
    if (name == ":")
        throw std::runtime_error("Cannot start Xvfb");
    setenv("DISPLAY", name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

void VirtualDisplay::Do(const std::string& commands) {
    if (std::system(("xdotool search --name Velmo " + commands).c_str()) != 0)
        throw std::runtime_error("xdotool failed: " + commands);
}

void VirtualDisplay::CloseFocusedWindow() {
    Display* display = XOpenDisplay(nullptr);
    XEvent event{};
    int ignored = 0;
    XGetInputFocus(display, &event.xclient.window, &ignored);
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty event mask the server hands the event to the client that created the window.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}
