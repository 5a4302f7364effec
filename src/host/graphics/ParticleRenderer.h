#pragma once

#include "host/graphics/Renderer.h"
#include "host/scene/Roster.h"

namespace host {

class ParticleSystem;

/// Shows the particles of the system on its object as squares that face the camera, with its first material. Without
/// a colour map they are soft dots. They neither cast nor take shadows.
class ParticleRenderer final : public Renderer, public Roster<ParticleRenderer> {
public:
    Ref<ParticleSystem> ShownSystem() const;

    float Streak() const { return streak; }
    void SetStreak(float seconds) { streak = seconds; }

    Bounds WorldBounds() const override;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { JoinRoster(); }
    void OnDisable() override { LeaveRoster(); }

    float streak = 0.0f; // s of its movement that each particle is drawn out over, as sparks are
    mutable Ref<ParticleSystem> system;
};

} // namespace host
