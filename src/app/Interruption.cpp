#include "app/Interruption.h"

#include <array>
#include <csignal>

namespace app {
namespace {

constexpr std::array handled{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t requested = 0;
std::array<struct sigaction, handled.size()> before{};

/// The first signal asks; the handlers go with it, so that the next one, of any kind, is not kept waiting.
extern "C" void Request(int signal) {
    requested = signal;
    for (const int each : handled)
        std::signal(each, SIG_DFL);
}

} // namespace

Interruption::Interruption() {
    requested = 0;
    struct sigaction action {};
    action.sa_handler = Request;
    sigemptyset(&action.sa_mask);
    // No restart: a call that blocks, such as the open of a pipe that nobody reads yet, gives way to the signal.
    action.sa_flags = 0;
    for (std::size_t index = 0; index < handled.size(); ++index)
        sigaction(handled[index], &action, &before[index]);
}

Interruption::~Interruption() {
    for (std::size_t index = 0; index < handled.size(); ++index)
        sigaction(handled[index], &before[index], nullptr);
}

int Interruption::Signal() {
    return requested;
}

std::string_view Interruption::NameOf(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

} // namespace app
