/*
 * Defines a flat record of switches and numbers, which holds no pointer back to the module it was
 * built from. The member initialisers matter, as both constructors rely on them.
 */
#pragma once

namespace Trevant::Core {

class StabilityModule;

/// A stability module copied for jobs. All zero without a module.
struct StabilityAccess {
    bool useAntiSwayBars = false;
    float antiSwayFront = 0;
    float antiSwayRear = 0;
    bool useABS = false;
    float ABSThreshold = 0;
    bool useESP = false;
    float ESPStrength = 0;
    float ESPSpeedThreshold = 0;
    bool ESPAllowDonuts = false;
    bool useTCS = false;
    float TCSThreshold = 0;
    bool TCSAllowBurnouts = false;
    bool useSteeringHelper = false;
    float steerHelperLinearVelocityStrength = 0;
    float steerHelperAngularVelocityStrength = 0;
    bool useCounterSteer = false;
    bool useLaunchControl = false;
    float handlingRate = 0;
    float weightDistribution = 0;
    float weightHeight = 0;
    bool useDownforce = false;
    float frontDownforce = 0;
    float rearDownforce = 0;
    float drag = 0;
    float angularDrag = 0;
    float dragScale = 0;

    StabilityAccess() = default;
    // Not explicit, so a module pointer, null included, converts to a record wherever one is
    // expected.
    StabilityAccess(StabilityModule* module);
};

} // namespace Trevant::Core
