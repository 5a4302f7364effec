/*
 * Chooses the shader property that carries a lamp's glow from the start of the material's shader
 * name. An empty result means there is no material, or an unrecognised shader while there are
 * internal errors.
 */
#include "vehicle/lights/GlowProperty.h"

#include "vehicle/core/ToolkitSettings.h"

#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"

namespace Trevant {

std::string_view LampGlowProperty(const host::MeshRenderer& renderer, int materialIndex) {
    const host::Ref<host::Material> material = renderer.SharedMaterial(materialIndex);
    if (!material)
        return {};

    const auto is = [&](const host::Shader& kind) { return material->Shader().name.starts_with(kind.name); };
    if (is(host::shaders::highDefinitionLit))
        return "_EmissiveColor";
    if (is(host::shaders::universalLit) || is(host::shaders::standard))
        return "_EmissionColor";
    if (is(host::shaders::particle))
        return "_Color";
    if (Toolkit::HasInternalErrors())
        return {};
    // The settings are consulted last, so the shaders recognised above get their property even
    // while there are internal errors.
    return Toolkit::Settings()->customLightShaderEmissionColorProperty;
}

} // namespace Trevant
