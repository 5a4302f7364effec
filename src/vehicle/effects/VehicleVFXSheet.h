#pragma once

#include "vehicle/effects/VehicleVisuals.h"

#include "host/math/Color.h"

#include <span>
#include <vector>

namespace host {
class Light;
}

namespace Trevant::Base {
class VehicleExhaust;
}

namespace Trevant::Core {

class Vehicle;

/// The effects of a vehicle's body: smoke or flames and a nitrous flame at every exhaust, the lights that glow with the
/// flames, and sparks where it hits something. Lives from one restart of its vehicle to the next, and is known to its
/// users as `Vehicle::VFXSheet`. What could not be built is left out silently from then on.
class VehicleVFXSheet : Toolkit {
public:
    /// Finds the middle of a contact.
    struct CollisionJob {
        std::span<const host::ContactPoint> contacts; // at least one
        Utilities::VehicleVisuals::ContactPointAccess& output;

        void Execute() const;
    };

    explicit VehicleVFXSheet(Vehicle& owner);

    /// Destroys the exhausts' systems. They may lie under the exhaust model, which outlives a restart.
    void DestroyExhaustEffects();

    void Update();
    void EmitNOSFlames(bool emit);
    void ShootExhaustFlames();

    /// One spark for each thing touched, which lasts as long as the contact.
    void CreateCollisionSpark(const host::Contact& collision);
    void DestroyCollisionSpark(const host::Ref<host::Transform>& collisionTransform);
    /// For a vehicle that is put away: it will not hear of its contacts ending, and its routines stop.
    void DestroyAllCollisionSparks();

private:
    using Particles = host::Ref<host::ParticleSystem>;

    struct Spark {
        host::Ref<host::Transform> touched;
        Particles system;
    };

    bool HasExhaustTemplates() const;
    void CreateExhaustEffects();
    Particles NewExhaustSystem(const Base::VehicleExhaust& exhaust, const Particles& original, std::string_view name,
                               bool loop) const;
    void CreateFlameLights();

    bool HasExhaustEffects() const;
    bool ExhaustHasBrokenOff() const;
    void UpdateSmoke();
    void UpdateFlameLights();

    host::Ref<Vehicle> vehicle;
    std::vector<Spark> collisionSparks;

    // One for each exhaust. Only a diesel has smoke, and only a gas engine has flames.
    std::vector<Particles> exhaustSmokes;
    std::vector<Particles> exhaustFlames;
    std::vector<Particles> NOSFlames;
    std::vector<float> orgExhaustSmokesEmissionRates; // particles/s, of the template

    std::vector<std::vector<int>> flameLights; // the exhausts that each light serves
    std::vector<host::Ref<host::Light>> exhaustLights;
    host::Color exhaustFlameColor;
    host::Color NOSFlameColor;
};

} // namespace Trevant::Core
