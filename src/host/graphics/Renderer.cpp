/*
 * Keeps the material slots of a renderer, and apart from them a list of the copies it made for
 * itself. Reads of a missing slot give null, while writes go through `At`.
 */
#include "host/graphics/Renderer.h"

#include "host/assets/Fields.h"
#include "host/graphics/Material.h"
#include "host/system/Errors.h"

#include <algorithm>
#include <utility>

namespace host {

Ref<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(Ref<Material> material, int slot) {
    // Lets a renderer without materials take its first one; an empty list gets no other slot this
    // way.
    if (materials.empty() && slot == 0)
        materials.emplace_back();
    At(materials, slot) = material;
}

Ref<Material> Renderer::OwnMaterial(int slot) {
    Ref<Material>& material = At(materials, slot);
    // A copy made earlier is returned as it is. A shared material in two slots gets a separate
    // copy for each, since the second slot still holds the original.
    if (material && std::find(ownCopies.begin(), ownCopies.end(), material) == ownCopies.end()) {
        material = material->Copy();
        ownCopies.push_back(material);
    }
    return material;
}

bool Renderer::HasOwnMaterial(int slot) const {
    const Ref<Material> material = SharedMaterial(slot);
    return material && std::find(ownCopies.begin(), ownCopies.end(), material) != ownCopies.end();
}

void Renderer::OnDestroy() {
    // Nothing else knows of these copies, and a vehicle has dozens.
    for (const Ref<Material>& copy : std::exchange(ownCopies, {}))
        Destroy(copy);
}

void Renderer::Describe(Fields& fields) {
    fields("materials", materials);
    fields("castsShadows", castsShadows);
    fields("receivesShadows", receivesShadows);
    fields("drawDistance", drawDistance);
}

} // namespace host
