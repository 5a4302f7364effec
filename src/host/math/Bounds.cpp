/*
 * Moves the centre as a point and adds up the absolute reach of each transformed half-axis, so
 * mirroring cannot make extents negative.
 */
#include "host/math/Bounds.h"

#include "host/math/Matrix4.h"

namespace host {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const auto reach = [&](int axis, float extent) { return Abs(ToVector3(matrix.columns[axis]) * extent); };
    return {matrix.MultiplyPoint(center), reach(0, extents.x) + reach(1, extents.y) + reach(2, extents.z)};
}

} // namespace host
