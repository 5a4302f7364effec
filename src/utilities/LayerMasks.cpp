/*
 * Builds layer masks from names or numbers and searches the scene with them. Names become bits
 * through MaskOf, the exclusive masks are the complements of those bits, and the search walks down
 * from each scene root, adding matches to one shared list.
 */
#include "utilities/LayerMasks.h"

#include "host/scene/Scene.h"

namespace Utilities::Utility {

using host::LayerMask;
using host::Layers;
using Objects = std::vector<host::Ref<host::SceneObject>>;

namespace {

// Find reports an unknown name as a negative number, which must not be used as a bit position, so
// it becomes an empty mask.
LayerMask MaskOf(std::string_view name) {
    const int layer = Layers::Find(name);
    return layer < 0 ? LayerMask{} : LayerMask::Of(layer);
}

LayerMask MaskOf(std::span<const std::string> names) {
    int mask = 0;
    for (const std::string& name : names)
        mask |= MaskOf(name);
    return mask;
}

void Collect(host::SceneObject& object, LayerMask mask, bool includeInactive, Objects& found) {
    // Returning here leaves out the whole branch below an inactive object, not just the object
    // itself.
    if (!includeInactive && !object.ActiveInHierarchy())
        return;
    if (mask.Has(object.Layer()))
        found.emplace_back(object);
    // The children are visited even when their parent's layer does not match, since a layer
    // belongs to one object and not to its branch.
    for (int child = 0; child < object.Transform().ChildCount(); ++child)
        Collect(object.Transform().Child(child).Owner(), mask, includeInactive, found);
}

} // namespace

bool MaskHasLayer(LayerMask mask, std::string_view layer) {
    return mask.Has(Layers::Find(layer));
}

LayerMask ExclusiveMask(std::string_view name) {
    return ~MaskOf(name);
}

LayerMask ExclusiveMask(std::span<const std::string> names) {
    // With no names, or only unknown ones, the mask inside is empty and its complement holds all
    // layers.
    return ~MaskOf(names);
}

LayerMask ExclusiveMask(int layer) {
    return ExclusiveMask(Layers::Name(layer));
}

LayerMask ExclusiveMask(std::span<const int> layers) {
    // Starts full and loses one bit per named layer: 3 and 5 clear bits 3 and 5. Repeated layers
    // change nothing.
    int mask = LayerMask::All();
    for (const int layer : layers)
        mask &= ExclusiveMask(layer);
    return mask;
}

Objects FindObjectsWithLayerMask(LayerMask layerMask, bool includeInactive) {
    Objects found;
    for (const auto& root : host::Scene::Roots())
        Collect(*root, layerMask, includeInactive, found);
    return found;
}

Objects FindObjectsWithLayerMask(std::span<const std::string> layers, bool includeInactive) {
    return FindObjectsWithLayerMask(MaskOf(layers), includeInactive);
}

} // namespace Utilities::Utility
