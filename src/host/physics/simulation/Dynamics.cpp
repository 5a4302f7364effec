/*
 * Sets up Bullet's world, finds and solves the contacts of a step, and gives each contact its
 * friction, bounce and fixture ids. Bodies enter as ordinary rigid bodies, while obstacles are
 * proxies in the broad phase, made, moved and destroyed by hand. During Solve, Bullet asks
 * MayCollide about the children of compounds, lets FacesCollision build the algorithm for a hull
 * against a hull or box, and passes new points to CompleteContact before the solver reads them.
 * Both hooks are global, and each Dynamics installs the same ones.
 */
#include "host/physics/simulation/Dynamics.h"

#include "host/physics/Collider.h"
#include "host/physics/PhysicMaterial.h"
#include "host/physics/simulation/Body.h"
#include "host/physics/simulation/CollisionFilter.h"
#include "host/physics/simulation/FixtureTree.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

namespace host::simulation {

namespace {

constexpr int pooledContacts = 1024;        // beyond these, Bullet allocates
constexpr btScalar slowestBounce = 2;       // m/s; a slower impact does not bounce, so that bodies come to rest
constexpr btScalar slowestSlide = 0.05;     // m/s; below this, friction is static
constexpr btScalar deepestSoftPush = 0.002; // m; deeper overlaps are undone without giving the bodies any speed

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 2 * pooledContacts;
    return sizes;
}

/// A triangle belongs to the fixture of the mesh above it.
const Fixture& FixtureOf(const btCollisionObjectWrapper* part) {
    while (!part->getCollisionShape()->getUserPointer())
        part = part->m_parent;
    return *static_cast<const Fixture*>(part->getCollisionShape()->getUserPointer());
}

/// Bullet asks this for each child of a compound. A whole compound has no fixture, and is asked about child by child.
bool MayCollide(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* a = static_cast<const Fixture*>(first->getUserPointer());
    const auto* b = static_cast<const Fixture*>(second->getUserPointer());
    if (!a || !b)
        return true;
    // At least one side has to be a body that can be pushed, so a kinematic body makes no contacts
    // with an obstacle or another kinematic body.
    const auto yields = [](const Fixture* one) { return one->body && !one->body->Settings().isKinematic; };
    return (yields(a) || yields(b)) && a->filter->Allows(*a, *b);
}

/// A copy of a fixture's material, or of the defaults.
struct Surface {
    float staticFriction = PhysicMaterial::defaultFriction;
    float dynamicFriction = PhysicMaterial::defaultFriction;
    float bounciness = 0.0f;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

Surface SurfaceOf(const Fixture& fixture) {
    const PhysicMaterial* material = fixture.collider->Material().Get();
    if (!material)
        return {};
    return {material->staticFriction, material->dynamicFriction, material->bounciness, material->frictionCombine,
            material->bounceCombine};
}

// Averaging 0.4 and 0.8 gives 0.6, and multiplying them 0.32. A negative result becomes 0.
float Combined(float a, float b, Combine mode) {
    const float value = mode == Combine::Average    ? (a + b) * 0.5f
                        : mode == Combine::Multiply ? a * b
                        : mode == Combine::Minimum  ? Min(a, b)
                                                    : Max(a, b);
    return Max(value, 0.0f);
}

btVector3 VelocityAt(const Fixture& fixture, const btVector3& point) {
    return fixture.body ? fixture.body->PointVelocity(point) : Zero();
}

bool CompleteContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                     const btCollisionObjectWrapper* second, int secondPart, int secondIndex) {
    // Bullet's hook is global, and also hears of worlds that are not ours.
    if (!first->getCollisionObject()->getUserPointer() && !second->getCollisionObject()->getUserPointer())
        return false;
    // Corrects the normal at an edge that two triangles share, so that a body sliding over a mesh
    // does not catch on the seams. This comes first because the sliding speed below is measured
    // against the corrected normal.
    if (second->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(point, second, first, secondPart, secondIndex);

    const Fixture& a = FixtureOf(first);
    const Fixture& b = FixtureOf(second);
    point.m_partId0 = a.id;
    point.m_partId1 = b.id;

    const btVector3 velocity = VelocityAt(a, point.m_positionWorldOnB) - VelocityAt(b, point.m_positionWorldOnB);
    // The cross product with the unit normal leaves the speed along the surface: (3, -4, 0)
    // against (0, 1, 0) gives 3, which is sliding.
    const bool slides = velocity.cross(point.m_normalWorldOnB).length() > slowestSlide;
    const auto friction = slides ? &Surface::dynamicFriction : &Surface::staticFriction;
    const Surface one = SurfaceOf(a);
    const Surface other = SurfaceOf(b);
    // Where the two materials ask for different modes, the one with the higher value in Combine
    // wins.
    point.m_combinedFriction =
        Combined(one.*friction, other.*friction, std::max(one.frictionCombine, other.frictionCombine));
    point.m_combinedRestitution =
        Min(Combined(one.bounciness, other.bounciness, std::max(one.bounceCombine, other.bounceCombine)), 1.0f);
    return true;
}

/// Bullet's pair of convex shapes, told to look for the axis among their faces and edges.
class FacesAlgorithm final : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        // The caller's info is const and not for this pair alone, so the flag is set on a copy.
        btDispatcherInfo byFaces = info;
        byFaces.m_enableSatConvex = true;
        btConvexConvexAlgorithm::processCollision(first, second, byFaces, result);
    }
};

} // namespace

btCollisionAlgorithm* FacesCollision::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                               const btCollisionObjectWrapper* first,
                                                               const btCollisionObjectWrapper* second) {
    FixtureOf(first).shape->FindFaces();
    FixtureOf(second).shape->FindFaces();
    // The dispatcher provides the memory and takes it back, so the algorithm is built in place and
    // must not be deleted.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(FacesAlgorithm));
    return new (memory) FacesAlgorithm(info.m_manifold, info, first, second, m_pdSolver, m_numPerturbationIterations,
                                       m_minimumPointsPerturbationThreshold);
}

DynamicsParts::DynamicsParts() : configuration(PoolSizes()), dispatcher(&configuration) {
    // One point for each step would let a car pivot into a wall of triangles before the next one was found.
    configuration.setConvexConvexMultipointIterations(multipointIterations, multipointIterations);
    // Two boxes have a finder of their own.
    for (const auto& [first, second] : {std::pair{CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE},
                                        {CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                                        {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}})
        dispatcher.registerCollisionCreateFunc(first, second, &faces);
}

// The parts are the first base class, so they are built before Bullet's world receives their
// addresses, and destroyed after it.
Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    gCompoundChildShapePairCallback = MayCollide;
    gContactAddedCallback = CompleteContact;
    getDispatchInfo().m_useContinuous = false;
    btContactSolverInfo& solving = getSolverInfo();
    solving.m_restitutionVelocityThreshold = slowestBounce;
    // Bullet counts an overlap as a negative distance, hence the sign.
    solving.m_splitImpulsePenetrationThreshold = -deepestSoftPush;
}

void Dynamics::Add(Body& body) {
    // Naming the groups gives a kinematic body the same filter as a moving one, so the kinematic
    // flag can change without a new proxy. Layers and ignored pairs are left to MayCollide.
    addRigidBody(&body.Native(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void Dynamics::Remove(Body& body) {
    removeRigidBody(&body.Native());
}

void Dynamics::AddObstacle(Fixture& fixture) {
    fixture.obstacle = std::make_unique<btCollisionObject>();
    btCollisionObject& obstacle = *fixture.obstacle;
    obstacle.setCollisionShape(&fixture.shape->Native());
    obstacle.setWorldTransform(fixture.pose);
    // Bullet skips a pair in which neither object is active, so an obstacle costs nothing beside a
    // sleeping body.
    obstacle.setActivationState(ISLAND_SLEEPING);
    const btDbvtVolume bounds = fixture.Bounds();
    // The mask holds only the group of the bodies, so two obstacles never form a pair. The handle
    // is kept for moving and destroying the proxy later.
    obstacle.setBroadphaseHandle(
        broadphase.createProxy(bounds.Mins(), bounds.Maxs(), obstacle.getCollisionShape()->getShapeType(), &obstacle,
                               btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter, &dispatcher));
}

void Dynamics::MoveObstacle(Fixture& fixture) {
    fixture.obstacle->setWorldTransform(fixture.pose);
    const btDbvtVolume bounds = fixture.Bounds();
    // The broad phase pairs objects by these boxes alone; with an old box, contacts at the new
    // place would be missed.
    broadphase.setAabb(fixture.obstacle->getBroadphaseHandle(), bounds.Mins(), bounds.Maxs(), &dispatcher);
}

void Dynamics::RemoveObstacle(Fixture& fixture) {
    // Destroying the proxy also drops the pairs that refer to the obstacle, so it has to happen
    // while the object still exists.
    broadphase.destroyProxy(fixture.obstacle->getBroadphaseHandle(), &dispatcher);
    fixture.obstacle.reset();
}

void Dynamics::Rebalance() {
    for (btDbvt& tree : broadphase.m_sets)
        Rebuild(tree);
}

void Dynamics::ForgetContacts(btCollisionObject& object) {
    // The overlapping pairs stay, but their algorithms and manifolds go, so the next detection
    // starts afresh.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

// Runs the stages by hand instead of calling stepSimulation, which would also integrate the
// bodies; that is the work of Body::Integrate. The order is fixed: islands are built from the
// contacts just found, and constraints are solved by island.
void Dynamics::Solve(btScalar step) {
    getDispatchInfo().m_timeStep = step;
    getSolverInfo().m_timeStep = step;
    performDiscreteCollisionDetection();
    calculateSimulationIslands();
    solveConstraints(getSolverInfo());
}

} // namespace host::simulation
