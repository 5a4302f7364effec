#pragma once

#include "host/physics/simulation/Fixture.h"

#include <algorithm>
#include <vector>

namespace host::simulation {

/// Finds the fixtures near a ray or in a box. A search allocates nothing, and its visitor must neither change the tree
/// nor search it again.
class FixtureTree {
public:
    void Insert(Fixture& fixture);
    void Remove(Fixture& fixture);

    /// Call after a fixture has moved. It will also be found along the motion that is expected of the next step.
    void Update(Fixture& fixture, const btVector3& expectedMotion);

    /// Rebuilds what has grown lopsided, as a city does that is inserted street by street. Returns whether that was the
    /// part without bodies.
    bool Rebalance();

    bool IsEmpty() const { return standing.tree.empty() && carried.tree.empty(); }

    template <class Visit>
    void InBox(const btDbvtVolume& box, Visit visit) const {
        Search([&](const btDbvtVolume& volume) { return Intersect(volume, box); }, visit);
    }

    /// The visitor may shorten the ray as it goes.
    template <class Visit>
    void AlongRay(const Segment& ray, Visit visit) const {
        btVector3 inverse;
        for (int axis = 0; axis < 3; ++axis)
            inverse[axis] = ray.direction[axis] != 0 ? 1 / ray.direction[axis] : BT_LARGE_FLOAT;
        const auto crosses = [&](const btDbvtVolume& volume) {
            const btVector3 first = (volume.Mins() - ray.origin) * inverse;
            const btVector3 second = (volume.Maxs() - ray.origin) * inverse;
            btScalar entry = 0;
            btScalar exit = ray.length;
            for (int axis = 0; axis < 3; ++axis) {
                entry = std::max(entry, std::min(first[axis], second[axis]));
                exit = std::min(exit, std::max(first[axis], second[axis]));
            }
            return entry <= exit;
        };
        Search(crosses, visit);
    }

private:
    struct Part {
        bool Rebalance();

        btDbvt tree;
        int insertions = 0; // since the last rebuild
        int leavesWhenBuilt = 0;
    };

    Part& PartOf(const Fixture& fixture) { return fixture.body ? carried : standing; }

    template <class Test, class Visit>
    void Search(Test test, Visit& visit) const {
        pending.clear();
        for (const btDbvtNode* root : {carried.tree.m_root, standing.tree.m_root})
            if (root)
                pending.push_back(root);
        while (!pending.empty()) {
            const btDbvtNode* node = pending.back();
            pending.pop_back();
            if (!test(node->volume))
                continue;
            if (node->isleaf()) {
                visit(*static_cast<Fixture*>(node->data));
            } else {
                pending.push_back(node->childs[0]);
                pending.push_back(node->childs[1]);
            }
        }
    }

    // Kept apart, so that the few fixtures that move all the time cannot spoil the tree of the many that never do.
    Part standing;
    Part carried;
    mutable std::vector<const btDbvtNode*> pending;
};

/// Rebuilds one of Bullet's trees from the top.
void Rebuild(btDbvt& tree);

} // namespace host::simulation
