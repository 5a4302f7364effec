/*
 * Makes the materials for the marks that tires and rims leave on the ground. Three patterns serve
 * six marks: each mark tints a shared white texture with its own colour and opacity, and
 * RegisterMark files it by name.
 */
#include "content/effects/Effects.h"

#include "content/effects/EffectTextures.h"
#include "content/meshes/Models.h"

#include "host/assets/Resources.h"

namespace content {

namespace {

// Marks lie on the ground, so whatever else is blended belongs in front of them.
constexpr int markQueue = host::Material::transparentQueue - 100;

void RegisterMark(const std::string& name, const host::Color& color, host::Ref<host::Texture> pattern) {
    const auto material =
        NewMaterial(name, {.color = color, .colorMap = pattern, .blend = host::Blend::Alpha, .decal = true});
    // Overrides the queue that the material came with, so marks are drawn before other transparent
    // things such as smoke.
    material->SetRenderQueue(markQueue);
    host::Resources::Register("Materials/Marks/" + name, material);
}

} // namespace

void RegisterMarkMaterials() {
    // Without lugs the ribs leave unbroken streaks; 0.45 breaks them up into a tread print.
    const auto smeared = NewTreadTexture(0);
    const auto printed = NewTreadTexture(0.45f);
    const auto scratched = NewScratchTexture();

    RegisterMark("Rubber", Rgb(0x0B0B0D, 0.85f), smeared);
    RegisterMark("GrassTrack", Rgb(0x3D3A1C, 0.6f), printed);
    RegisterMark("GravelTrack", Rgb(0x4A3F33, 0.5f), printed);
    RegisterMark("IceTrack", Rgb(0xFFFFFF, 0.7f), smeared);
    RegisterMark("RimScratch", Rgb(0xD9D9D4, 0.8f), scratched);
    RegisterMark("RimFurrow", Rgb(0x2A2116, 0.85f), scratched);
}

} // namespace content
