#pragma once

#include "host/math/Bounds.h"
#include "host/scene/Ref.h"

#include <algorithm>
#include <vector>

namespace Trevant::Base {

/// The zones of one kind that something has entered, each once and in the order of entry. A value.
template <class Zone>
class ZoneList {
public:
    void Add(const host::Ref<Zone>& zone) {
        if (std::find(zones.begin(), zones.end(), zone) == zones.end())
            zones.push_back(zone);
    }
    void Remove(const host::Ref<Zone>& zone) { std::erase(zones, zone); }
    void Clear() { zones.clear(); }

    /// Passes over zones that were destroyed, or have lost their collider.
    host::Ref<Zone> FirstOverlapping(const host::Bounds& bounds) const {
        for (const host::Ref<Zone>& zone : zones) {
            if (zone && zone->Overlaps(bounds))
                return zone;
        }
        return nullptr;
    }

    auto begin() const { return zones.begin(); }
    auto end() const { return zones.end(); }

private:
    std::vector<host::Ref<Zone>> zones;
};

} // namespace Trevant::Base
