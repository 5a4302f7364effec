#pragma once

#include "vehicle/catalogue/VehicleEngineAccess.h"
#include "vehicle/physics/records/StatsAccess.h"

#include <cstdint>
#include <span>

namespace Trevant::Core {

struct BehaviourAccess;
struct InputsAccess;
struct TransmissionAccess;
struct WheelAccess;
struct WheelStatsAccess;

/// One physics step of the state record: sums up the wheels by group, derives the gear targets and flags, and runs the
/// engine-speed model. Touches nothing but the record and the counters it is given. Lives for one call.
struct StatsAccess::FixedUpdateJob {
    std::span<const WheelAccess> wheelsAccess;
    std::span<const WheelStatsAccess> wheelStats; // in the same order
    std::span<int> groundsAppearance;             // cleared counters, one for each kind of ground
    StatsAccess& stats;
    const Base::VehicleEngineAccess& engineAccess;
    const BehaviourAccess& behaviourAccess;
    const TransmissionAccess& transmissionAccess;
    const InputsAccess& inputs;
    float deltaTime = 0; // s
    float gravity = 0;   // m/s²
    std::uint32_t randomSeed = 0;

    void Execute();

private:
    void MeasureBody();
    void SumUpWheels();
    void FindGround();
    void SmoothSlips();
    void FindGearTargets();
    void RaiseFlags();

    // The engine-speed model.
    void RunEngine();
    void RunLimiter(float engineSize, float chance);
    bool LimiterHolds(float engineSize) const;
    void PopInNeutral(float chance);
    void FollowWheels();
    void FollowThrottle(float engineSize, float freedom);
    void FollowStarter();
    void FollowModel(float engineSize, float freedom);
    bool Stalls() const;
};

} // namespace Trevant::Core
