#include "content/ModelledResources.h"

#include "content/effects/Effects.h"
#include "content/meshes/Models.h"

#include "host/assets/Resources.h"

namespace content {

void RegisterResources() {
    RegisterEffectTemplates();
    RegisterMarkMaterials();
    // Two-sided, as the ribbon's triangles face down.
    host::Resources::Register(
        "Materials/PathRibbon",
        NewMaterial("Path ribbon", {.blend = host::Blend::Alpha, .twoSided = true}, host::shaders::unlit));
}

} // namespace content
