#pragma once

#include "vehicle/hud/MeterModules.h"

#include "host/math/Vector2.h"

#include <vector>

namespace content {

/// A round gauge that sweeps clockwise from the bottom left to the bottom right, and leaves its middle and its foot
/// free for read-outs. A value of handles; the elements belong to the group that it was made in.
class Dial {
public:
    static constexpr float diameter = 200;

    Dial() = default;
    Dial(std::string name, host::RectTransform& group, host::Vector2 center);

    host::RectTransform& Face() const { return *face; }
    Trevant::UI::NeedleModule Needle() const;
    /// A red band that grows back from the end of the scale.
    Trevant::UI::NeedleModule RedZone() const;

    /// Spreads round numbers over the sweep, at the smallest doubling of `step` that leaves them room.
    void SetScale(float fullValue, int step) const;

private:
    struct Mark {
        host::Ref<host::Image> tick;
        host::Ref<host::Label> numeral; // every other mark has one
    };

    host::Ref<host::RectTransform> group;
    host::Ref<host::RectTransform> face;
    host::Ref<host::Image> redZone;
    host::Ref<host::Image> needle;
    std::vector<Mark> marks;
};

} // namespace content
