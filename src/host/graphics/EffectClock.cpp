/*
 * Moves the enabled particle systems, and then the enabled trails, on by the frame's time step as
 * each frame ends.
 */
#include "host/graphics/EffectClock.h"

#include "host/graphics/ParticleSystem.h"
#include "host/graphics/TrailRenderer.h"
#include "host/scene/System.h"
#include "host/scene/Time.h"

namespace host {
namespace {

class EffectClock final : public System {
public:
    EffectClock() : System(Rank::Effects) {}

    void EndFrame() override {
        for (ParticleSystem* system : ParticleSystem::AllEnabled())
            system->Advance(Time::DeltaTime());
        for (TrailRenderer* trail : TrailRenderer::AllEnabled())
            trail->Advance(Time::DeltaTime());
    }
};

WorldLocal<EffectClock> effectClock;

} // namespace

// The dereference is there for its effect alone, and its result is dropped.
void StartEffectClock() {
    *effectClock;
}

} // namespace host
