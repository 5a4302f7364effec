#pragma once

#include "host/physics/simulation/Simulation.h"

namespace host {

/// Compares the touches of one step with those of the last, and tells the scripts on both sides what has begun, goes on
/// and has ended. Part of the physics system. Its lists are reused, so a steady step allocates nothing.
class TouchDispatcher {
public:
    void Dispatch(std::span<const simulation::Touch> touches, std::span<const ContactPoint> points);

    /// Ends the touches of a collider that is about to leave. May be called from the callbacks of a dispatch.
    void EndTouchesOf(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        Ref<RigidBody> body;
        bool knows = false; // its scripts have heard of the beginning, and not yet of the end
    };

    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> key;
        std::array<Side, 2> sides;
        bool isTrigger;
        bool touching;
        std::span<const ContactPoint> points;
        Vector3 relativeVelocity;
        Vector3 impulse;
    };

    void Merge(std::span<const simulation::Touch> touches, std::span<const ContactPoint> points);
    void Tell(Pair& pair, int side);
    void Send(const Pair& pair, int side, Phase phase);

    std::vector<Pair> pairs; // in order of their keys
    std::vector<Pair> formerPairs;
    std::vector<ContactPoint> sidePoints; // of the contact being sent, as its receiver sees them
};

} // namespace host
