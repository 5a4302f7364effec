// What the driver sees and hears when the body hits something.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleVFXSheet.h"

#include "host/physics/Contact.h"

namespace Trevant::Core {

void Vehicle::OnContactEnter(const host::Contact& contact) {
    if (!Awaken())
        return;

    const float sqrSpeed = contact.relativeVelocity.SqrMagnitude();
    if (sqrSpeed <= 1)
        return;
    if (Settings()->useParticleSystems)
        vfx->CreateCollisionSpark(contact);
}

void Vehicle::OnContactExit(const host::Contact& contact) {
    if (vfx && Settings() && Settings()->useParticleSystems)
        vfx->DestroyCollisionSpark(contact.transform);
}

} // namespace Trevant::Core
