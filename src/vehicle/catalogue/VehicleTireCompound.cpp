/*
 * Describes a tire compound and works out how width and wetness scale the stiffness of its
 * friction curves. GetStiffness() takes the stiffness of a curve and multiplies it by a factor for
 * the ground and one for the width, the latter interpolated from widthFrictionModifiers. That
 * lookup relies on the ascending order that RefreshValidity() checks, but does not check it
 * itself.
 */
#include "vehicle/catalogue/VehicleTireCompound.h"

#include "vehicle/catalogue/UniqueName.h"
#include "vehicle/core/ToolkitSettings.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/system/Application.h"

#include <algorithm>

namespace Trevant::Base {

VehicleTireCompound::VehicleTireCompound(std::string_view name) {
    SetName(name);
}

std::shared_ptr<VehicleTireCompound> VehicleTireCompound::CopyOf(const VehicleTireCompound& source) {
    auto copy = std::make_shared<VehicleTireCompound>(source);
    copy->SetName(source.name);
    // The copied flag is dropped, so the duplicate is judged on its own values.
    copy->isValid = false;
    return copy;
}

// stiffnessComplexity keeps its default of Simple, so the two intervals have no effect until it is
// set to Complex.
WheelColliderFrictionCurve VehicleTireCompound::DefaultCurve(float extremumSlip, float asymptoteSlip) {
    return {.extremumSlip = extremumSlip,
            .extremumValue = 1,
            .asymptoteSlip = asymptoteSlip,
            .asymptoteValue = 0.75f,
            .stiffness = 1,
            .stiffnessInterval = {1, 0.9f},
            .stiffnessSpeedInterval = {18, 54}};
}

void VehicleTireCompound::SetName(std::string_view value) {
    name = UniqueName(value, "New Tire Compound", *this, &ToolkitSettings::TireCompounds);
}

bool VehicleTireCompound::IsValid() {
    // The fields are public and can change without a setter, so outside play mode even a true
    // result is judged again.
    if (!isValid || !host::Application::IsPlaying())
        RefreshValidity();
    return isValid;
}

void VehicleTireCompound::RefreshValidity() {
    // Equal widths pass the order check.
    isValid = widthFrictionModifiers.size() >= 2 &&
              std::ranges::is_sorted(widthFrictionModifiers, {}, &WidthFrictionModifier::width) &&
              wetFrictionMultiplier >= 0 && wetSlipMultiplier >= 0;
}

// With the default values, a width of 275 and a wetness of 0.5, the factors are about 0.947 and
// 0.9775, so a stiffness of 1 becomes about 0.926.
float VehicleTireCompound::GetStiffness(float frictionCurveStiffness, float width, float wetness) const {
    return Utility::Lerp(1.0f, wetFrictionMultiplier, wetness) * (WidthMultiplier(width) * frictionCurveStiffness);
}

float VehicleTireCompound::WidthMultiplier(float width) const {
    // A compound without modifiers therefore has a stiffness of 0.
    if (widthFrictionModifiers.empty())
        return 0;

    const auto widthOf = [](const WidthFrictionModifier& modifier) { return static_cast<float>(modifier.width); };
    const WidthFrictionModifier& first = widthFrictionModifiers.front();
    const WidthFrictionModifier& last = widthFrictionModifiers.back();
    // Widths outside the table take the nearest end's multiplier and are not extrapolated.
    if (width < widthOf(first))
        return first.frictionMultiplier;
    if (width > widthOf(last))
        return last.frictionMultiplier;

    for (std::size_t index = 1; index < widthFrictionModifiers.size(); ++index) {
        const WidthFrictionModifier& narrower = widthFrictionModifiers[index - 1];
        const WidthFrictionModifier& wider = widthFrictionModifiers[index];
        // A width of 275 lies halfway between 150 and 400, so the default multipliers 0.8625 and
        // 1.03125 give about 0.947.
        if (widthOf(narrower) <= width && width <= widthOf(wider))
            return Utility::LerpUnclamped(narrower.frictionMultiplier, wider.frictionMultiplier,
                                          Utility::InverseLerp(widthOf(narrower), widthOf(wider), width));
    }
    // Reached, for example, when the only modifier has exactly this width, as the loop then has no
    // pair to look at.
    return last.frictionMultiplier;
}

void VehicleTireCompound::Describe(host::Fields& fields) {
    fields("name", name);
    fields("frictionComplexity", frictionComplexity);
    fields("wheelColliderAccelerationFriction", wheelColliderAccelerationFriction);
    fields("wheelColliderBrakeFriction", wheelColliderBrakeFriction);
    fields("wheelColliderSidewaysFriction", wheelColliderSidewaysFriction);
    fields("widthFrictionModifiers", widthFrictionModifiers);
    fields("wetFrictionMultiplier", wetFrictionMultiplier);
    fields("wetSlipMultiplier", wetSlipMultiplier);
}

void VehicleTireCompound::WidthFrictionModifier::Describe(host::Fields& fields) {
    fields("width", width);
    fields("frictionMultiplier", frictionMultiplier);
}

} // namespace Trevant::Base
