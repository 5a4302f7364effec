// Building the effects of a vehicle's exhausts.

#include "vehicle/effects/VehicleVFXSheet.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "utilities/Vectors.h"

#include "host/graphics/Light.h"
#include "host/graphics/Material.h"
#include "host/graphics/ParticleRenderer.h"
#include "host/graphics/ParticleSystem.h"
#include "host/scene/Templates.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant::Core {

using Base::VehicleExhaust;
using Utilities::VehicleVisuals;

namespace {

// The reach is inclusive and measured from the group's current centre, not from its first exhaust.
constexpr float sharedLightReach = 0.25f; // m

/// Exhausts that lie close enough together to share a light, and where that light goes in the chassis' space.
struct LightGroup {
    host::Vector3 position;
    host::Vector3 angles;
    std::vector<int> exhausts;
};

// Goes through the exhausts once and puts each index in exactly one group. A group's centre moves
// as it grows, so the result depends on the order: exhausts at x = 0, 0.2 and 0.4 give a group
// centred on 0.1 from the first two, and the third, 0.3 away from that, starts a second group.
std::vector<LightGroup> GroupByLight(const std::vector<VehicleExhaust>& exhausts) {
    std::vector<LightGroup> groups;
    for (int index = 0; index < std::ssize(exhausts); ++index) {
        const VehicleExhaust& exhaust = exhausts[index];
        // Searches from the newest group back, so the newest one wins where several are in reach.
        const auto near = std::find_if(groups.rbegin(), groups.rend(), [&](const LightGroup& group) {
            return host::Distance(group.position, exhaust.localPosition) <= sharedLightReach;
        });
        if (near == groups.rend()) {
            groups.push_back({exhaust.localPosition, exhaust.localEulerAngles, {index}});
        } else {
            // This is the midpoint of the old centre and the new exhaust, not the mean of all
            // members, so the latest exhaust always counts for half. A group centred on 0.1 that
            // takes in an exhaust at 0.3 moves to 0.2.
            near->position = (near->position + exhaust.localPosition) / 2;
            near->angles = (near->angles + exhaust.localEulerAngles) / 2;
            near->exhausts.push_back(index);
        }
    }
    return groups;
}

// Gives the clear colour when the system has no particle renderer or that renderer has no
// material.
host::Color MainColorOf(const host::ParticleSystem& system) {
    const auto renderer = system.GetComponent<host::ParticleRenderer>();
    return renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->MainColor() : host::Color::clear;
}

} // namespace

// Leaves the sheet with empty lists wherever it stops early. The vehicle is stored before the
// particle setting is tested, so it is known even to a sheet without effects; only internal errors
// leave it unset.
VehicleVFXSheet::VehicleVFXSheet(Vehicle& owner) {
    if (HasInternalErrors())
        return;
    vehicle = owner;
    if (!Settings()->useParticleSystems)
        return;

    // The setup checks have yet to run, so any part may be missing.
    if (const auto chassis = vehicle->Chassis()) {
        // Must come before the effects are created: the exhaust systems fall back on this parent
        // when there is no exhaust model, and the lights are spawned under it.
        vehicle->VFXParent = VehicleVisuals::Container(chassis->Transform());
        // The template check stands last because it warns; an electric vehicle or one without
        // exhausts is ruled out before it and causes no message.
        if (vehicle->Engine() && !vehicle->IsElectric() && !vehicle->Exhausts()->empty() && HasExhaustTemplates()) {
            CreateExhaustEffects();
            CreateFlameLights();
        }
    }
    if (!Settings()->collisionSparks)
        ToolkitDebug::Warning(fmt::format("We couldn't create the damage sparks effect for {}. The damage sparks "
                                          "particle system object seems to be missing!",
                                          vehicle->Name()));
}

// Each list is swapped for an empty one before its systems are destroyed, so a second call finds
// nothing to do. Entries can be null, because failed creations are stored too. The flame lights
// are left alone.
void VehicleVFXSheet::DestroyExhaustEffects() {
    for (auto* systems : {&exhaustSmokes, &exhaustFlames, &NOSFlames}) {
        for (const Particles& system : std::exchange(*systems, {})) {
            if (system)
                host::DestroyNow(system->Owner());
        }
    }
}

/// Warns of the first one that is missing.
bool VehicleVFXSheet::HasExhaustTemplates() const {
    // Returns false so that a check can warn and refuse in one expression. The effect's name gets
    // an "s" for more than one exhaust: "exhaust flame" becomes "exhaust flames".
    const auto refuse = [this](std::string_view effect, std::string_view missing) {
        ToolkitDebug::Warning(fmt::format("We couldn't create the {}{} for {}. The {} seems to be missing!", effect,
                                          vehicle->Exhausts()->size() > 1 ? "s" : "", vehicle->Name(), missing));
        return false;
    };

    const ToolkitSettings& settings = *Settings();
    if (!settings.exhaustSmoke)
        return refuse("exhaust smoke particle", "exhaust smoke particle system object");
    // Needed for a diesel too, since CreateExhaustEffects reads the flame colour from this
    // template whatever the fuel.
    if (!settings.exhaustFlame)
        return refuse("exhaust flame", "exhaust flame particle system object");
    // In this mode the nitrous flame is a copy of the exhaust flame with another material, so a
    // missing NOSFlame template does not matter.
    if (settings.NOSFlameOverrideMode == VFXOverrideMode::Material)
        return settings.NOSFlameMaterial || refuse("exhaust flame", "NOS flame material");
    return settings.NOSFlame || refuse("exhaust flame", "NOS flame particle system object");
}

// Relies on HasExhaustTemplates having passed, as it dereferences the templates untested. Systems
// are appended in the order of the exhausts, so entry 2 of a filled list belongs to exhaust 2.
void VehicleVFXSheet::CreateExhaustEffects() {
    const ToolkitSettings& settings = *Settings();
    const bool overridesMaterial = settings.NOSFlameOverrideMode == VFXOverrideMode::Material;

    for (const VehicleExhaust& exhaust : *vehicle->Exhausts()) {
        if (vehicle->Engine()->FuelType() == Base::EngineFuelType::Gas) {
            exhaustFlames.push_back(NewExhaustSystem(exhaust, settings.exhaustFlame, "ExhaustFlame", false));
        } else {
            // Read from the template and stored in step with the smokes, so both lists share their
            // index.
            orgExhaustSmokesEmissionRates.push_back(settings.exhaustSmoke->Emission().rateOverTime);
            exhaustSmokes.push_back(NewExhaustSystem(exhaust, settings.exhaustSmoke, "ExhaustSmoke", false));
        }

        const Particles flame =
            NewExhaustSystem(exhaust, overridesMaterial ? settings.exhaustFlame : settings.NOSFlame, "NOSFlame", true);
        // The system can be null even though its template exists, so it is tested before its
        // renderer is looked up.
        if (const auto renderer = flame && overridesMaterial ? flame->GetComponent<host::ParticleRenderer>() : nullptr)
            renderer->SetSharedMaterial(settings.NOSFlameMaterial);
        // Stored even when null; leaving it out would shift the later entries away from their
        // exhausts.
        NOSFlames.push_back(flame);
    }

    exhaustFlameColor = MainColorOf(*settings.exhaustFlame);
    NOSFlameColor = overridesMaterial ? settings.NOSFlameMaterial->MainColor() : MainColorOf(*settings.NOSFlame);
}

// Places the system by the exhaust's position and angles in the chassis' space, even when it hangs
// under the exhaust model. It is created silent, and its child systems take the same loop setting.
VehicleVFXSheet::Particles VehicleVFXSheet::NewExhaustSystem(const VehicleExhaust& exhaust, const Particles& original,
                                                             std::string_view name, bool loop) const {
    const host::Transform& body = vehicle->Chassis()->Transform();
    const host::Ref<host::Transform> model = vehicle->Chassis()->ExhaustModel();
    // Applied first in the product below, this half turn about the exhaust's own up axis makes the
    // system face against the exhaust's forward direction.
    const host::Quaternion backwards = host::Quaternion::AngleAxis(180, host::Vector3::up);
    const Particles system = VehicleVisuals::NewParticleSystem(
        model ? model : vehicle->VFXParent, original, name, body.TransformPoint(exhaust.localPosition),
        body.Rotation() * host::Quaternion::Euler(exhaust.localEulerAngles) * backwards, loop, false, true);

    if (system) {
        const host::Vector2 size = exhaust.LocalScale();
        const host::Vector3 scale{size.x, size.y, Utility::Average(size.x, size.y)};
        // Dividing by the model's world scale cancels what the system would inherit from it. A
        // size of 0.1 by 0.2 gives the scale (0.1, 0.2, 0.15), which becomes (0.05, 0.1, 0.075)
        // under a model scaled by 2.
        system->Transform().SetLocalScale(model ? Utility::Divide(scale, model->WorldScale()) : scale);
    }
    return system;
}

// Spawns one light for each group of exhausts, or none without a template. Entry i of flameLights
// lists the exhausts served by entry i of exhaustLights, so the two lists must grow together.
void VehicleVFXSheet::CreateFlameLights() {
    const host::Ref<host::Light>& original = Settings()->exhaustFlameLight;
    if (!original)
        return;

    for (LightGroup& group : GroupByLight(*vehicle->Exhausts())) {
        const host::Vector3 position = vehicle->Chassis()->Transform().TransformPoint(group.position);
        const host::Quaternion rotation = vehicle->Transform().Rotation() * host::Quaternion::Euler(group.angles);
        exhaustLights.push_back(
            host::Spawn(original->Owner(), position, rotation, vehicle->VFXParent)->GetComponent<host::Light>());
        flameLights.push_back(std::move(group.exhausts));
    }
}

} // namespace Trevant::Core
