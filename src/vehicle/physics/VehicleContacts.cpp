// What the driver sees and hears when the body hits something.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/effects/VehicleVFXSheet.h"

#include "host/physics/Collider.h"
#include "host/physics/Contact.h"

namespace Trevant::Core {

namespace {

constexpr float strongestJolt = 2;
constexpr float velocityPerJolt = 8; // m/s; sideways it takes twice that

/// How hard a hit shakes the view, sideways and up. The length of the last jump caps it.
host::Vector2 Jolt(const host::Vector3& relativeVelocity, float lastAirTime) {
    const host::Vector3 jolt = host::Abs(relativeVelocity) / velocityPerJolt;
    return {Utility::Clamp(jolt.x / 2, 0.0f, Utility::Min(lastAirTime / 2, strongestJolt)),
            Utility::Clamp(Utility::Max(jolt.y, jolt.z), 0.0f, Utility::Min(lastAirTime, strongestJolt))};
}

} // namespace

void Vehicle::OnContactEnter(const host::Contact& contact) {
    if (!Awaken())
        return;

    const float sqrSpeed = contact.relativeVelocity.SqrMagnitude();
    const bool isPlayer = Manager() && Manager()->PlayerVehicle() == this;
    if (isPlayer && Follower() && sqrSpeed > Utility::Square(Settings()->damageMediumVelocity))
        Follower()->ApplyCollisionShaking(Jolt(contact.relativeVelocity, stats.lastAirTime));

    if (sqrSpeed <= 1 || contact.points.empty())
        return;

    Utilities::VehicleVisuals::ContactPointAccess middle;
    VFXSheet::CollisionJob{contact.points, middle}.Execute();
    if (contact.collider && contact.collider->Owner().Layer() == Settings()->vehiclesLayer)
        sfx->CarImpact(sqrSpeed, middle.point);
    else
        sfx->WallImpact(sqrSpeed, middle.point);
    if (Settings()->useParticleSystems)
        vfx->CreateCollisionSpark(contact);
}

void Vehicle::OnContactExit(const host::Contact& contact) {
    if (vfx && Settings() && Settings()->useParticleSystems)
        vfx->DestroyCollisionSpark(contact.transform);
}

} // namespace Trevant::Core
