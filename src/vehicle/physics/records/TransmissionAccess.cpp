/*
 * Takes a transmission's settings in one pass and tabulates its per-gear answers, so that a job
 * looks a gear up by index instead of calling the module. Reverse goes into single fields, and the
 * forward gears into parallel tables.
 */
#include "vehicle/physics/records/TransmissionAccess.h"

#include "vehicle/physics/modules/TransmissionModule.h"

namespace Trevant::Core {

TransmissionAccess::TransmissionAccess(TransmissionModule* module) {
    if (!module)
        return;
    gearbox = module->Gearbox();
    useDoubleGearbox = module->UseDoubleGearbox();
    clipsGroupIndex = module->ClipsGroupIndex();
    playClipsGroupStartingFromGear = module->PlayClipsStartingFromGear();
    maximumTorque = module->MaximumTorque();
    efficiency = module->Efficiency();
    clutchInDelay = module->ClutchInDelay();
    clutchOutDelay = module->ClutchOutDelay();
    shiftDelay = module->ShiftDelay();
    gearsCount = module->GearsCount();
    autoGearRatios = module->AutoGearRatios();

    // Direction -1 selects reverse, which has one gear, so its index is 0.
    reverseSpeedTarget = module->GetSpeedTarget(-1, 0);
    reverseMinSpeedTarget = module->GetMinSpeedTarget(-1, 0);
    reverseGearRatio = module->GetGearRatio(-1, 0, false, false);
    reverseGearRatio2 = module->GetGearRatio(-1, 0, false, true);
    // Needs gearsCount from above. With 5 gears the tables hold indices 0 to 4, and index 0 is the
    // first forward gear; with none they stay empty, and the clutch job's checked lookup would
    // throw.
    for (int gear = 0; gear < gearsCount; ++gear) {
        speedTargets.push_back(module->GetSpeedTarget(1, gear));
        minSpeedTargets.push_back(module->GetMinSpeedTarget(1, gear));
        gearRatios.push_back(module->GetGearRatio(1, gear, false, false));
        gearRatios2.push_back(module->GetGearRatio(1, gear, false, true));
        float overrideSpeed = 0;
        // The call also fills overrideSpeed, so it must come before the push below.
        overrideGearShiftUpSpeeds.push_back(module->GetGearShiftOverrideSpeed(gear, overrideSpeed));
        gearShiftUpOverrideSpeeds.push_back(overrideSpeed);
    }

    finalGearRatio = module->FinalGearRatio();
    frontDifferentialAccess = module->FrontDifferential();
    centerDifferentialAccess = module->CenterDifferential();
    rearDifferentialAccess = module->RearDifferential();
}

void TransmissionAccess::Dispose() {
    for (auto* table : {&speedTargets, &minSpeedTargets, &gearRatios, &gearRatios2, &gearShiftUpOverrideSpeeds})
        table->clear();
    // A vector of bool has another type than the tables above, so it cannot join their loop.
    overrideGearShiftUpSpeeds.clear();
}

} // namespace Trevant::Core
