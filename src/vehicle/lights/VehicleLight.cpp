// What a lamp stores, and how it gets ready.

#include "vehicle/lights/VehicleLight.h"

#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/lights/GlowProperty.h"
#include "vehicle/lights/VehicleLightSource.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/graphics/MeshRenderer.h"
#include "host/system/Application.h"

#include <fmt/format.h>

#include <algorithm>

namespace Trevant::Base {

// Searches only while no vehicle is known, and stops at the first of the three parts that has one
// above it. The answer is kept in `vehicleInstance`, so later calls cost nothing, and code that
// has called this once may read the member directly. It stays null when no part leads to a
// vehicle.
host::Ref<Core::Vehicle> VehicleLight::VehicleInstance() {
    const auto lookAbove = [this](host::Ref<host::Component> part) {
        if (!vehicleInstance && part)
            vehicleInstance = part->GetComponentInParent<Core::Vehicle>(host::Inactive::Include);
    };
    lookAbove(renderer);
    lookAbove(emissiveRenderer);
    lookAbove(source);
    return vehicleInstance;
}

// Clears what a run leaves behind and keeps the author's settings. It does not touch `awaken`;
// `Restart` clears that itself.
void VehicleLight::Initialize() {
    trailerInstance = nullptr;
    lightsWithCommonDynamicTransform.clear();
    lightsWithCommonRenderer.clear();
    lightsInferiorWithCommonRenderer.clear();
    lightsWithCommonEmissiveRenderer.clear();
    RefreshMaterialEmissionColorPropertyName();
    isOn = false;
    indexOfLight = -1;

    // Must come before `restPose` is dropped. `Restart` records the rest pose from wherever the
    // housing stands, so a housing left half raised would make that height its new bottom.
    if (dynamicTransform && restPose)
        dynamicTransform->SetLocalPositionAndRotation(restPose->position, restPose->rotation);
    restPose.reset();
    dynamicMovementTimer = dynamicActiveFactor = currentActiveFactor = maxDynamicActiveFactor = 0;

    if (source)
        source->SetEnabled(false);
}

// `awaken` goes false first and true last, so a restart that gives up halfway leaves a lamp whose
// `Update` does nothing. The later steps rely on `vehicleInstance` being set.
void VehicleLight::Restart() {
    awaken = false;
    Initialize();
    if (HasInternalErrors() || !VehicleInstance())
        return;

    trailerInstance = vehicleInstance->TrailerInstance();
    if (dynamicTransform)
        RecordRestPose();
    FindCompanions();
    PrepareModels();
    if (source)
        source->Restart();
    awaken = true;
}

void VehicleLight::RecordRestPose() {
    restPose = LocalPose{dynamicTransform->LocalPosition(), dynamicTransform->LocalRotation()};
    // In play only the rest pose is taken. While editing, a raised pose that is still zero or
    // identity counts as not yet chosen, and starts out equal to the rest pose, so the housing has
    // no travel until the author sets one.
    if (host::Application::IsPlaying())
        return;
    if (dynamicLocalPosition == host::Vector3::zero)
        dynamicLocalPosition = restPose->position;
    if (dynamicLocalRotation == host::Quaternion::identity)
        dynamicLocalRotation = restPose->rotation;
}

// Sorts the vehicle's other lamps into lists by what they share with this one. The list order
// settles who wins: of lamps 0, 1 and 2 on one material, lamp 1 files lamp 0 as earlier and lamp 2
// as inferior. A lamp that is not in the vehicle's list keeps index -1 and no companions.
void VehicleLight::FindCompanions() {
    const auto& lamps = vehicleInstance->Lights();
    const auto self = std::ranges::find_if(lamps, [this](const auto& lamp) { return lamp.get() == this; });
    if (self == lamps.end())
        return;
    indexOfLight = static_cast<int>(self - lamps.begin());

    const bool switchesModels = emission == EmissionType::SwitchGameObjects;
    for (int index = 0; index < std::ssize(lamps); ++index) {
        const auto& other = lamps[index];
        if (!other || index == indexOfLight)
            continue;

        const bool isEarlier = index < indexOfLight;
        const bool sharesModel = other->renderer == renderer;
        // A glow is shared only on the same material slot, whereas lamps that switch models share
        // the whole renderer, whatever the slot.
        const bool sharesGlow = sharesModel && emission == EmissionType::Color && other->materialIndex == materialIndex;
        // A housing is shared regardless of order, since the lamp that has raised it furthest
        // moves it.
        if (dynamicTransform && other->dynamicTransform == dynamicTransform)
            lightsWithCommonDynamicTransform.push_back(other);
        if (isEarlier && (sharesGlow || (sharesModel && switchesModels)))
            lightsWithCommonRenderer.push_back(other);
        if (isEarlier && switchesModels && other->emissiveRenderer == emissiveRenderer)
            lightsWithCommonEmissiveRenderer.push_back(other);
        if (!isEarlier && sharesGlow)
            lightsInferiorWithCommonRenderer.push_back(other);
    }
}

void VehicleLight::PrepareModels() {
    if (renderer)
        renderer->Owner().SetActive(true);

    // Starts in the dark state: the dark model is shown and the lit one hidden, though its object
    // is active so that enabling the renderer is enough to show it.
    if (emission == EmissionType::SwitchGameObjects) {
        if (renderer)
            renderer->SetEnabled(true);
        if (emissiveRenderer) {
            emissiveRenderer->Owner().SetActive(true);
            emissiveRenderer->SetEnabled(false);
        } else {
            ToolkitDebug::Warning(fmt::format(
                "A {} doesn't have an emissive renderer as the `Emission` value is set to \"Switch Game Objects\".",
                GetTypeName()));
        }
    } else if (renderer) {
        // Keeps the slot within the renderer's materials: with two of them, a `materialIndex` of 3
        // becomes 1.
        materialIndex = Utility::Clamp(materialIndex, 0, static_cast<int>(renderer->SharedMaterials().size()) - 1);
        // Only a message: a colour whose strongest component is 0.5 or less is still used.
        if (emissionColor.MaxComponent() <= 0.5f)
            ToolkitDebug::Log(fmt::format("The emission color of a \"{}\" is not powerful enough to illuminate, "
                                          "emission might not take place as it should.",
                                          GetTypeName()));
    }
}

// The name is looked up once and then kept, because `Glow` asks for it in each frame it writes.
// After a change of material or shader, `RefreshMaterialEmissionColorPropertyName` must clear it.
// The view points into the member string, so don't hold it across a refresh.
std::string_view VehicleLight::GetMaterialEmissionColorPropertyName() {
    if (!renderer || !renderer->SharedMaterial(materialIndex))
        return {};
    if (materialEmissionColorPropertyName.empty())
        materialEmissionColorPropertyName = LampGlowProperty(*renderer, materialIndex);
    return materialEmissionColorPropertyName;
}

// Lists settings and links only. Companions, travel and the rest pose are left out, as `Restart`
// builds them anew.
void VehicleLight::Describe(host::Fields& fields) {
    fields("type", type);
    fields("side", side);
    fields("positionType", positionType);
    fields("positionInterpolationType", positionInterpolationType);
    fields("technologyType", technologyType);
    fields("emission", emission);
    fields("behaviour", behaviour);
    fields("renderer", renderer);
    fields("emissiveRenderer", emissiveRenderer);
    fields("materialIndex", materialIndex);
    fields("emissionColor", emissionColor);
    fields("vehicleInstance", vehicleInstance);
    fields("source", source);
    fields("dynamicTransform", dynamicTransform);
    fields("dynamicTransformParent", dynamicTransformParent);
    fields("dynamicLocalPosition", dynamicLocalPosition);
    fields("dynamicLocalRotation", dynamicLocalRotation);
    fields("dynamicInterpolationTime", dynamicInterpolationTime);
}

} // namespace Trevant::Base
