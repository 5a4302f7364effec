/*
 * Keeps a reverb component on the zone's object and fits its two radii to the zone. `Restart`
 * decides whether the zone is awake, and only an awake zone is fitted again in each late frame.
 */
#include "vehicle/zones/VehicleAudioZone.h"

#include "vehicle/core/ToolkitSettings.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioReverbZone.h"
#include "host/physics/BoxCollider.h"
#include "host/system/Application.h"

namespace Trevant::Base {

void VehicleAudioZone::Restart() {
    // Cleared first, so that an early return leaves the zone asleep and `OnLateFrame` idle.
    SetAwaken(false);
    if (HasInternalErrors() || !IsSetupDone() || !Settings() || !Listener())
        return;
    RefreshZoneSize();
    SetAwaken(true);
}

host::Ref<host::AudioReverbZone> VehicleAudioZone::ReverbZone() {
    // The component follows the type: any type but reverb destroys it.
    if (zoneType != AudioZoneType::Reverb)
        host::DestroyNow(reverbZone);
    else if (!reverbZone)
        reverbZone = Owner().GetOrAddComponent<host::AudioReverbZone>();
    return reverbZone;
}

void VehicleAudioZone::SetMaxZoneDistanceMultiplier(float value) {
    maxZoneDistanceMultiplier = Utility::Max(value, 1.0f);
    RefreshZoneSize();
}

void VehicleAudioZone::RefreshZoneSize() {
    // The getter creates the component if need be; the code below, `FullReverbRadius` included,
    // then uses the field directly.
    if (!ReverbZone())
        return;
    const float radius = FullReverbRadius();
    reverbZone->SetMinDistance(radius);
    // A radius of 20 with a multiplier of 1.25 fades out at 25.
    reverbZone->SetMaxDistance(radius * maxZoneDistanceMultiplier);
}

float VehicleAudioZone::FullReverbRadius() {
    if (Shape() == ZoneShape::Sphere)
        return SphereRadius();
    // For a box 10 wide and 40 long, a listener straight beyond its end gives 20, one beside its
    // middle 5.
    if (BoxCollider() && Listener() && host::Application::IsPlaying())
        return host::Distance(reverbZone->Transform().Position(),
                              BoxCollider()->ClosestPoint(Listener()->Transform().Position()));
    // Half the longest side: 10 x 4 x 20 gives 10.
    const host::Vector3 size = Transform().WorldScale();
    return Utility::Max(size.x, size.y, size.z) / 2;
}

void VehicleAudioZone::OnCreate() {
    if (!Awaken())
        Restart();
}

void VehicleAudioZone::OnLateFrame() {
    if (Awaken())
        RefreshZoneSize();
}

void VehicleAudioZone::DrawGizmosSelected() {
    if (const auto& settings = Settings())
        DrawVolume(settings->audioReverbZoneGizmoColor);
}

void VehicleAudioZone::Describe(host::Fields& fields) {
    VehicleZone::Describe(fields);
    fields("zoneType", zoneType);
    fields("reverbZone", reverbZone);
    fields("maxZoneDistanceMultiplier", maxZoneDistanceMultiplier);
}

} // namespace Trevant::Base
