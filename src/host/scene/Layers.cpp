/*
 * Keeps a table of layer names, indexed by layer number, and searches it in both directions.
 */
#include "host/scene/Layers.h"

#include "host/scene/WorldLocal.h"
#include "host/system/Errors.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

struct LayerNames : std::array<std::string, Layers::count> {
    LayerNames() {
        at(Layers::standard) = "Default";
        at(Layers::ui) = "UI";
    }
};

WorldLocal<LayerNames> names;

} // namespace

const std::string& Layers::Name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < count ? (*names)[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
    At(*names, layer) = std::move(name);
}

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(*names, name);
    // Layers without a name hold empty strings, so without the first test an empty name would find
    // layer 1 in the initial table. Of duplicate names, the lowest layer wins.
    return name.empty() || found == names->end() ? -1 : static_cast<int>(found - names->begin());
}

} // namespace host
