#pragma once

#include "vehicle/zones/VehicleZone.h"

namespace Trevant::AI {

class VehicleAIPath;

enum class AIZoneType { Brake, Handbrake, NOS };
HOST_ENUM(AIZoneType, Brake, Handbrake, NOS)

/// A zone that tells the path followers in it to brake, pull the handbrake or fire their nitrous, whichever path they
/// follow. Usually a child of a path.
class VehicleAIZone : public Base::VehicleZone {
public:
    using AIZoneType = AI::AIZoneType;

    /// The zone's container, when that is a path.
    host::Ref<VehicleAIPath> PathInstance();

    float BrakeSpeedTarget() const { return brakeSpeedTarget; }
    void SetBrakeSpeedTarget(float value);
    float BrakingIntensity() const { return brakingIntensity; }
    void SetBrakingIntensity(float value);
    float HandbrakeSlipTarget() const { return handbrakeSlipTarget; }
    void SetHandbrakeSlipTarget(float value);
    float MinimumNOSTarget() const { return minimumNOSTarget; }
    void SetMinimumNOSTarget(float value);

    void DrawGizmosSelected() override;
    void Describe(host::Fields& fields) override;

    AIZoneType zoneType = AIZoneType::Brake;
    bool snapBrakeSpeedTarget = true; // for an editor: the target follows the bend as the zone is moved

private:
    float brakeSpeedTarget = 50;       // a follower brakes above it, km/h; at least 1
    float brakingIntensity = 1;        // of the brake or the handbrake, 0 to 1
    float handbrakeSlipTarget = 0.75f; // the rear wheels' forward slip at which it lets go, 0 to 1.5
    float minimumNOSTarget = 0.5f;     // the amount of nitrous that it keeps back, 0 to 1
};

} // namespace Trevant::AI
