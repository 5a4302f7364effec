#pragma once

#include "host/physics/Joint.h"

namespace host {

/// A joint that lets its object swing freely about one axis through the anchor.
class HingeJoint final : public Joint {
public:
    HingeJoint();

    /// In the space of the joint's object.
    Vector3 Axis() const { return axis; }
    void SetAxis(Vector3 value);

    void Describe(Fields& fields) override;

private:
    Quaternion Frame() const override { return Quaternion::FromToRotation(Vector3::up, axis); }

    Vector3 axis = Vector3::right;
};

} // namespace host
