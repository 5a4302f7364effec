/*
 * Hands the behaviour options to the host's field visitor, one by one and each under its own name.
 */
#include "vehicle/core/settings/BehaviourOptions.h"

#include "host/assets/Fields.h"

namespace Trevant {

// The fields go over in the order in which the struct declares them, and no limits are applied on
// the way. A new option has to be added here as well as to the struct, or the visitor never gets
// it. UseAdditionalMass is missing on purpose of its form: it is computed from useEngineMass and
// useWheelsMass, which are both listed, so it has nothing of its own to hand over.
void BehaviourOptions::Describe(host::Fields& fields) {
    fields("useDownforce", useDownforce);
    fields("useDownforceWhenNotGrounded", useDownforceWhenNotGrounded);
    fields("useAirAntiRoll", useAirAntiRoll);
    fields("airAntiRollIntensity", airAntiRollIntensity);
    fields("useDrag", useDrag);
    fields("useChassisWings", useChassisWings);
    fields("useAntiGroundColliders", useAntiGroundColliders);
    fields("useEngineMass", useEngineMass);
    fields("useWheelsMass", useWheelsMass);
    fields("steeringInterpolation", steeringInterpolation);
    fields("steerIntensity", steerIntensity);
    fields("steerReleaseIntensity", steerReleaseIntensity);
    fields("maximumSteerAngle", maximumSteerAngle);
    fields("minimumSteerAngle", minimumSteerAngle);
    fields("useSuspensionAdjustments", useSuspensionAdjustments);
    fields("maximumCamberAngle", maximumCamberAngle);
    fields("maximumCasterAngle", maximumCasterAngle);
    fields("maximumToeAngle", maximumToeAngle);
    fields("maximumSideOffset", maximumSideOffset);
    fields("sideOffsetAffectHandling", sideOffsetAffectHandling);
    fields("useNOS", useNOS);
    fields("useNOSReload", useNOSReload);
    fields("useNOSDelay", useNOSDelay);
    fields("NOSDelay", NOSDelay);
    fields("useProgressiveNOS", useProgressiveNOS);
    fields("useOneShotNOS", useOneShotNOS);
    fields("useLaunchControl", useLaunchControl);
    fields("useCounterSteer", useCounterSteer);
    fields("counterSteerType", counterSteerType);
    fields("counterSteerPriority", counterSteerPriority);
    fields("counterSteerIntensity", counterSteerIntensity);
    fields("counterSteerDamping", counterSteerDamping);
    fields("useDynamicSteering", useDynamicSteering);
}

} // namespace Trevant
