#pragma once

#include <cstdint>

namespace platform {

/// Keeps parts of SDL running while it lives; the last one to go shuts SDL down.
class SdlSubsystem {
public:
    /// Takes the `SDL_INIT_` flags. Check `IsRunning`, and ask SDL for the error when it is false.
    explicit SdlSubsystem(std::uint32_t flags);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool IsRunning() const { return running; }

private:
    std::uint32_t flags;
    bool running;
};

} // namespace platform
