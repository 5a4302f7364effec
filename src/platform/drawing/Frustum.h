#pragma once

#include "host/math/Bounds.h"
#include "host/math/Matrix4.h"

#include <array>

namespace platform {

/// The volume that a projection shows. A plain value.
class Frustum {
public:
    Frustum() = default;

    explicit Frustum(const host::Matrix4& worldToClip) {
        const host::Matrix4 transposed = worldToClip.Transposed();
        const auto& rows = transposed.columns;
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May be true for a box that just misses a corner. False for one that is not a number.
    bool Touches(const host::Bounds& box) const {
        for (const host::Vector4& plane : planes) {
            const host::Vector3 normal = host::ToVector3(plane);
            if (!(Dot(normal, box.center) + Dot(Abs(normal), box.extents) + plane.w >= 0.0f))
                return false;
        }
        return true;
    }

private:
    std::array<host::Vector4, 6> planes; // facing inwards
};

} // namespace platform
