#include "host/physics/simulation/Wheel.h"

#include "host/physics/simulation/Body.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host::simulation {

namespace {

constexpr btScalar steepestGround = 0.2; // cosine between strut and normal; anything steeper is a wall
constexpr btScalar steepestPush = 0.906; // cosine between the vertical and the way that the ground pushes a tire, 25°

/// A round tire that runs onto the steep face of a kerb meets its edge rather than the face, and is pushed up more
/// than sideways: pushed as the face would push it, it would trip the vehicle over the kerb instead of climbing it.
/// Roads and ramps are far less steep, and a vehicle that leans on flat ground is pushed as the ground would push.
btVector3 TireNormal(const btVector3& normal) {
    const btVector3 up(0, 1, 0);
    const btScalar lean = up.dot(normal);
    if (lean >= steepestPush)
        return normal;
    const btVector3 across = (normal - up * lean).normalized();
    return up * steepestPush + across * std::sqrt(1 - steepestPush * steepestPush);
}

} // namespace

Segment Wheel::Strut() const {
    return {body->ToWorld(mount.getOrigin()), body->Basis() * -mount.getBasis().getColumn(1), Travel() + Radius()};
}

void Wheel::Touch(const Segment& strut, Fixture& fixture, const SurfaceHit& hit) {
    if (-strut.direction.dot(hit.normal) < steepestGround)
        return;
    const btScalar steer = btRadians(settings.steerAngle);
    const btVector3 axle = body->Basis() * (mount.getBasis() * btVector3(std::cos(steer), 0, -std::sin(steer)));
    ground.fixture = &fixture;
    ground.point = strut.At(hit.distance);
    ground.normal = TireNormal(hit.normal);
    ground.surfaceNormal = hit.normal;
    ground.forward = axle.cross(ground.normal).normalized();
    ground.right = ground.normal.cross(ground.forward);
    compression = Travel() + Radius() - hit.distance;
}

void Wheel::FinishStep(btScalar step) {
    const Segment strut = Strut();
    const btScalar approach = -strut.direction.dot(ground.normal);
    const bool facesGround = ground.fixture && approach >= steepestGround;
    const btScalar distance = facesGround ? (strut.origin - ground.point).dot(ground.normal) / approach : strut.length;
    if (facesGround && (distance <= strut.length || ground.load > 0))
        ground.point = strut.At(distance);
    else
        ground = {};

    const btScalar hanging = std::clamp<btScalar>(distance - Radius(), 0, Travel());
    formerExtension = std::exchange(hasStepped, true) ? extension : hanging;
    extension = hanging;
    roll = std::fmod(roll + spin * step, SIMD_2_PI);
}

} // namespace host::simulation
