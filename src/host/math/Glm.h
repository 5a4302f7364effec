/*
 * Copies vectors, quaternions and matrices component by component in both directions, with no
 * change of axes or units. Matrices are converted through the vector overloads, one column at a
 * time.
 */
#pragma once

// Conversions between the host's values and GLM's. Kept apart from the types themselves, because GLM is slow to
// compile.

#include "host/math/Matrix4.h"
#include "host/math/Vector2.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace host {

inline glm::vec2 ToGlm(const Vector2& v) {
    return {v.x, v.y};
}

inline glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}

inline glm::vec4 ToGlm(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

inline glm::quat ToGlm(const Quaternion& q) {
    // GLM's constructor takes w first, while the host's Quaternion puts it last; passing them in
    // the same order would give a different rotation.
    return {q.w, q.x, q.y, q.z};
}

inline glm::mat4 ToGlm(const Matrix4& m) {
    // Both sides are indexed by column, so nothing is transposed.
    return {ToGlm(m.columns[0]), ToGlm(m.columns[1]), ToGlm(m.columns[2]), ToGlm(m.columns[3])};
}

inline Vector2 ToHost(const glm::vec2& v) {
    return {v.x, v.y};
}

inline Vector3 ToHost(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

inline Vector4 ToHost(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}

inline Quaternion ToHost(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Matrix4 ToHost(const glm::mat4& m) {
    return {{ToHost(m[0]), ToHost(m[1]), ToHost(m[2]), ToHost(m[3])}};
}

} // namespace host
