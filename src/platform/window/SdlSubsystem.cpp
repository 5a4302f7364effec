#include "platform/window/SdlSubsystem.h"

#include <SDL.h>

namespace platform {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags(flags), running(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (running)
        SDL_QuitSubSystem(flags);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

} // namespace platform
