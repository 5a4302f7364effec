#pragma once

#include "host/scene/Component.h"

#include <string_view>

namespace host {

class RigidBody;

/// The base of bodies, colliders, wheels and joints. A change to one is only noted, and reaches the simulation just
/// before the next query or step, so that a script may set things in any order and pay once.
class PhysicsComponent : public Component {
protected:
    /// The order in which changes are passed on: each kind builds on those before it.
    enum class Stage : std::uint8_t { Body, Attachment, Joint };

    explicit PhysicsComponent(Stage stage) : stage(stage) {}

    /// Asks for `Synchronize`, if this component is taking part.
    void Invalidate();
    virtual void Synchronize() = 0;

    /// Between `OnEnable` and `OnDisable`.
    bool IsSimulated() const { return simulated; }

    /// Returns `isValid`. A script that computes a bad value does so in every step, so only the first is reported.
    bool Accepts(bool isValid, std::string_view what) {
        if (!isValid) [[unlikely]]
            Refuse(what);
        return isValid;
    }

    void OnCreate() override { WatchTransform(); }
    void OnEnable() override;
    void OnDisable() override { simulated = false; }
    void OnTransformChanged() override;
    /// The body that takes this component along without changing anything of it, once synchronised.
    virtual const RigidBody* Carrier() const { return nullptr; }

private:
    friend class PhysicsSystem;
    friend class RigidBody;

    void Refuse(std::string_view what);

    Stage stage;
    bool simulated = false;
    bool queued = false;
    bool hasRefused = false;
};

} // namespace host
