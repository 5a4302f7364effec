/*
 * Builds the frame of a road at a parameter of a line or curve, and blends, measures and compares
 * such frames. Each constructor first fills in position, direction, width and bend, then calls
 * SetUp, which derives the sideways axis and the rotation from the direction. Blending works on
 * the finished fields and does not derive them again.
 */
#include "vehicle/ai/curves/CurvePoint.h"

#include "vehicle/ai/curves/VehicleAIExtensions.h"

#include "utilities/Hash.h"
#include "utilities/Vectors.h"

#include "host/assets/Fields.h"

namespace Trevant::Utilities {

using host::Quaternion;
using host::Vector3;

namespace {

CurvePoint PointOn(const Curve auto& curve, float t) {
    CurvePoint point;
    point.position = curve.Evaluate(t);
    point.forward = VehicleAIExtensions::Tangent(curve, t);
    point.width = curve.Width(t);
    point.radius = VehicleAIExtensions::Radius(curve, t);
    point.curvature = VehicleAIExtensions::Kappa(curve, t);
    // This comes after `forward` is set, because SetUp reads it.
    point.SetUp(Vector3::up);
    return point;
}

int HashOf(const Vector3& vector) {
    return Utility::CombineHashes(vector.x, vector.y, vector.z);
}

} // namespace

CurvePoint::CurvePoint(const LinearLine& line, float t)
    : position(line.Evaluate(t)), forward(line.Tangent()), width(line.Width(t)), radius(line.Radius()),
      curvature(line.Kappa()) {
    SetUp(Vector3::up);
}

CurvePoint::CurvePoint(const BezierCurve& curve, float t) : CurvePoint(PointOn(curve, t)) {}

CurvePoint::CurvePoint(const HermiteCurve& curve, float t) : CurvePoint(PointOn(curve, t)) {}

CurvePoint CurvePoint::Lerp(const CurvePoint& a, const CurvePoint& b, float t) {
    return LerpUnclamped(a, b, Utility::Clamp01(t));
}

// Since the fields are blended one by one, halfway between two directions at right angles the
// length is only about 0.71. `t` may lie outside 0 to 1.
CurvePoint CurvePoint::LerpUnclamped(const CurvePoint& a, const CurvePoint& b, float t) {
    CurvePoint point;
    point.rotation = host::LerpUnclamped(a.rotation, b.rotation, t);
    for (const auto vector : {&CurvePoint::position, &CurvePoint::forward, &CurvePoint::right, &CurvePoint::up})
        point.*vector = host::LerpUnclamped(a.*vector, b.*vector, t);
    for (const auto number : {&CurvePoint::width, &CurvePoint::radius, &CurvePoint::curvature})
        point.*number = host::LerpUnclamped(a.*number, b.*number, t);
    return point;
}

float CurvePoint::InversePoint(Vector3 point) const {
    return Utility::InverseLerp(LeftExtent(), RightExtent(), point);
}

Vector3 CurvePoint::ClosestPoint(Vector3 point, float widthMultiplier) const {
    const Vector3 toEdge = right * (width / 2) * widthMultiplier;
    return host::LerpUnclamped(position - toEdge, position + toEdge, InversePoint(point));
}

float CurvePoint::TargetVelocity(float friction, float gravity) const {
    return std::sqrt(friction * gravity / std::abs(curvature));
}

void CurvePoint::SetUp(Vector3 value) {
    up = value;
    right = Cross(forward, up);
    // With `forward` zero or parallel to `up` the cross product vanishes and no rotation can be
    // found, so the identity stands in. `right` keeps the vanishing value.
    const bool spansFrame = IsFinite(right) && right.Magnitude() > host::shortestVector;
    rotation = spansFrame ? Quaternion::LookRotation(forward, up) : Quaternion::identity;
}

bool CurvePoint::operator==(const CurvePoint& other) const {
    const auto axis = [](const Quaternion& turn) { return Vector3{turn.x, turn.y, turn.z}; };
    return AreIdentical(axis(rotation), axis(other.rotation)) && rotation.w == other.rotation.w &&
           AreIdentical(position, other.position) && AreIdentical(forward, other.forward) &&
           AreIdentical(right, other.right) && AreIdentical(up, other.up) && width == other.width &&
           radius == other.radius && curvature == other.curvature;
}

// Takes in the same fields as operator==, so a field added to one belongs in the other too.
int CurvePoint::GetHashCode() const {
    return Utility::CombineHashes(rotation.x, rotation.y, rotation.z, rotation.w, HashOf(position), HashOf(forward),
                                  HashOf(right), HashOf(up), width, radius, curvature);
}

void CurvePoint::Describe(host::Fields& fields) {
    fields("rotation", rotation);
    fields("position", position);
    fields("forward", forward);
    fields("right", right);
    fields("up", up);
    fields("width", width);
    fields("radius", radius);
    fields("curvature", curvature);
}

int SpacedCurvePoint::GetHashCode() const {
    return Utility::CombineHashes(curvePoint.GetHashCode(), t);
}

void SpacedCurvePoint::Describe(host::Fields& fields) {
    fields("curvePoint", curvePoint);
    fields("t", t);
}

} // namespace Trevant::Utilities
