#pragma once

// The small parameter groups of a trailer, which owns them.

#include "utilities/Numeric.h"

#include "host/scene/Ref.h"

namespace Trevant::Core {
class Vehicle;
}

namespace Trevant::Base {

/// What stands in for a vehicle's behaviour module on a trailer: its mass.
class TrailerBehaviourModule {
public:
    float CurbWeight() const { return curbWeight; }
    void SetCurbWeight(float mass) { curbWeight = Utility::Max(mass, 10.0f); }

    void Describe(host::Fields& fields);

private:
    float curbWeight = 1500; // kg
};

/// How the camera rig makes room for the trailer while it follows the towing vehicle.
class FollowerModifierModule {
public:
    float Distance() const { return distance; }
    void SetDistance(float factor) { distance = Utility::Clamp(factor, 0.0f, 3.0f); }
    float Height() const { return height; }
    void SetHeight(float factor) { height = Utility::Clamp(factor, 0.0f, 2.0f); }

    void Describe(host::Fields& fields);

private:
    float distance = 1; // factor of the rig's distance
    float height = 1;   // factor of the camera's height
};

/// The job copy of a follower modifier; zero for a missing one.
struct FollowerModifierAccess {
    FollowerModifierAccess() = default;
    FollowerModifierAccess(const FollowerModifierModule* module)
        : distance(module ? module->Distance() : 0), height(module ? module->Height() : 0) {}

    float distance = 0;
    float height = 0;
};

/// A parameter group that holds nothing but its vehicle.
struct TrailerComponentsModule {
    explicit TrailerComponentsModule(host::Ref<Core::Vehicle> vehicle = nullptr) : vehicle(vehicle) {}

    bool IsValid() const { return static_cast<bool>(vehicle); }

    host::Ref<Core::Vehicle> vehicle;
};

} // namespace Trevant::Base
