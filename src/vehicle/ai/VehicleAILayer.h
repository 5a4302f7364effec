#pragma once

#include "vehicle/core/ToolkitComponent.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Trevant::AI {

class VehicleAIBehaviour;

/// One entry of the settings' catalogue of AI layers: a named group of drivers, to which the chase rules refer. Names
/// are unique without regard to case, but are looked up exactly.
class VehicleAILayer final : public ToolkitComponent {
public:
    /// An unnamed layer, to be loaded into. Does not touch the catalogue.
    VehicleAILayer() = default;
    explicit VehicleAILayer(std::string_view name);

    /// A duplicate under the next free numbered name.
    static std::shared_ptr<VehicleAILayer> CopyOf(const VehicleAILayer& source);

    /// -1, and a log entry, when there is no such layer. Throws on a blank name.
    static int GetLayerIndexFromName(std::string_view name);
    static std::shared_ptr<VehicleAILayer> GetLayerFromName(std::string_view name);
    /// Throws on an index outside a catalogue that has layers.
    static std::shared_ptr<VehicleAILayer> GetLayerFromIndex(int index);
    /// The scene's drivers on that layer; no list at all when there is no such layer.
    static std::optional<std::vector<host::Ref<VehicleAIBehaviour>>> FindVehiclesWithLayer(std::string_view layer);

    const std::string& Name() const { return name; }
    void SetName(std::string_view value);

    void Describe(host::Fields& fields);

private:
    std::string name;
};

} // namespace Trevant::AI
