// A lamp's frame: whether it is lit, its housing, and its glow.

#include "vehicle/lights/VehicleLight.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/lights/Brightness.h"
#include "vehicle/lights/VehicleLightSource.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "utilities/Vectors.h"

#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"

#include <algorithm>

namespace Trevant::Base {

namespace {

constexpr float raisedEnough = 0.95f; // the share of its travel from which a housing lets its lamps shine
constexpr float AIBrakeLevel = 0.25f; // an AI trims its speed with the brake all the time, which shall not show

} // namespace

bool VehicleLight::IsOn() {
    Update();
    return isOn;
}

// A lamp that no longer exists counts as dark. Asking may run the other lamp's whole `Update`, and
// stops at the first lit one.
bool VehicleLight::AnyIsOn(const Lamps& lamps) {
    return std::ranges::any_of(lamps, [](const auto& entry) {
        const auto lamp = entry.lock();
        return lamp && lamp->IsOn();
    });
}

// The order matters. `isOn` first holds the wish, then `MoveHousing` may withdraw it while the
// housing is still low, and only then do the glow and the scene light read it.
void VehicleLight::Update() {
    if (!awaken || lastUpdateFrame == host::Time::FrameCount())
        return;
    // Stored first: lamps that share a model ask one another.
    lastUpdateFrame = host::Time::FrameCount();

    isOn = IsCalledFor();
    if (PopsUp())
        MoveHousing();
    if (emission == EmissionType::Color && renderer)
        Glow();
    else if (emission == EmissionType::SwitchGameObjects && emissiveRenderer)
        SwitchModels();
    if (source)
        source->OnUpdate();
}

// The kinds are tested one after another, and the first match answers. Indicators come first
// because they depend on neither the engine nor the main lights. A lamp whose `behaviour` fits no
// kind falls through to the end and stays dark.
bool VehicleLight::IsCalledFor() const {
    Core::Vehicle& vehicle = *vehicleInstance;
    const Core::StatsAccess& stats = vehicle.Stats();
    // On a trailer, night mode lights the lamps only while a vehicle is connected. A lamp without
    // a trailer counts as powered.
    const bool hasPower = !trailerInstance || trailerInstance->Joint().ConnectedVehicle();
    const bool night = Manager() && Manager()->nightMode && hasPower;
    const bool lightsOn = night || stats.isLightsOn || stats.inDarknessWeatherZone;
    const bool active = lightsOn || stats.isEngineRunning || stats.isEngineStarting || stats.isEngineStall;
    const bool fog = (Manager() && Manager()->fogTime) || stats.inFogWeatherZone;

    if (IsIndicator())
        return side == Side::Left ? stats.isSignalLeftLightsOn : stats.isSignalRightLightsOn;
    if (IsLowBeamHeadlight() || IsLicensePlateHeadlight() || IsLicensePlateRearLight())
        return lightsOn;
    if (IsHighBeamHeadlight())
        return active && stats.isHighBeamHeadlightsOn;
    if (IsDaytimeRunningHeadlight())
        return active || fog;
    if (IsDaytimeRunningRearLight())
        return active;
    if (IsFogHeadlight() || IsFogRearLight())
        return active && fog;
    if (IsBrakeRearLight())
        return active && vehicle.Inputs().Brake > (vehicle.IsAI() ? AIBrakeLevel : 0);
    if (IsReverseRearLight())
        return active && stats.isReversing;
    if (IsTailRearLight())
        return lightsOn || stats.inFogWeatherZone;
    return IsInteriorLight() && stats.isInteriorLightsOn;
}

void VehicleLight::MoveHousing() {
    // `isOn` is still the plain wish here. Were it held back before this call, the housing would
    // never start to rise.
    maxDynamicActiveFactor = dynamicActiveFactor = AdvanceTravel();
    for (const auto& entry : lightsWithCommonDynamicTransform) {
        if (const auto other = entry.lock())
            maxDynamicActiveFactor = Utility::Max(maxDynamicActiveFactor, other->dynamicActiveFactor);
    }

    // The exact comparison works because the maximum is copied from one of the factors, not
    // computed. With two lamps at 0.4 and 1, the first leaves the housing alone, so it can't pull
    // down what the other holds up. A factor that has not changed writes nothing.
    if (dynamicActiveFactor == maxDynamicActiveFactor && dynamicActiveFactor != currentActiveFactor) {
        const LocalPose rest = restPose.value_or(LocalPose{});
        dynamicTransform->SetLocalPositionAndRotation(
            Utility::Lerp(rest.position, dynamicLocalPosition, dynamicActiveFactor),
            host::Lerp(rest.rotation, dynamicLocalRotation, dynamicActiveFactor));
    }
    currentActiveFactor = dynamicActiveFactor;
    // Uses the furthest factor, so a lamp in a housing that another has already raised shines at
    // once. Alone, with a linear travel of 1 s, it waits 0.95 s.
    isOn = isOn && maxDynamicActiveFactor >= raisedEnough;
}

float VehicleLight::AdvanceTravel() {
    const float elapsed = host::Time::DeltaTime();
    float& timer = dynamicMovementTimer;
    // Covers a share of the remaining way each frame: at a rate of 2 and frames of 0.1 s, the
    // factor goes 0, 0.2, 0.36.
    if (positionInterpolationType == Interpolation::Logarithmic)
        return timer = Utility::Lerp(timer, isOn ? 1.0f : 0.0f, elapsed * dynamicInterpolationTime);

    // Counts seconds up or down, so a lamp switched over midway turns back from where it is. After
    // 0.5 s of a 2 s travel the result is 0.25.
    timer = Utility::Clamp(timer + (isOn ? elapsed : -elapsed), 0.0f, dynamicInterpolationTime);
    return timer / dynamicInterpolationTime;
}

void VehicleLight::Glow() {
    // Leaves one lit lamp to write a shared material. If an earlier lamp is lit, this one yields
    // even when lit itself; a lit later lamp makes it yield only while dark. Without this, a dark
    // lamp would fade out the colour a lit one has just set.
    if (AnyIsOn(lightsWithCommonRenderer) || (AnyIsOn(lightsInferiorWithCommonRenderer) && !isOn))
        return;
    const std::string_view property = GetMaterialEmissionColorPropertyName();
    if (property.empty())
        return;

    host::Material& material = *renderer->OwnMaterial(materialIndex);
    const host::Color target = isOn ? emissionColor * StarterFlicker(*vehicleInstance) : host::Color::clear;
    // The fade starts from the colour on the material, so lamps that take turns on it carry on
    // from each other's value.
    material.SetColor(property, Approach(material.GetColor(property), target, technologyType));
}

// The dark model shows only while this lamp and the earlier ones sharing it are all dark; the lit
// model shows as soon as one of its lamps is lit. `Update` has already checked `emissiveRenderer`,
// but `renderer` may be missing.
void VehicleLight::SwitchModels() {
    if (renderer)
        renderer->SetEnabled(!isOn && !AnyIsOn(lightsWithCommonRenderer));
    emissiveRenderer->SetEnabled(isOn || AnyIsOn(lightsWithCommonEmissiveRenderer));
}

} // namespace Trevant::Base
