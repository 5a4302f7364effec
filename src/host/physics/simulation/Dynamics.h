#pragma once

#include "host/physics/simulation/Fixture.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace host::simulation {

/// Finds where two solids with flat faces, boxes and hulls, touch by testing their faces and edges for the axis of
/// least overlap, and clipping the faces that meet along it. Bullet's own approach, by iteration, is centimetres off on
/// a large box and turns on the last bits of the arithmetic, so that a hull lying on a slab rose and fell, and did so
/// differently on another processor. Round shapes and triangles are left to the iteration.
struct FacesCollision final : btConvexConvexAlgorithm::CreateFunc {
    /// A box finds its faces when it first meets a hull. A pair whose faces are not known, such as a hull too flat to
    /// have any, is left to the iteration, with the world's extra points.
    FacesCollision(btConvexPenetrationDepthSolver& depths, int iterations) : CreateFunc(&depths) {
        m_numPerturbationIterations = m_minimumPointsPerturbationThreshold = iterations;
    }

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override;
};

/// What Bullet's world is made of, and must outlive it.
struct DynamicsParts {
    static constexpr int multipointIterations = 3; // a convex pair is tried at so many tilts while it has fewer points

    DynamicsParts();

    btDefaultCollisionConfiguration configuration;
    btGjkEpaPenetrationDepthSolver depths;
    FacesCollision faces{depths, multipointIterations};
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's share of the simulation: it finds contacts, solves them with the joints, and lets bodies fall asleep.
/// Each point of its manifolds carries the ids of its two fixtures in place of the part numbers.
class Dynamics final : private DynamicsParts, private btDiscreteDynamicsWorld {
public:
    Dynamics();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(btTypedConstraint& constraint, bool bodiesCollide) { addConstraint(&constraint, !bodiesCollide); }
    void Remove(btTypedConstraint& constraint) { removeConstraint(&constraint); }

    // Bullet walks its list of objects several times in a step. A city's thousands of obstacles are kept off that list,
    // and known to the broad phase only.
    void AddObstacle(Fixture& fixture);
    void MoveObstacle(Fixture& fixture);
    void RemoveObstacle(Fixture& fixture);
    void Rebalance();

    /// Drops what Bullet remembers of an object's contacts.
    void ForgetContacts(btCollisionObject& object);

    /// Changes the bodies' velocities so that contacts and joints hold.
    void Solve(btScalar step);
    void UpdateSleep(btScalar step) { updateActivationState(step); }

    int ManifoldCount() const { return dispatcher.getNumManifolds(); }
    const btPersistentManifold& Manifold(int index) const { return *dispatcher.getManifoldByIndexInternal(index); }
};

} // namespace host::simulation
