#pragma once

#include "host/physics/simulation/Fixture.h"

#include <array>
#include <set>

namespace host::simulation {

/// Who may touch whom: pairs of layers and pairs of colliders can be switched off. Part of the simulation.
class CollisionFilter {
public:
    /// The layers that a layer collides with, one bit for each.
    std::uint32_t MaskOf(int layer) const { return ~ignoredLayers[layer]; }
    bool IgnoresLayers(int a, int b) const { return (ignoredLayers[a] >> b & 1) != 0; }
    void IgnoreLayers(int a, int b, bool ignore);

    // Colliders are known by their serials, so that a pair stays ignored while one of them is inactive.
    bool IgnoresColliders(std::uint64_t a, std::uint64_t b) const { return ignoredPairs.contains({a, b}); }
    void IgnoreColliders(std::uint64_t a, std::uint64_t b, bool ignore);
    void ForgetCollider(std::uint64_t serial);

    bool Allows(const Fixture& a, const Fixture& b) const {
        return (!a.body || a.body != b.body) && !IgnoresLayers(a.layer, b.layer) &&
               !IgnoresColliders(a.serial, b.serial);
    }

private:
    std::array<std::uint32_t, 32> ignoredLayers{};
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs; // each in both orders
};

} // namespace host::simulation
