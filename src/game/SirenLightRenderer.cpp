/*
 * Lights one lamp by writing its colour, or black, to the glow property of one material on its
 * renderer. The renderer is optional: without it the index reads as -1, cannot be set, and
 * Illuminate() returns at once.
 */
#include "game/SirenLightRenderer.h"

#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/lights/GlowProperty.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"

namespace Trevant::Demo {

void SirenLightRenderer::SetRenderer(host::Ref<host::MeshRenderer> value) {
    // Null passes and clears the lamp. Any other renderer needs `vehicle` to be set, since it is
    // compared with that transform.
    if (value && !value->Transform().LiesUnder(vehicle->Transform())) {
        ToolkitDebug::Warning(
            "Cannot assign new the Mesh Renderer to this vehicle as it's not a part of its body or wheel models.",
            vehicle->Owner());
        return;
    }
    renderer = value;
}

int SirenLightRenderer::MaterialIndex() const {
    return renderer ? Utility::Max(materialIndex, 0) : -1;
}

void SirenLightRenderer::SetMaterialIndex(int value) {
    // With three materials, 5 is stored as 2 and -1 as 0.
    if (renderer)
        materialIndex = Utility::Clamp(value, 0, static_cast<int>(renderer->SharedMaterials().size()) - 1);
}

void SirenLightRenderer::Illuminate(bool lit) const {
    if (!renderer)
        return;
    if (const std::string_view property = LampGlowProperty(*renderer, MaterialIndex()); !property.empty())
        renderer->OwnMaterial(MaterialIndex())->SetColor(property, lit ? emissionColor : host::Color::black);
}

void SirenLightRenderer::Describe(host::Fields& fields) {
    fields("renderer", renderer);
    fields("materialIndex", materialIndex);
    fields("emissionColor", emissionColor);
    fields("vehicle", vehicle);
}

} // namespace Trevant::Demo
