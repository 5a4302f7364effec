/*
 * Fills a plain record from a stability module, reading some settings from its fields and others
 * through its methods. The result is a snapshot: a later change to the module shows up only in a
 * record built after it.
 */
#include "vehicle/physics/records/StabilityAccess.h"

#include "vehicle/physics/modules/StabilityModule.h"

namespace Trevant::Core {

StabilityAccess::StabilityAccess(StabilityModule* module) {
    // Leaving early keeps the defaults from the member initialisers, so every aid is off.
    if (!module)
        return;
    // Switches and strengths are copied independently, so a strength can be non-zero while its
    // switch is false; readers must test the switch.
    useAntiSwayBars = module->useAntiSwayBars;
    antiSwayFront = module->AntiSwayFront();
    antiSwayRear = module->AntiSwayRear();
    useABS = module->useABS;
    ABSThreshold = module->ABSThreshold();
    useESP = module->useESP;
    ESPStrength = module->ESPStrength();
    ESPSpeedThreshold = module->ESPSpeedThreshold();
    ESPAllowDonuts = module->ESPAllowDonuts;
    useTCS = module->useTCS;
    TCSThreshold = module->TCSThreshold();
    TCSAllowBurnouts = module->TCSAllowBurnouts;
    useSteeringHelper = module->useArcadeSteerHelpers;
    steerHelperLinearVelocityStrength = module->ArcadeLinearSteerHelperIntensity();
    steerHelperAngularVelocityStrength = module->ArcadeAngularSteerHelperIntensity();
    useCounterSteer = module->UseCounterSteer();
    useLaunchControl = module->UseLaunchControl();
    handlingRate = module->HandlingRate();
    weightDistribution = module->WeightDistribution();
    weightHeight = module->WeightHeight();
    useDownforce = module->useDownforce;
    frontDownforce = module->FrontDownforce();
    rearDownforce = module->RearDownforce();
    drag = module->Drag();
    angularDrag = module->AngularDrag();
    dragScale = module->DragScale();
}

} // namespace Trevant::Core
