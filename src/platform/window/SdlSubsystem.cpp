#include "platform/window/SdlSubsystem.h"

#include <SDL.h>

namespace platform {

namespace {

/// The program decides what a signal does to a run; SDL would make it a request to quit, or leave it to kill.
std::uint32_t WithoutSignalHandlers(std::uint32_t flags) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return flags;
}

} // namespace

SdlSubsystem::SdlSubsystem(std::uint32_t flags)
    : flags(flags), running(SDL_InitSubSystem(WithoutSignalHandlers(flags)) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (running)
        SDL_QuitSubSystem(flags);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

} // namespace platform
