/*
 * Decides when a car leaves the road. A timer checks it every 5 s: one that is jammed in view of
 * the player goes at once, and one that is far and unseen goes on the second such check in a row.
 * Being near or seen at a check starts that count anew.
 */
#include "city/traffic/TrafficCar.h"

#include "city/traffic/TrafficSystem.h"

#include "host/physics/Physics.h"

namespace Carvik {

namespace {

constexpr float checkPeriod = 5.0f;              // s
constexpr float defaultRemovalDistance = 200.0f; // m
constexpr float longestStandInView = 30.0f;      // s; a jam that the player can see is cleared sooner
constexpr int checksBeforeRemoval = 2;

} // namespace

void TrafficCar::ActivateSelfDestructWhenAwayFromThePlayer() {
    if (!tSystem || !player)
        return;
    if (distanceToSelfDestroy == 0.0f)
        distanceToSelfDestroy = defaultRemovalDistance;
    StartTimer(checkPeriod, checkPeriod, [this] { SelfDestructWhenAwayFromThePlayer(); });
}

void TrafficCar::SelfDestructWhenAwayFromThePlayerInit() {
    if (!tSystem || !player)
        return;
    if (Distance(Transform().Position(), player->Position()) <= distanceToSelfDestroy || IsSeen())
        ActivateSelfDestructWhenAwayFromThePlayer();
    else
        Remove();
}

void TrafficCar::SelfDestructWhenAwayFromThePlayer() {
    if (!tSystem || !player)
        return;

    // Cars with a red light as their reason are exempt, so a queue there is not cleared as a jam.
    if (status != StatusCar::stoppedAtTrafficLights && HasStoodFor(longestStandInView) && IsSeen())
        Remove();
    else if (Distance(Transform().Position(), player->Position()) < distanceToSelfDestroy || IsSeen())
        countC = 0;
    else if (++countC >= checksBeforeRemoval)
        Remove();
}

bool TrafficCar::InTheFieldOfVision(host::Vector3 source, const host::Transform& target) {
    const host::RaycastHit hit =
        host::Physics::Linecast(source + host::Vector3::up, target.Position() + host::Vector3::up);
    // Only a clear line counts, not where the player looks. A hit on a part below the player's
    // root is still the player.
    return !hit || hit.transform == &target || &hit.transform->Root() == &target;
}

bool TrafficCar::IsSeen() const {
    return InTheFieldOfVision(Transform().Position(), *player);
}

void TrafficCar::Remove() {
    // Needs tSystem, which the callers here check first; the count falls together with the car.
    --tSystem->nVehicles;
    host::Destroy(Owner());
}

} // namespace Carvik
