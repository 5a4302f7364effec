/*
 * Composes transforms column by column, and leaves determinant, inverse and transpose to GLM,
 * converting there and back.
 */
#include "host/math/Matrix4.h"

#include "host/math/Glm.h"

namespace host {
namespace {

Vector4 Column(const Vector3& v, float w) {
    return {v.x, v.y, v.z, w};
}

} // namespace

Matrix4 Matrix4::Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Each of the first three columns is where a scaled unit axis lands; w is 1 only for the
    // position, so translation moves points but not directions.
    return {{Column(rotation * Vector3::right * scale.x, 0.0f), Column(rotation * Vector3::up * scale.y, 0.0f),
             Column(rotation * Vector3::forward * scale.z, 0.0f), Column(position, 1.0f)}};
}

float Matrix4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4 Matrix4::Inverse() const {
    // A singular matrix, such as one with a zero scale, is caught first because inverting divides
    // by the determinant.
    if (Determinant() == 0.0f)
        return {{Vector4::zero, Vector4::zero, Vector4::zero, Vector4::zero}};
    return ToHost(glm::inverse(ToGlm(*this)));
}

Matrix4 Matrix4::Transposed() const {
    return ToHost(glm::transpose(ToGlm(*this)));
}

} // namespace host
