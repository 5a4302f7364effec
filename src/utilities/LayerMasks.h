#pragma once

// Layer masks by name and by number. A name that is no layer's is left out of a mask.

#include "utilities/Namespaces.h"

#include "host/scene/Layers.h"
#include "host/scene/Ref.h"

#include <span>
#include <vector>

namespace host {
class SceneObject;
}

namespace Utilities::Utility {

/// Only the layer's low five bits count.
constexpr bool MaskHasLayer(host::LayerMask mask, int layer) {
    return mask.Has(layer);
}

/// An unknown name is layer -1, and so tests the last bit.
bool MaskHasLayer(host::LayerMask mask, std::string_view layer);

// Every layer but the given ones. Numbers go by way of their names, so a layer without a name is not excluded.
host::LayerMask ExclusiveMask(std::string_view name);
host::LayerMask ExclusiveMask(std::span<const std::string> names);
host::LayerMask ExclusiveMask(int layer);
host::LayerMask ExclusiveMask(std::span<const int> layers);

// The scene's objects on those layers, root by root and depth first.
std::vector<host::Ref<host::SceneObject>> FindObjectsWithLayerMask(host::LayerMask layerMask,
                                                                   bool includeInactive = true);
std::vector<host::Ref<host::SceneObject>> FindObjectsWithLayerMask(std::span<const std::string> layers,
                                                                   bool includeInactive = true);

} // namespace Utilities::Utility
