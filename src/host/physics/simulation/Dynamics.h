#pragma once

#include "host/physics/simulation/Fixture.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace host::simulation {

/// What Bullet's world is made of, and must outlive it.
struct DynamicsParts {
    DynamicsParts();

    btDefaultCollisionConfiguration configuration;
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
