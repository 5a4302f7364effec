// The markers that show a selected vehicle's invisible points.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/lights/VehicleLight.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "utilities/DebugDrawing.h"

#include "host/system/Application.h"

namespace Trevant::Core {

// Each marker is a small sphere placed in world space, except that every lamp draws its own.
// Exhaust positions are local to the chassis, so its transform carries them over.
void Vehicle::DrawGizmosSelected() {
    if (HasInternalErrors() || !IsSetupDone() || !chassis)
        return;
    // Outside play mode the wheels, bounds and weight distribution are recomputed before each
    // drawing, so the markers follow edits.
    if (!host::Application::IsPlaying()) {
        RefreshWheels();
        RefreshBounds();
        WeightDistribution();
    }

    const ToolkitSettings& settings = *Settings();
    for (const Base::VehicleExhaust& exhaust : exhausts)
        Utility::DrawSphere(chassis->Transform().TransformPoint(exhaust.localPosition), settings.gizmosSize / 32,
                            settings.exhaustGizmoColor);
    for (const auto& lamp : lights) {
        if (lamp)
            lamp->DrawGizmo();
    }
    Utility::DrawSphere(ToWorld(CenterOfMass()), settings.gizmosSize / 32, settings.COMGizmoColor);
    // The link's own radius is used up to a cap: with a gizmosSize of 1, a radius of 0.1 is drawn
    // as 0.0625.
    if (const auto link = TrailerLink())
        Utility::DrawSphere(link->WorldLinkPoint(), Utility::Min(link->LinkRadius(), settings.gizmosSize / 16),
                            settings.jointsGizmoColor);
}

} // namespace Trevant::Core
