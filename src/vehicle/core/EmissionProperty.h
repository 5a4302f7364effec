#pragma once

#include "host/graphics/Shader.h"

namespace Trevant {

/// The colour property through which a shader glows. Empty for a shader of no known kind, for which the settings name
/// the property.
constexpr std::string_view EmissionColorProperty(const host::Shader& shader) {
    namespace shaders = host::shaders;
    const std::string_view name = shader.name;
    if (name.starts_with(shaders::highDefinitionLit.name))
        return "_EmissiveColor";
    if (name.starts_with(shaders::universalPrefix) || name.starts_with(shaders::standard.name) ||
        name.find(shaders::lightweightParticle.name) != name.npos)
        return "_EmissionColor";
    return name.starts_with(shaders::particle.name) ? "_Color" : "";
}

} // namespace Trevant
