/*
 * Hands each damage option to the host's field visitor under a string name; the range table in
 * SettingsChecks.cpp refers to the velocities, the tire figures and the rim colour by those same
 * strings.
 */
#include "vehicle/core/settings/DamageOptions.h"

#include "host/assets/Fields.h"

namespace Trevant {

void DamageOptions::Describe(host::Fields& fields) {
    fields("useDamage", useDamage);
    fields("damageLowVelocity", damageLowVelocity);
    fields("damageMediumVelocity", damageMediumVelocity);
    fields("damageHighVelocity", damageHighVelocity);
    fields("useWheelHealth", useWheelHealth);
    fields("tireDamageIntensity", tireDamageIntensity);
    fields("tireExplosionForce", tireExplosionForce);
    fields("rimEdgeEmissionColor", rimEdgeEmissionColor);
    fields("customRimShaderEmissionColorProperty", customRimShaderEmissionColorProperty);
}

} // namespace Trevant
