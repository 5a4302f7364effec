#pragma once

#include "host/scene/Script.h"

namespace host {
class BoxCollider;
}

namespace content {

/// The stretch of road that a vehicle of the player's kind will cover in the next moments, held as a trigger box
/// from its tail to some way before its nose, and wider than the vehicle. The traffic's rays meet it as they meet
/// anything else, so that a traffic car waits at the edge of the road for the vehicle to go by rather than pull out
/// across it or into its side. Lives on the vehicle's object; the box has an object of its own, so as not to count in
/// the vehicle's bounds, and goes with the script.
class WayAhead final : public host::Script {
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    host::Ref<host::BoxCollider> box;
};

/// Gives the vehicle its way ahead, once.
void AddWayAhead(host::SceneObject& vehicle);

} // namespace content
