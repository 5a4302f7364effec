#pragma once

#include "utilities/Enums.h"

#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

#include <optional>

namespace host {
class Fields;
class Transform;
} // namespace host

namespace Trevant::Core {

/// A part of the cockpit that turns to show a value: a needle, or the steering wheel. Owned by the `InteriorModule`.
/// Seen along the axis, positive angles turn anticlockwise.
class InteriorComponentModule {
public:
    /// Takes the part's pose as the one at rest, after putting it back to the last.
    void Restart();
    void Initialize();
    /// Turns the part by so many degrees from its rest.
    void SetRotation(float angle);
    /// Turns the part to a value, which may lie beyond the scale. `fullScale` counts unless `overrideTarget` is set.
    void Show(float value, float fullScale);
    /// The part's local angle about its axis, from -180 to 180 degrees.
    float LocalAngle() const;

    float StartAngle() const { return startAngle; }
    void SetStartAngle(float degrees);
    float TargetAngle() const { return targetAngle; }
    void SetTargetAngle(float degrees);
    float Target() const { return target; }
    void SetTarget(float value);

    void Describe(host::Fields& fields);

    host::Ref<host::Transform> transform;
    Utility::Axis3 rotationAxis = Utility::Axis3::Z;
    bool overrideTarget = false; // the scale ends at `target`, not at the vehicle's own limit

private:
    float startAngle = 0;    // degrees at the value 0
    float targetAngle = 180; // degrees at the end of the scale
    float target = 1;        // in the value's unit

    std::optional<host::Vector3> orgEulerAngles; // at rest
    bool awaken = false;
};

} // namespace Trevant::Core
