/*
 * Passes each group of particle settings to `Fields` under fixed names, and draws the random start
 * values. A setting added to a struct has to be added to its `Describe` too, or `Fields` never
 * receives it.
 */
#include "host/graphics/ParticleSettings.h"

#include "host/assets/Fields.h"
#include "host/math/Random.h"

namespace host {

float RandomRange::Draw() const {
    // A range with equal ends, as 5 to 5, returns that value without asking `Random` for a number.
    return min == max ? min : Random::Range(min, max);
}

void RandomRange::Describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
}

void ParticleMain::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
    fields("maxParticles", maxParticles);
    fields("space", space);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("spin", spin);
    fields("color", color);
    fields("inheritedVelocity", inheritedVelocity);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("feelsForceFields", feelsForceFields);
}

void ParticleEmission::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("rateOverTime", rateOverTime);
    fields("rateOverDistance", rateOverDistance);
    fields("burst", burst);
}

void ParticleShape::Describe(Fields& fields) {
    fields("radius", radius);
    fields("coneAngle", coneAngle);
}

// The other settings are passed even while `enabled` is false, so switching the movement off does
// not drop them.
void ParticleVelocity::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("space", space);
    fields("linear", linear);
    fields("orbital", orbital);
    fields("orbitalOffset", orbitalOffset);
    fields("radial", radial);
    fields("speedModifier", speedModifier);
}

void ParticleAgeing::Describe(Fields& fields) {
    fields("color", color);
    fields("size", size);
}

} // namespace host
