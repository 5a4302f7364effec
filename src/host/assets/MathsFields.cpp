/*
 * Names the stored fields of the maths types for whatever `Fields` is passed in, so one
 * description serves reading as well as writing. Each overload hands over references into the
 * value. Records build on each other: a `Gradient` passes its key lists, and the keys pass a
 * colour or alpha with a time. The names are the keys in the JSON, so after renaming one, older
 * text has an unknown key and the field keeps its value.
 */
#include "host/assets/Fields.h"

#include "host/math/AnimationCurve.h"
#include "host/math/Bounds.h"
#include "host/math/Gradient.h"
#include "host/math/IntVectors.h"
#include "host/math/Quaternion.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/math/Vector4.h"

namespace host {

namespace {

// The `requires` tests compile a line out when the type lacks that member: `Vector2` stops at y,
// while a `Quaternion` goes on to w. The order matters for types that are written as bare lists,
// where position alone tells the numbers apart.
template <class Tuple>
void DescribeAxes(Fields& fields, Tuple& value) {
    fields("x", value.x);
    fields("y", value.y);
    if constexpr (requires { value.z; })
        fields("z", value.z);
    if constexpr (requires { value.w; })
        fields("w", value.w);
}

} // namespace

void Describe(Fields& fields, Vector2& value) {
    DescribeAxes(fields, value);
}

void Describe(Fields& fields, Vector3& value) {
    DescribeAxes(fields, value);
}

void Describe(Fields& fields, Vector4& value) {
    DescribeAxes(fields, value);
}

void Describe(Fields& fields, Vector2Int& value) {
    DescribeAxes(fields, value);
}

void Describe(Fields& fields, Vector3Int& value) {
    DescribeAxes(fields, value);
}

void Describe(Fields& fields, Quaternion& value) {
    DescribeAxes(fields, value);
}

// As a list, a colour is red, green, blue, alpha, so these calls must keep their order.
void Describe(Fields& fields, Color& value) {
    fields("r", value.r);
    fields("g", value.g);
    fields("b", value.b);
    fields("a", value.a);
}

void Describe(Fields& fields, Rect& value) {
    DescribeAxes(fields, value);
    fields("width", value.width);
    fields("height", value.height);
}

void Describe(Fields& fields, Bounds& value) {
    fields("center", value.center);
    fields("extents", value.extents);
}

void Describe(Fields& fields, Keyframe& value) {
    fields("time", value.time);
    fields("value", value.value);
    fields("inTangent", value.inTangent);
    fields("outTangent", value.outTangent);
    fields("automatic", value.automatic);
}

void Describe(Fields& fields, AnimationCurve& value) {
    fields("keys", value.keys);
}

void Describe(Fields& fields, GradientColorKey& value) {
    fields("color", value.color);
    fields("time", value.time);
}

void Describe(Fields& fields, GradientAlphaKey& value) {
    fields("alpha", value.alpha);
    fields("time", value.time);
}

// The lists are separate fields: text with `colorKeys` alone replaces those and leaves `alphaKeys`
// as they were.
void Describe(Fields& fields, Gradient& value) {
    fields("colorKeys", value.colorKeys);
    fields("alphaKeys", value.alphaKeys);
}

} // namespace host
