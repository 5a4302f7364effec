#pragma once

#include "host/scene/SceneObject.h"

#include <optional>

/// The lots of a street tile: empty objects under named markers, whose poses say where buildings go.
namespace Carvik::lots {

inline constexpr const char* superBlockMarker = "SuperBlocks";
inline constexpr const char* blockMarker = "Blocks";
inline constexpr const char* lineMarker = "Marcador";
inline constexpr const char* doubleMarker = "Double";

inline constexpr const char* corner = "E";
inline constexpr const char* slopeCorner = "EL";
inline constexpr char slopePrefix = 'S';

inline constexpr float cornerSide = 36.0f; // m; half the side of a block
inline constexpr float rowYaw = 90.0f;     // degrees; turns a building's front to the street beside its row

/// A pose on the ground of a lot.
struct Place {
    host::Vector3 position;
    float yaw = 0.0f; // degrees
};

/// The children of every marker.
std::vector<host::Ref<host::SceneObject>> Under(std::span<const host::Ref<host::SceneObject>> markers);

host::SceneObject& Add(host::SceneObject& parent, std::string name, const Place& place);
/// A row lot, which is named by its length in metres.
host::SceneObject& AddRow(host::SceneObject& parent, float length, const Place& place);

/// The length that a lot's name gives, after `prefixLength` characters. None, with a warning, when it gives none.
std::optional<float> Length(const host::SceneObject& lot, std::size_t prefixLength = 0);

} // namespace Carvik::lots
