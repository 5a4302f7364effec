#pragma once

#include "vehicle/catalogue/WheelColliderFrictionCurve.h"
#include "vehicle/core/ToolkitComponent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Trevant::Base {

/// One entry of the settings' tire compound catalogue: how a tire grips under power, under braking and sideways, and
/// how its width and a wet ground scale that grip. Shared by every wheel that names it.
class VehicleTireCompound final : public ToolkitComponent {
public:
    using FrictionComplexity = Base::FrictionComplexity;
    using WheelColliderFrictionCurve = Base::WheelColliderFrictionCurve;

    struct WidthFrictionModifier {
        int width = 0; // mm
        float frictionMultiplier = 0;

        void Describe(host::Fields& fields);
    };

    /// An unnamed compound, to be loaded into. Does not touch the catalogue.
    VehicleTireCompound() = default;
    explicit VehicleTireCompound(std::string_view name);

    /// A duplicate under the next free numbered name.
    static std::shared_ptr<VehicleTireCompound> CopyOf(const VehicleTireCompound& source);

    const std::string& Name() const { return name; }
    void SetName(std::string_view value);

    bool IsValid();
    void RefreshValidity();

    /// Scales a curve's stiffness for a tire `width` millimetres wide, on a ground with a wetness from 0 to 1.
    float GetStiffness(float frictionCurveStiffness, float width, float wetness) const;

    void Describe(host::Fields& fields);

    FrictionComplexity frictionComplexity = FrictionComplexity::Simple; // Simple: the brake curve goes unused
    WheelColliderFrictionCurve wheelColliderAccelerationFriction = DefaultCurve(0.2f, 0.8f);
    WheelColliderFrictionCurve wheelColliderBrakeFriction = DefaultCurve(0.2f, 0.8f);
    WheelColliderFrictionCurve wheelColliderSidewaysFriction = DefaultCurve(0.25f, 0.5f);
    /// At least two, in ascending order of width.
    std::vector<WidthFrictionModifier> widthFrictionModifiers{{150, 0.8625f}, {400, 1.03125f}, {650, 1.3476f}};
    float wetFrictionMultiplier = 0.955f; // grip factor on a fully wet ground
    float wetSlipMultiplier = 1.15f;      // stored only

private:
    static WheelColliderFrictionCurve DefaultCurve(float extremumSlip, float asymptoteSlip);

    float WidthMultiplier(float width) const;

    std::string name;
    bool isValid = false; // only true is trusted, and only while playing
};

} // namespace Trevant::Base
