#pragma once

#include <array>
#include <string_view>

namespace host {

enum class Shading {
    Lit,      // takes the sun, shadows, ambient and local lights; may glow and reflect the sky
    Unlit,    // shows its colours as they are
    Particle, // unlit, but smoke and dust dim with the light around them
    Sky,      // only for `Environment::sky`
    Water,    // lit, with moving ripples
};

/// A way of drawing a material. A plain value; there are only the ones in `shaders`.
struct Shader {
    std::string_view name;
    Shading shading = Shading::Lit;

    /// None for an unknown name.
    static const Shader* Find(std::string_view name);

    friend constexpr bool operator==(const Shader&, const Shader&) = default;
};

namespace shaders {

inline constexpr Shader standard{"Velmo/Standard", Shading::Lit};
inline constexpr Shader unlit{"Velmo/Unlit", Shading::Unlit};
inline constexpr Shader particle{"Velmo/Particle", Shading::Particle};
inline constexpr Shader sky{"Velmo/Sky", Shading::Sky};
inline constexpr Shader water{"Velmo/Water", Shading::Water};

// The scripts tell the shaders of other render pipelines apart by name. All of them draw like `standard`.
inline constexpr std::string_view universalPrefix = "Velmo/Universal/";
inline constexpr Shader universalLit{"Velmo/Universal/Lit", Shading::Lit};
inline constexpr Shader lightweightParticle{"Velmo/Lightweight/Particle", Shading::Lit};
inline constexpr Shader highDefinitionLit{"Velmo/HighDefinition/Lit", Shading::Lit};

inline constexpr std::array all{standard,         unlit, particle, sky, water, universalLit, lightweightParticle,
                                highDefinitionLit};

} // namespace shaders

inline const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : shaders::all) {
        if (shader.name == name)
            return &shader;
    }
    return nullptr;
}

} // namespace host
