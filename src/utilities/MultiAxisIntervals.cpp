/*
 * Holds the parts of the per-axis ranges that need the full glm, hash or field types. Work on a
 * whole range is passed on to its axes one at a time, and glm points are converted or split into
 * floats so that one rule serves both kinds of vector.
 */
#include "utilities/MultiAxisIntervals.h"

#include "utilities/Hash.h"

#include "host/assets/Fields.h"
#include "host/math/Glm.h"

namespace Utilities::Utility {

int Interval2::GetHashCode() const {
    // Covers the same fields that operator== compares, as equal values must have equal hashes. A
    // new axis or field belongs in both.
    return CombineHashes(x.GetHashCode(), y.GetHashCode());
}

void Interval2::Describe(host::Fields& fields) {
    // The text is the name the field is described under, so renaming it is more than a change of
    // wording.
    fields("x", x);
    fields("y", y);
}

int Interval3::GetHashCode() const {
    return CombineHashes(x.GetHashCode(), y.GetHashCode(), z.GetHashCode());
}

void Interval3::Describe(host::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("z", z);
}

glm::vec2 SimpleInterval2::CenterFloat2() const {
    return host::ToGlm(CenterVector2());
}

bool SimpleInterval2::InRange(const glm::vec2& point) const {
    // The conversion selects the overload for the host's vector. Passing the glm point on as it is
    // would call this same function without end.
    return InRange(host::ToHost(point));
}

void SimpleInterval2::Encapsulate(float pointX, float pointY) {
    // The axes grow independently, so the result is the box around the points and takes in corners
    // that no point touched.
    x.Encapsulate(pointX);
    y.Encapsulate(pointY);
}

void SimpleInterval2::Encapsulate(const glm::vec2& point) {
    // Reads the components here because the header only forward-declares glm's vectors.
    Encapsulate(point.x, point.y);
}

int SimpleInterval2::GetHashCode() const {
    return CombineHashes(x.GetHashCode(), y.GetHashCode());
}

void SimpleInterval2::Describe(host::Fields& fields) {
    fields("x", x);
    fields("y", y);
}

glm::vec3 SimpleInterval3::CenterFloat3() const {
    return host::ToGlm(CenterVector3());
}

bool SimpleInterval3::InRange(const glm::vec3& point) const {
    return InRange(host::ToHost(point));
}

void SimpleInterval3::Encapsulate(float pointX, float pointY, float pointZ) {
    x.Encapsulate(pointX);
    y.Encapsulate(pointY);
    z.Encapsulate(pointZ);
}

void SimpleInterval3::Encapsulate(const glm::vec3& point) {
    Encapsulate(point.x, point.y, point.z);
}

int SimpleInterval3::GetHashCode() const {
    return CombineHashes(x.GetHashCode(), y.GetHashCode(), z.GetHashCode());
}

void SimpleInterval3::Describe(host::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("z", z);
}

} // namespace Utilities::Utility
