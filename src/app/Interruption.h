#pragma once

#include <string_view>

namespace app {

/// Turns SIGINT, SIGTERM and SIGHUP into a request to end the run at the end of the frame, with its outputs written as
/// at any other end; a second signal ends the process at once. Lives as long as the run: the handlers that were there
/// before come back with its end.
class Interruption {
public:
    Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;
    ~Interruption();

    /// The signal that asked for the end, or 0.
    static int Signal();
    /// Such as "SIGINT".
    static std::string_view NameOf(int signal);
};

} // namespace app
