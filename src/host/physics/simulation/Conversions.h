#pragma once

#include "host/math/Quaternion.h"

#include <LinearMath/btTransform.h>

// Bullet takes the host's axes as they are, and only widens the numbers: it runs in double precision, so that a car
// kilometres from the origin behaves as one beside it.

namespace host::simulation {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 ToHost(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline Quaternion ToHost(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

/// Bullet's own vectors start out uninitialised.
inline btVector3 Zero() {
    return {0, 0, 0};
}

inline btTransform Translation(const btVector3& offset) {
    return btTransform(btMatrix3x3::getIdentity(), offset);
}

inline btVector3 Limited(const btVector3& v, btScalar maxLength) {
    return v.length2() > maxLength * maxLength ? v * (maxLength / v.length()) : v;
}

} // namespace host::simulation
