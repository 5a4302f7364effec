/*
 * Drives the intensity and the enabled flag of a light from the state of the lamp that owns it.
 * `Restart` has to succeed first: it gathers the vehicle, chassis, lamp and light, and records the
 * light's present intensity as the full level. After that, each `OnUpdate` lets `State` decide
 * whether the light shines and `Source` move the intensity towards the full level or towards zero.
 * `Initialize` ends this by writing the recorded level back and forgetting it.
 */
#include "vehicle/lights/VehicleLightSource.h"

#include "vehicle/lights/Brightness.h"
#include "vehicle/lights/VehicleLight.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "host/assets/Fields.h"
#include "host/graphics/Light.h"

#include <algorithm>

namespace Trevant::Base {

host::Ref<Core::Vehicle> VehicleLightSource::VehicleInstance() {
    if (!vehicleInstance)
        vehicleInstance = GetComponentInParent<Core::Vehicle>(host::Inactive::Include);
    return vehicleInstance;
}

host::Ref<Core::VehicleChassis> VehicleLightSource::ChassisInstance() {
    if (!chassisInstance)
        chassisInstance = GetComponentInParent<Core::VehicleChassis>(host::Inactive::Include);
    return chassisInstance;
}

host::Ref<host::Light> VehicleLightSource::Instance() {
    if (!instance)
        instance = GetComponent<host::Light>();
    return instance;
}

// The link runs from lamp to source, so the owner is found by searching the vehicle's lamps for
// the one that holds this source. Only a weak reference is kept: a lamp that is gone is searched
// for again, and the result may be null.
std::shared_ptr<VehicleLight> VehicleLightSource::Light() {
    if (light.expired() && VehicleInstance()) {
        const auto& lamps = vehicleInstance->Lights();
        const auto owner =
            std::ranges::find_if(lamps, [this](const auto& lamp) { return lamp && lamp->GetLightSource() == this; });
        if (owner != lamps.end())
            light = *owner;
    }
    return light.lock();
}

void VehicleLightSource::Initialize() {
    // Must happen before the level is cleared. `Restart` reads the full level from the light
    // itself, so a light dimmed from 3 to 0.2 would otherwise count 0.2 as full.
    if (Instance() && intensity != 0)
        instance->SetIntensity(intensity);
    intensity = 0;
    hasHighBeamHeadlights = false;
}

void VehicleLightSource::Restart() {
    SetAwaken(false);
    Initialize();
    if (HasInternalErrors() || !VehicleInstance() || !ChassisInstance() || !Light() || !Instance())
        return;

    // Counted once per restart, so a change to the vehicle's lamps shows here only after the next
    // one.
    hasHighBeamHeadlights = std::ranges::any_of(vehicleInstance->Lights(),
                                                [](const auto& lamp) { return lamp && lamp->IsHighBeamHeadlight(); });
    intensity = instance->Intensity();
    SetAwaken(true);
}

void VehicleLightSource::OnUpdate() {
    if (!Awaken())
        return;
    State();
    Source();
}

void VehicleLightSource::State() {
    const auto lamp = Light();
    // A low beam gives way only if the vehicle has high beam lamps to replace it. The lamp's own
    // state is untouched, so its model keeps glowing.
    const bool highBeamTakesOver = hasHighBeamHeadlights && vehicleInstance->Stats().isHighBeamHeadlightsOn;
    // `IsOn` leads back into the lamp's `Update`, which is what called here. That returns at once,
    // because the frame is already stored.
    isOn = lamp && lamp->IsOn() && !(lamp->IsLowBeamHeadlight() && highBeamTakesOver);
}

void VehicleLightSource::Source() {
    const auto lamp = Light();
    if (!lamp || !Instance())
        return;

    const float level = Approach(instance->Intensity(), isOn ? intensity : 0.0f, lamp->technologyType);
    instance->SetIntensity(isOn ? level * StarterFlicker(*vehicleInstance) : level);
    // The light stays enabled until its intensity reaches zero, which leaves room for a fade.
    instance->SetEnabled(instance->Intensity() > 0);
}

void VehicleLightSource::DrawGizmosSelected() {
    if (!VehicleInstance() || !ChassisInstance())
        return;
    for (const auto& lamp : vehicleInstance->Lights()) {
        if (lamp && lamp != Light())
            lamp->DrawGizmo();
    }
}

void VehicleLightSource::Describe(host::Fields& fields) {
    // A copy made while the light is dimmed must still know how bright it can be.
    fields("intensity", intensity);
}

} // namespace Trevant::Base
