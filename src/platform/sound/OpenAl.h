#pragma once

// OpenAL Soft exports its extensions, so they are linked like the rest.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace platform {

/// Owns one OpenAL object. It must go before the context that it was made in.
template <void (*generate)(ALsizei, ALuint*), void (*release)(ALsizei, const ALuint*)>
class AlObject {
public:
    AlObject() { generate(1, &name); }
    AlObject(const AlObject&) = delete;
    AlObject& operator=(const AlObject&) = delete;
    ~AlObject() { release(1, &name); }

    operator ALuint() const { return name; }

    /// The name as `alSourcei` and its like take it.
    ALint Parameter() const { return static_cast<ALint>(name); }

private:
    ALuint name = 0;
};

using AlBuffer = AlObject<alGenBuffers, alDeleteBuffers>;
using AlEffect = AlObject<alGenEffects, alDeleteEffects>;
using AlEffectSlot = AlObject<alGenAuxiliaryEffectSlots, alDeleteAuxiliaryEffectSlots>;
using AlFilter = AlObject<alGenFilters, alDeleteFilters>;
using AlSource = AlObject<alGenSources, alDeleteSources>;

} // namespace platform
