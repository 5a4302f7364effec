/*
 * Switches a dashboard lamp by writing a colour to one of its renderer's materials. `Restart` must
 * find a valid slot before `Illuminate` does anything, and `Illuminate` writes only when the
 * wanted state differs from the last. The property to write is looked up on first need and kept
 * until it is refreshed.
 */
#include "vehicle/cockpit/InteriorLightModule.h"

#include "vehicle/lights/GlowProperty.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"

namespace Trevant::Core {

void InteriorLightModule::Restart() {
    awaken = MaterialIndex() != -1;
    if (awaken)
        RefreshMaterialEmissionColorPropertyName();
}

void InteriorLightModule::Illuminate(bool lit) {
    if (!awaken || lit == state)
        return;
    if (const std::string_view property = GetMaterialEmissionColorPropertyName(); !property.empty())
        renderer->OwnMaterial(materialIndex)->SetColor(property, lit ? emissionColor : host::Color::black);
    // Recorded even when no property was found, so the lookup is tried again only when the lamp
    // next changes.
    state = lit;
}

int InteriorLightModule::MaterialIndex() const {
    return renderer && materialIndex >= 0 && materialIndex < std::ssize(renderer->SharedMaterials()) ? materialIndex
                                                                                                     : -1;
}

void InteriorLightModule::SetMaterialIndex(int value) {
    if (!renderer)
        return;
    // With three materials, 7 becomes 2 and -4 becomes 0.
    const int slot = Utility::Clamp(value, 0, static_cast<int>(renderer->SharedMaterials().size()) - 1);
    if (renderer->SharedMaterial(slot))
        materialIndex = slot;
}

std::string_view InteriorLightModule::GetMaterialEmissionColorPropertyName() {
    if (!renderer || !renderer->SharedMaterial(materialIndex))
        return {};
    // An empty name means not yet looked up, so a lookup that finds nothing is repeated on the
    // next call.
    if (materialEmissionColorPropertyName.empty())
        materialEmissionColorPropertyName = LampGlowProperty(*renderer, materialIndex);
    // A view into the member string, which must not be kept across a refresh.
    return materialEmissionColorPropertyName;
}

void InteriorLightModule::Describe(host::Fields& fields) {
    fields("renderer", renderer);
    fields("emissionColor", emissionColor);
    fields("materialIndex", materialIndex);
}

} // namespace Trevant::Core
