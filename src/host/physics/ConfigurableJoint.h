#pragma once

#include "host/physics/Joint.h"

namespace host {

/// A joint whose six motions are each locked, limited or free; all are free at first. The object yaws about the
/// connected body's y axis, through the full turn, then pitches about its own x by less than a quarter turn, then
/// rolls.
class ConfigurableJoint final : public Joint {
public:
    enum class Axis { X, Y, Z };

    /// Limits are in metres.
    JointFreedom LinearMotion(Axis axis) const { return settings.linear.at(static_cast<std::size_t>(axis)); }
    void SetLinearMotion(Axis axis, JointFreedom value) { Set(settings.linear, axis, value); }

    /// Limits are in degrees: `SetAngularMotion(Axis::X, {JointMotion::Limited, -30.0f, 30.0f})`.
    JointFreedom AngularMotion(Axis axis) const { return settings.angular.at(static_cast<std::size_t>(axis)); }
    void SetAngularMotion(Axis axis, JointFreedom value) { Set(settings.angular, axis, value); }

    void Describe(Fields& fields) override;

private:
    void Set(std::array<JointFreedom, 3>& motions, Axis axis, JointFreedom value);
};

} // namespace host
