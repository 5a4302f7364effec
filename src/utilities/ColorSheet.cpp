/*
 * Carries a paint between materials and a plain value that can be compared, hashed and stored. The
 * hash is built from the same four fields that the equality compares, so equal sheets get equal
 * hashes.
 */
#include "utilities/ColorSheet.h"

#include "utilities/Hash.h"

#include "host/assets/Fields.h"
#include "host/graphics/Material.h"

namespace Utilities::Utility {

ColorSheet::ColorSheet(host::Ref<host::Material> material) {
    if (material->Shader() != host::shaders::highDefinitionLit)
        return;
    color = material->GetColor("_BaseColor");
    metallic = material->GetFloat("_Metallic");
    smoothness = material->GetFloat("_Smoothness");
}

void ColorSheet::SetMaterial(host::Ref<host::Material> material) const {
    material->SetColor("_BaseColor", color);
    material->SetFloat("_Metallic", metallic);
    // With both ends of the remap range equal, the smoothness is uniform whatever a mask map
    // holds.
    for (const std::string_view property : {"_Smoothness", "_SmoothnessRemapMin", "_SmoothnessRemapMax"})
        material->SetFloat(property, smoothness);
}

int ColorSheet::GetHashCode() const {
    return CombineHashes(name, color.GetHashCode(), metallic, smoothness);
}

void ColorSheet::Describe(host::Fields& fields) {
    fields("name", name);
    fields("color", color);
    fields("metallic", metallic);
    fields("smoothness", smoothness);
}

} // namespace Utilities::Utility
