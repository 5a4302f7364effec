#pragma once

#include "host/math/Color.h"
#include "host/physics/Physics.h"

#include <array>
#include <vector>

namespace Trevant::AI {

/// The five rays with which a driver feels for obstacles, and what each of them last met. Owned by the driver.
class ObstacleSensors {
public:
    enum Sensor { Front, FrontLeft, FrontRight, Left, Right };
    static constexpr int count = 5;

    /// Casts the rays, in the order of `Sensor`, and keeps the nearest hit of each that does not lie under `own`. A
    /// ray sees no further than its first `maximumHits` colliders.
    void Cast(const std::array<host::RaycastCommand, count>& rays, int maximumHits, const host::Transform& own);

    const host::RaycastCommand& Command(Sensor sensor) const { return commands[sensor]; }
    /// False when the ray is clear.
    const host::RaycastHit& Hit(Sensor sensor) const { return hits[sensor]; }
    /// From 0 for a clear ray to 1 for a hit at its origin.
    float Closeness(Sensor sensor) const;

    void Draw(const host::Color& clearColor, const host::Color& hitColor) const;

private:
    std::array<host::RaycastCommand, count> commands{};
    std::array<host::RaycastHit, count> hits{};
    std::vector<host::RaycastHit> candidates; // kept between casts for its memory
};

} // namespace Trevant::AI
