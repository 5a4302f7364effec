#pragma once

#include "host/assets/Asset.h"
#include "host/graphics/Shader.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"

#include <optional>
#include <vector>

namespace host {

class Texture;

enum class Blend {
    Opaque,
    Alpha,    // shows what is behind it, by its colour's alpha
    Additive, // adds to what is behind it, by its colour's alpha
};

/// Everything that decides how a material looks. A plain value; the names in quotes are those that scripts use.
///
/// Colours are given as the display shows them. The surface's colour is the product of `color`, `colorMap` and the
/// vertex colour. On an opaque surface its alpha scales the gloss, so that windows can shine in a matt wall.
struct Look {
    Color color = Color::white;    // "_Color", "_BaseColor"
    Ref<Texture> colorMap;         // multiplies `color`
    Color emission = Color::black; // "_EmissionColor", "_EmissiveColor"; above 1 it outshines daylight
    Ref<Texture> emissionMap;      // multiplies `emission`
    Vector2 tiling{1.0f, 1.0f};    // repeats of the maps for each unit of the texture coordinates
    Vector2 offset;                // of the maps
    float smoothness = 0.0f;       // "_Smoothness"; 0 is matt and the cheapest to draw, paint is 0.8, glass 0.95
    float metallic = 0.0f;         // "_Metallic"; 0 to 1
    float leastSmoothness = 0.0f;  // "_SmoothnessRemapMin"; only kept, for other render pipelines
    float mostSmoothness = 1.0f;   // "_SmoothnessRemapMax"; likewise

    Blend blend = Blend::Opaque;
    float depthWrite = 0.0f; // "_ZWrite"; when not 0, even a blended surface hides what is drawn after it
    bool twoSided = false;
    bool decal = false; // wins over a surface in the same plane, like paint on a road

    Color zenithColor{0.25f, 0.47f, 0.85f};  // "_ZenithColor" of a sky
    Color horizonColor{0.76f, 0.84f, 0.92f}; // "_HorizonColor" of a sky, which the haze takes too
    float stars = 0.0f;                      // "_Stars" of a sky; their brightness, 0 to 1

    float waveScale = 0.07f;                       // "_WaveScale" of water; waves per metre
    Vector4 waveSpeed{19.0f, 9.0f, -16.0f, -7.0f}; // "WaveSpeed" of water; for the script that moves it
    Vector4 waveOffset;                            // "_WaveOffset" of water; the phases of four waves, in turns
};

/// A shader with its settings. An asset, which many renderers may share:
///
///     host::Create<host::Material>(host::Look{.color = red, .smoothness = 0.8f});
///
/// Writing a property that the shader does not have does nothing, and reading one gives zero.
class Material final : public Asset {
public:
    static constexpr int opaqueQueue = 2000;
    static constexpr int transparentQueue = 3000;

    explicit Material(const host::Look& look = {}, const host::Shader& shader = shaders::standard)
        : look(look), shader(shader) {}

    Ref<Material> Copy() const;

    const host::Shader& Shader() const { return shader; }
    void SetShader(const host::Shader& value) { shader = value; }

    host::Look& Look() { return look; }
    const host::Look& Look() const { return look; }

    Color MainColor() const { return look.color; }
    void SetMainColor(const Color& value) { look.color = value; }

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);

    /// Blended surfaces are drawn from the lowest queue to the highest, and within one from far to near. Until it is
    /// set, it follows from the blend.
    int RenderQueue() const { return queue.value_or(look.blend == Blend::Opaque ? opaqueQueue : transparentQueue); }
    void SetRenderQueue(int value) { queue = value; }

    // These are only kept: every material can be drawn instanced, and shader variants follow from the look.
    bool InstancingEnabled() const { return instancingEnabled; }
    void SetInstancingEnabled(bool value) { instancingEnabled = value; }
    bool HasKeyword(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);

private:
    host::Look look;
    host::Shader shader;
    std::optional<int> queue;
    bool instancingEnabled = false;
    std::vector<std::string> keywords;
};

} // namespace host
