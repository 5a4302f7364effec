/*
 * Keeps the settings of a vehicle's driving aids, weight balance, downforce and drag within their
 * ranges. Setters that belong to a switchable aid drop the write while it is off, and some getters
 * combine the stored value with other switches or with the toolkit's settings. The weight height
 * may be unset, which a value that isn't at least 0 marks; binding or copying a module then asks
 * its vehicle to refresh it.
 */
#include "vehicle/physics/modules/StabilityModule.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/assets/Fields.h"

namespace Trevant::Core {

namespace {

// Least ESP speed threshold while donuts are allowed, applied both when reading and when writing.
constexpr float donutSpeed = 60; // km/h

} // namespace

void StabilityModule::BindTo(host::Ref<Vehicle> owner) {
    // Must come before the refresh, which does nothing for a module without a vehicle.
    vehicle = owner;
    TryRefreshWeightHeight(*this);
}

StabilityModule StabilityModule::CopyOf(StabilityModule& module) {
    // A default module supplies the values to reset to, so they follow the member initialisers
    // without being repeated here.
    const StabilityModule defaults;
    // Everything is copied, the vehicle reference included, and then six choices go back to their
    // defaults.
    StabilityModule copy = module;
    copy.useHandbrakeABS = defaults.useHandbrakeABS;
    copy.ESPAllowDonuts = defaults.ESPAllowDonuts;
    copy.TCSAllowBurnouts = defaults.TCSAllowBurnouts;
    copy.useArcadeSteerHelpers = defaults.useArcadeSteerHelpers;
    copy.useSteeringHelper = defaults.useSteeringHelper;
    copy.m_ESPSpeedThreshold = defaults.m_ESPSpeedThreshold;
    // The copy was taken before any refresh, so an unset height is missing from both modules and
    // each is refreshed in turn. This is why the source isn't const.
    TryRefreshWeightHeight(copy);
    TryRefreshWeightHeight(module);
    return copy;
}

StabilityModule StabilityModule::CopyOf(host::Ref<Vehicle> vehicle, StabilityModule& module) {
    // The source's vehicle gets the first chance to fill an unset height; the new vehicle is asked
    // only if it is still unset after that.
    StabilityModule copy = CopyOf(module);
    copy.BindTo(vehicle);
    return copy;
}

void StabilityModule::TryRefreshWeightHeight(StabilityModule& stability) {
    // The negated comparison catches NaN as well as negative values, which a plain test for less
    // than 0 would not.
    if (stability.vehicle && !(stability.weightHeight >= 0))
        stability.vehicle->RefreshWeightHeight(stability);
}

void StabilityModule::SetAntiSwayFront(float stiffness) {
    // The stiffness is kept while the bars are switched off, and is there again when they come
    // back.
    if (useAntiSwayBars)
        antiSwayFront = Utility::Max(stiffness, 0.0f);
}

void StabilityModule::SetAntiSwayRear(float stiffness) {
    if (useAntiSwayBars)
        antiSwayRear = Utility::Max(stiffness, 0.0f);
}

void StabilityModule::SetABSThreshold(float slip) {
    if (useABS)
        m_ABSThreshold = Utility::Clamp01(slip);
}

void StabilityModule::SetESPStrength(float strength) {
    if (useESP)
        m_ESPStrength = Utility::Clamp01(strength);
}

float StabilityModule::ESPSpeedThreshold() const {
    // No finite speed exceeds infinity, so a speed compared with this threshold stays below it
    // while ESP is off.
    if (!useESP)
        return host::infinity;
    // The stored threshold isn't changed: 40 reads as 60 while donuts are allowed and as 40 again
    // afterwards.
    return ESPAllowDonuts ? Utility::Max(m_ESPSpeedThreshold, donutSpeed) : m_ESPSpeedThreshold;
}

void StabilityModule::SetESPSpeedThreshold(float speed) {
    // Here the floor does go into the stored value: writing 30 with donuts allowed stores 60,
    // which remains when they are disallowed. Otherwise the least is 1.
    if (useESP)
        m_ESPSpeedThreshold = Utility::Max(speed, ESPAllowDonuts ? donutSpeed : 1.0f);
}

void StabilityModule::SetTCSThreshold(float slip) {
    if (useTCS)
        m_TCSThreshold = Utility::Clamp01(slip);
}

void StabilityModule::SetArcadeLinearSteerHelperIntensity(float intensity) {
    arcadeLinearSteerHelperIntensity = Utility::Clamp(intensity, 0.0f, 2.0f);
}

void StabilityModule::SetArcadeAngularSteerHelperIntensity(float intensity) {
    arcadeAngularSteerHelperIntensity = Utility::Clamp(intensity, 0.0f, 2.0f);
}

bool StabilityModule::UseCounterSteer() const {
    // The module's switch and the toolkit's must both be on. The error test has to come before
    // Settings() is dereferenced.
    return useCounterSteer && !Toolkit::HasInternalErrors() && Toolkit::Settings()->useCounterSteer;
}

bool StabilityModule::UseLaunchControl() const {
    // There is no switch for this in the module itself: it depends on traction control and on the
    // toolkit's setting.
    return useTCS && !Toolkit::HasInternalErrors() && Toolkit::Settings()->useLaunchControl;
}

void StabilityModule::SetHandlingRate(float rate) {
    handlingRate = Utility::Clamp01(rate);
}

void StabilityModule::SetWeightDistribution(float share) {
    weightDistribution = Utility::Clamp01(share);
}

void StabilityModule::SetWeightHeight(float share) {
    // A share written here is at least 0, so TryRefreshWeightHeight() takes it as set and leaves
    // it alone.
    weightHeight = Utility::Clamp01(share);
}

void StabilityModule::SetFrontDownforce(float force) {
    // Stored as given, without a lower limit, unlike the drag figures below.
    if (useDownforce)
        frontDownforce = force;
}

void StabilityModule::SetRearDownforce(float force) {
    if (useDownforce)
        rearDownforce = force;
}

void StabilityModule::SetDrag(float value) {
    drag = Utility::Max(value, 0.0f);
}

void StabilityModule::SetAngularDrag(float rate) {
    angularDrag = Utility::Max(rate, 0.0f);
}

void StabilityModule::SetDragScale(float scale) {
    // A scale of 0 is allowed, and values above 2 are cut to 2.
    dragScale = Utility::Clamp(scale, 0.0f, 2.0f);
}

void StabilityModule::Describe(host::Fields& fields) {
    fields("useAntiSwayBars", useAntiSwayBars);
    fields("useABS", useABS);
    fields("useHandbrakeABS", useHandbrakeABS);
    fields("useESP", useESP);
    fields("ESPAllowDonuts", ESPAllowDonuts);
    fields("useTCS", useTCS);
    fields("TCSAllowBurnouts", TCSAllowBurnouts);
    // The extra name is also the key of the next field, so both names have to stay as they are.
    fields("useArcadeSteerHelpers", useArcadeSteerHelpers, {"useSteeringHelper"});
    fields("useSteeringHelper", useSteeringHelper);
    fields("useDownforce", useDownforce);
    fields("antiSwayFront", antiSwayFront);
    fields("antiSwayRear", antiSwayRear);
    fields("m_ABSThreshold", m_ABSThreshold);
    fields("m_ESPStrength", m_ESPStrength);
    fields("m_ESPSpeedThreshold", m_ESPSpeedThreshold);
    fields("m_TCSThreshold", m_TCSThreshold);
    fields("arcadeLinearSteerHelperIntensity", arcadeLinearSteerHelperIntensity, {"steeringHelperLinearStrength"});
    fields("arcadeAngularSteerHelperIntensity", arcadeAngularSteerHelperIntensity, {"steeringHelperAngularStrength"});
    fields("useCounterSteer", useCounterSteer);
    fields("handlingRate", handlingRate);
    fields("weightDistribution", weightDistribution);
    fields("weightHeight", weightHeight);
    fields("frontDownforce", frontDownforce);
    fields("rearDownforce", rearDownforce);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    // The second name differs only in its spelling, as do those of the three coefficients that
    // follow.
    fields("dragCoefficient", dragCoefficient, {"dragCoeficient"});
    fields("verticalDragCoefficient", verticalDragCoefficient, {"verticalDragCoeficient"});
    fields("frontLateralDragCoefficient", frontLateralDragCoefficient, {"frontLateralDragCoeficient"});
    fields("rearLateralDragCoefficient", rearLateralDragCoefficient, {"rearLateralDragCoeficient"});
    fields("frontalArea", frontalArea);
    fields("dragScale", dragScale);
    fields("vehicle", vehicle);
}

} // namespace Trevant::Core
