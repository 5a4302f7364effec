/*
 * Lets scripts reach a material's look through property names. One table ties each name to a
 * member of the look and to the kinds of shader that have it. The getters and setters all search
 * it through the same helpers, which turn a wrong name, type or shader into a zero or into no
 * change.
 */
#include "host/graphics/Material.h"

#include <algorithm>
#include <variant>

namespace host {
namespace {

// Gives each kind of shading a bit of its own, so that a set of them fits in one number.
constexpr unsigned Only(Shading shading) {
    return 1u << static_cast<int>(shading);
}

constexpr unsigned lit = Only(Shading::Lit) | Only(Shading::Water);
constexpr unsigned surfaces = lit | Only(Shading::Unlit) | Only(Shading::Particle);

// The type held by the variant is also the type of the property, which is how a lookup tells
// colours, floats and vectors apart.
struct Property {
    std::string_view name;
    std::variant<Color Look::*, float Look::*, Vector4 Look::*> member;
    unsigned shadings; // that have it
};

// Two names may share a member: what is written as "_Color" on a lit shader is read back as
// "_BaseColor".
constexpr Property properties[] = {
    {"_Color", &Look::color, surfaces},
    {"_BaseColor", &Look::color, lit},
    {"_EmissionColor", &Look::emission, lit},
    {"_EmissiveColor", &Look::emission, lit},
    {"_Smoothness", &Look::smoothness, lit},
    {"_Metallic", &Look::metallic, lit},
    {"_SmoothnessRemapMin", &Look::leastSmoothness, lit},
    {"_SmoothnessRemapMax", &Look::mostSmoothness, lit},
    {"_ZWrite", &Look::depthWrite, surfaces},
    {"_ZenithColor", &Look::zenithColor, Only(Shading::Sky)},
    {"_HorizonColor", &Look::horizonColor, Only(Shading::Sky)},
    {"_Stars", &Look::stars, Only(Shading::Sky)},
    {"_WaveScale", &Look::waveScale, Only(Shading::Water)},
    {"WaveSpeed", &Look::waveSpeed, Only(Shading::Water)},
    {"_WaveOffset", &Look::waveOffset, Only(Shading::Water)},
};

const Property* FindProperty(const Shader& shader, std::string_view name) {
    const auto* found = std::ranges::find(properties, name, &Property::name);
    // A known name still fails when the shader's bit is missing. An unlit shader has "_Color" but
    // not "_BaseColor".
    return found != std::end(properties) && (found->shadings & Only(shader.shading)) != 0 ? found : nullptr;
}

/// Null when the shader has no property of that name and type.
template <class T>
T Look::*FindMember(const Shader& shader, std::string_view name) {
    const Property* property = FindProperty(shader, name);
    // Asking for the wrong type gives null here, so GetFloat of "_Color" returns 0.
    const auto* member = property ? std::get_if<T Look::*>(&property->member) : nullptr;
    return member ? *member : nullptr;
}

template <class T>
T ReadProperty(const Material& material, std::string_view name) {
    const auto member = FindMember<T>(material.Shader(), name);
    return member ? material.Look().*member : T{};
}

template <class T>
void WriteProperty(Material& material, std::string_view name, const T& value) {
    if (const auto member = FindMember<T>(material.Shader(), name))
        material.Look().*member = value;
}

} // namespace

// The look is copied by value, but its maps are references, so both materials share the textures.
Ref<Material> Material::Copy() const {
    const Ref<Material> copy = Create<Material>(look, shader);
    copy->SetName(Name());
    // This copies the optional itself and not RenderQueue(), so a queue that was never set goes on
    // following the copy's own blend.
    copy->queue = queue;
    copy->instancingEnabled = instancingEnabled;
    copy->keywords = keywords;
    return copy;
}

Color Material::GetColor(std::string_view name) const {
    return ReadProperty<Color>(*this, name);
}

void Material::SetColor(std::string_view name, const Color& value) {
    WriteProperty(*this, name, value);
}

float Material::GetFloat(std::string_view name) const {
    return ReadProperty<float>(*this, name);
}

void Material::SetFloat(std::string_view name, float value) {
    WriteProperty(*this, name, value);
}

Vector4 Material::GetVector(std::string_view name) const {
    return ReadProperty<Vector4>(*this, name);
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    WriteProperty(*this, name, value);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword in the list once, however often it is enabled.
    if (!HasKeyword(keyword))
        keywords.emplace_back(keyword);
}

} // namespace host
