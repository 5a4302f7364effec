#pragma once

#include "host/physics/PhysicsComponent.h"
#include "host/physics/TouchDispatcher.h"
#include "host/physics/simulation/Simulation.h"
#include "host/scene/System.h"

namespace host {

class Joint;
class RigidBody;

/// Keeps the scene and the simulation in step. Private to the physics; made by the first component or query that needs
/// it, and gone with the world.
///
/// Inside a step, transforms show bodies where the simulation has them. For the rest of a frame those that interpolate
/// are shown between their last two poses.
class PhysicsSystem final : public System {
public:
    PhysicsSystem() : System(Rank::Physics) {}

    static PhysicsSystem& Get();

    /// The simulation, with every pending change passed on.
    static simulation::Simulation& Current();

    /// The simulation as it stands.
    simulation::Simulation& Simulation() { return simulation; }
    TouchDispatcher& Touches() { return touches; }

    void Enqueue(PhysicsComponent& component);
    /// True while the body writes its simulated pose to its transform.
    bool IsShowing(const RigidBody& body) const { return showing == &body; }

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// Call when a body has moved in the hierarchy.
    void Reorder() { bodiesInOrder = false; }
    void Add(Joint& joint) { joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(joints, &joint); }

private:
    void BeginStep() override;
    void Simulate() override;
    void AfterSteps() override;

    void Flush();
    void ShowBodies(float fraction);
    void DestroyBrokenJoints();

    simulation::Simulation simulation;
    TouchDispatcher touches;
    std::array<std::vector<Ref<PhysicsComponent>>, 3> pending; // for each stage
    std::vector<RigidBody*> bodies;                            // parents before their children
    const RigidBody* showing = nullptr;
    bool bodiesInOrder = true;
    std::vector<Joint*> joints;
};

} // namespace host
