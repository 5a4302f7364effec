#pragma once

#include "content/city/Crossings.h"
#include "content/city/StreetMaterials.h"
#include "content/city/Streets.h"

#include <functional>
#include <map>

namespace content {

/// Puts the pieces of a tile together. Each kind of piece is modelled once, on first use, and all its copies share its
/// meshes. Lives while the tiles are being made.
class StreetKit {
public:
    using Maker = std::function<host::Ref<host::SceneObject>(const StreetMaterials&)>;

    StreetKit() = default;
    StreetKit(const StreetKit&) = delete;
    StreetKit& operator=(const StreetKit&) = delete;
    ~StreetKit();

    const StreetMaterials& Materials() const { return materials; }

    /// A copy of the piece of that kind, at a pose relative to its parent.
    host::Ref<host::SceneObject> Add(host::SceneObject& parent, const std::string& kind, const Maker& make,
                                     host::Vector3 position, float yaw = 0.0f);

    void AddCrossing(host::SceneObject& parent, CrossingShape shape, host::Vector3 position, float yaw = 0.0f);

    /// A straight street with its lanes, from the middle of one crossing to the middle of the next.
    void AddStreet(host::SceneObject& parent, host::Vector3 crossing, float yaw, float length, StreetStyle style);
    /// Likewise, but to the edge of the tile, where the next tile's lanes take over.
    void AddStreetToEdge(host::SceneObject& parent, host::Vector3 crossing, float yaw, float length, StreetStyle style);

    /// The strip behind a pavement, with its row of lots. `front` is the middle of its building line, and the yaw
    /// points away from the street.
    void AddRowLot(host::SceneObject& parent, host::Vector3 front, float yaw);

private:
    host::Ref<host::SceneObject> AddPaving(host::SceneObject& parent, host::Vector3 crossing, float yaw, float length,
                                           StreetStyle style);

    const StreetMaterials& materials = StreetMaterials::OfWorld();
    std::map<std::string, host::Ref<host::SceneObject>> pieces;
};

/// A marker for the building pass, with one lot, which stands on the pavement.
void AddLot(host::SceneObject& parent, std::string marker, std::string lot, host::Vector3 position, float yaw = 0.0f);

/// The way that a yaw points.
host::Vector3 Heading(float yaw);

} // namespace content
