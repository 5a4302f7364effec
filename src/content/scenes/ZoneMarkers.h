#pragma once

#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

#include <string_view>

namespace host {
class Transform;
}

namespace content {

/// The level patch of ground that a box zone stands on.
struct ZoneSite {
    host::Vector3 center;
    host::Vector3 forward; // the way through it
    float width = 0;       // m
    float length = 0;      // m
};

constexpr float zoneHeight = 5; // m

/// Gives a box zone the place and the size of a site.
void PlaceZone(host::Transform& zone, const ZoneSite& site);

/// Shows the player a site: a painted floor, and a gantry with a name in capitals over the way in. Returns the marker,
/// whose origin is the site's centre.
host::Ref<host::Transform> MarkZone(const ZoneSite& site, std::string_view name, const host::Color& color);

} // namespace content
