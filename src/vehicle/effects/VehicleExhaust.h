#pragma once

#include "vehicle/core/ToolkitComponent.h"

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace Trevant::Core {
class Vehicle;
}

namespace Trevant::Base {

/// One exhaust outlet, where a vehicle's smoke and flames come out. Lives in its vehicle's list. Unrotated, it blows
/// backwards.
class VehicleExhaust : public ToolkitComponent {
public:
    VehicleExhaust() = default;
    explicit VehicleExhaust(host::Ref<Core::Vehicle> vehicle) : vehicle(vehicle) {}

    /// A duplicate without the editor's state.
    static VehicleExhaust CopyOf(const VehicleExhaust& source);

    host::Vector2 LocalScale() const { return localScale; }
    void SetLocalScale(const host::Vector2& value);

    void Describe(host::Fields& fields);

    host::Vector3 localPosition{0, 0.25f, -2}; // in the chassis' space, m
    host::Vector3 localEulerAngles;            // in the chassis' space, degrees
    bool editorFoldout = false;

private:
    host::Ref<Core::Vehicle> vehicle;
    host::Vector2 localScale{1, 1}; // factors of the width and the height of its effects
};

} // namespace Trevant::Base
