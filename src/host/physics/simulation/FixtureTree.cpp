#include "host/physics/simulation/FixtureTree.h"

namespace host::simulation {

namespace {

constexpr btScalar skin = 1e-3;       // m; keeps a ray that runs along a face inside the box
constexpr btScalar leeway = 0.05;     // m that a fixture may stray from its expected way
constexpr btScalar stepsForeseen = 8; // for which a moving fixture's box is made large enough, to save updates
constexpr int smallestRebuild = 8;    // new leaves; fewer cannot unbalance a tree enough to matter
constexpr int pairedLeaves = 4;       // Bullet joins groups this small by trying every pair, in cubic time

} // namespace

void Rebuild(btDbvt& tree) {
    tree.optimizeTopDown(pairedLeaves);
}

void FixtureTree::Insert(Fixture& fixture) {
    btDbvtVolume bounds = fixture.Bounds();
    bounds.Expand({skin, skin, skin});
    Part& part = PartOf(fixture);
    fixture.leaf = part.tree.insert(bounds, &fixture);
    ++part.insertions;
}

void FixtureTree::Remove(Fixture& fixture) {
    PartOf(fixture).tree.remove(fixture.leaf);
    fixture.leaf = nullptr;
}

void FixtureTree::Update(Fixture& fixture, const btVector3& expectedMotion) {
    btDbvtVolume bounds = SweptBounds(fixture.shape->Native(), fixture.pose, expectedMotion);
    PartOf(fixture).tree.update(fixture.leaf, bounds, expectedMotion * stepsForeseen, leeway);
}

bool FixtureTree::Rebalance() {
    carried.Rebalance();
    return standing.Rebalance();
}

bool FixtureTree::Part::Rebalance() {
    if (insertions < leavesWhenBuilt + smallestRebuild)
        return false;
    Rebuild(tree);
    insertions = 0;
    leavesWhenBuilt = tree.m_leaves;
    return true;
}

} // namespace host::simulation
