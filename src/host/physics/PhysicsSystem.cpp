/*
 * Carries changes from the components to the simulation, steps it, and writes the resulting poses
 * back to the transforms. Components wait in one list for each stage until a query or a step
 * flushes them. A step then finishes the bodies, shows them, reports touches and destroys broken
 * joints, in that order.
 */
#include "host/physics/PhysicsSystem.h"

#include "host/physics/Joint.h"
#include "host/physics/RigidBody.h"
#include "host/physics/simulation/Link.h"
#include "host/scene/Time.h"
#include "host/scene/Transform.h"
#include "host/scene/WorldLocal.h"

namespace host {

namespace {

WorldLocal<PhysicsSystem> instance;

int DepthOf(const Transform& transform) {
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

} // namespace

PhysicsSystem& PhysicsSystem::Get() {
    return *instance;
}

simulation::Simulation& PhysicsSystem::Current() {
    instance->Flush();
    return instance->simulation;
}

void PhysicsSystem::Enqueue(PhysicsComponent& component) {
    pending[static_cast<std::size_t>(component.stage)].emplace_back(component);
}

void PhysicsSystem::Flush() {
    for (std::vector<Ref<PhysicsComponent>>& stage : pending) {
        for (const Ref<PhysicsComponent>& waiting : stage) {
            PhysicsComponent* component = waiting.Get();
            if (!component)
                continue;
            // Cleared even for a component that has been disabled while it waited, or it could
            // never be queued again.
            component->queued = false;
            if (!component->simulated)
                continue;
            // A transform tells of its next change only once it has been read.
            component->Transform().PoseVersion();
            component->Synchronize();
        }
        stage.clear();
    }
}

void PhysicsSystem::Add(RigidBody& body) {
    bodies.push_back(&body);
    // The new body went to the end of the list, which may be the wrong place for its depth.
    Reorder();
    simulation.Add(*body.body);
    for (Joint* joint : joints)
        joint->Invalidate();
}

void PhysicsSystem::Remove(RigidBody& body) {
    // Links to the body have to go while the simulation still has it.
    for (Joint* joint : joints)
        if (joint->link && joint->link->Involves(*body.body))
            joint->Release();
    std::erase(bodies, &body);
    simulation.Remove(*body.body);
}

void PhysicsSystem::BeginStep() {
    ShowBodies(1.0f);
}

void PhysicsSystem::Simulate() {
    Flush();
    simulation.Step(Time::stepDuration);
    for (RigidBody* body : bodies)
        body->FinishStep();
    // Shown before the touches are dispatched, so that whoever hears of one finds the transforms
    // at this step's poses.
    ShowBodies(1.0f);
    touches.Dispatch(simulation.Touches(), simulation.Points());
    DestroyBrokenJoints();
}

void PhysicsSystem::AfterSteps() {
    ShowBodies(Time::StepFraction());
}

void PhysicsSystem::ShowBodies(float fraction) {
    // Sorts only after a change. Writing a parent moves its children, so lesser depths go first,
    // and serials give bodies of equal depth a fixed order.
    if (!std::exchange(bodiesInOrder, true))
        std::ranges::sort(bodies, {},
                          [](const RigidBody* one) { return std::pair(DepthOf(one->Transform()), one->Serial()); });

    // What a script has done to a transform must be known before a write to its parent disturbs it.
    for (RigidBody* body : bodies)
        if (body->queued)
            body->Synchronize();
    for (RigidBody* body : bodies) {
        // Lets `OnTransformChanged` tell this write from a script's, so that the parts of the body
        // are not queued for it.
        showing = body;
        body->Show(body->interpolation == Interpolation::Interpolate ? fraction : 1.0f);
    }
    showing = nullptr;
}

void PhysicsSystem::DestroyBrokenJoints() {
    const auto isBroken = [](const Joint* joint) { return joint->link && joint->link->IsBroken(); };
    // Destroying a joint changes the list, so each search starts anew. The loop ends because a
    // destroyed joint leaves the list.
    for (auto joint = std::ranges::find_if(joints, isBroken); joint != joints.end();
         joint = std::ranges::find_if(joints, isBroken))
        DestroyNow(**joint);
}

} // namespace host
