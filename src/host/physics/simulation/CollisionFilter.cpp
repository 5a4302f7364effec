/*
 * Records which layers and colliders ignore each other, writing each pair in both orders so that a
 * lookup need not sort its arguments.
 */
#include "host/physics/simulation/CollisionFilter.h"

namespace host::simulation {

void CollisionFilter::IgnoreLayers(int a, int b, bool ignore) {
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)})
        ignoredLayers[row] = ignore ? ignoredLayers[row] | 1u << column : ignoredLayers[row] & ~(1u << column);
}

void CollisionFilter::IgnoreColliders(std::uint64_t a, std::uint64_t b, bool ignore) {
    for (const auto& pair : {std::pair(a, b), std::pair(b, a)}) {
        if (ignore)
            ignoredPairs.insert(pair);
        else
            ignoredPairs.erase(pair);
    }
}

void CollisionFilter::ForgetCollider(std::uint64_t serial) {
    for (auto pair = ignoredPairs.lower_bound({serial, 0}); pair != ignoredPairs.end() && pair->first == serial;) {
        // The mirrored pair is erased by key. A collider paired with itself has no mirror, and
        // erasing it here would invalidate the iterator.
        if (pair->second != serial)
            ignoredPairs.erase({pair->second, serial});
        pair = ignoredPairs.erase(pair);
    }
}

} // namespace host::simulation
