// Reading and writing single gears.

#include "vehicle/physics/modules/TransmissionModule.h"

#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"

#include "utilities/Utility.h"

#include "host/system/Application.h"

namespace Trevant::Core {

namespace {

// These also stand in for the missing neighbours of the first and last gears when a ratio is
// clamped.
constexpr float highestRatio = 20;
constexpr float lowestRatio = 0.1f;

constexpr const char* cannotGetTarget =
    "We couldn't get the requested vehicle speed target, it seems like the gear index is out of range!";
constexpr const char* cannotSetTarget =
    "We couldn't set the requested vehicle speed target, it seems like the gear index is out of range!";
constexpr const char* cannotGetRatio =
    "We couldn't get the requested vehicle gear ratio, it seems like the gear index is out of range!";
constexpr const char* cannotSetRatio =
    "We couldn't set the requested vehicle gear ratio, it seems like the gear index is out of range!";
constexpr const char* cannotGetShiftSpeed =
    "We couldn't get the requested vehicle gear shift speed, it seems like the gear index is out of range!";
constexpr const char* cannotSetShiftSpeed =
    "We couldn't set the requested vehicle gear shift speed, it seems like the gear index is out of range!";

/// The entry of a neighbouring gear, or the limit that stands in for it at either end of the table.
float Neighbour(const std::vector<float>& table, int gearIndex, float limit) {
    // Callers pass the index before or after a gear, so -1 and the table's size are expected here
    // and yield the limit.
    return gearIndex >= 0 && gearIndex < std::ssize(table) ? table[gearIndex] : limit;
}

} // namespace

bool TransmissionModule::HasGear(int gearIndex, std::size_t tableSize, const char* refusal) const {
    // The table is checked as well as the gear count because the two can differ when a rebuild was
    // not possible. The test for a negative index must precede the cast, which would turn it into
    // a huge number.
    if (gearIndex >= 0 && gearIndex < gearsCount && static_cast<std::size_t>(gearIndex) < tableSize)
        return true;
    ToolkitDebug::Error(refusal, vehicle);
    return false;
}

void TransmissionModule::RefreshUnlessFits(const std::vector<float>& table) {
    // RefreshGears may leave the tables as they are, so callers still check the index with HasGear
    // afterwards.
    if (!Fits(table))
        RefreshGears();
}

float TransmissionModule::GetSpeedTarget(int direction, int gearIndex) {
    RefreshUnlessFits(speedTargets);
    // Reverse is subject to this check too, although its target is not in the table, so pass a
    // valid index such as 0.
    if (!HasGear(gearIndex, speedTargets.size(), cannotGetTarget))
        return 0;
    return direction < 0 ? reverseSpeedTarget : speedTargets[gearIndex];
}

float TransmissionModule::GetMinSpeedTarget(int direction, int gearIndex) {
    RefreshUnlessFits(minSpeedTargets);
    if (!HasGear(gearIndex, minSpeedTargets.size(), cannotGetTarget))
        return 0;
    return direction < 0 ? reverseMinSpeedTarget : minSpeedTargets[gearIndex];
}

void TransmissionModule::SetSpeedTarget(int direction, int gearIndex, float speed) {
    // A second gearbox in use also makes AutoGearRatios false, so targets cannot be set then
    // either.
    if (!AutoGearRatios())
        return;
    RefreshUnlessFits(speedTargets);
    if (!HasGear(gearIndex, speedTargets.size(), cannotSetTarget))
        return;

    // Forward targets rise with the gear. With targets of 60, 100 and 150, asking 170 for the
    // middle gear gives 150. Reverse has no neighbours and is bounded by 1 and the vehicle's top
    // speed.
    if (direction < 0)
        reverseSpeedTarget = Utility::Clamp(speed, 1.0f, vehicle->TopSpeed());
    else
        speedTargets[gearIndex] =
            Utility::Clamp(speed, Neighbour(speedTargets, gearIndex - 1, 1),
                           Neighbour(speedTargets, gearIndex + 1, vehicle->Behaviour()->TopSpeed()));
    RefreshGears();
}

float TransmissionModule::GetGearRatio(int direction, int gearIndex, bool applyFinalRatio, bool secondGearbox) {
    RefreshUnlessFits(gearRatios);
    if (UseDoubleGearbox())
        RefreshUnlessFits(gearRatios2);

    // Asking for the second gearbox when none is in use quietly gives the first one's ratio.
    const bool second = secondGearbox && UseDoubleGearbox();
    const std::vector<float>& ratios = second ? gearRatios2 : gearRatios;
    if (!HasGear(gearIndex, ratios.size(), cannotGetRatio))
        return 0;

    const float ratio = direction >= 0 ? ratios[gearIndex] : second ? reverseGearRatio2 : reverseGearRatio;
    // A ratio of 2 with a final ratio of 4 gives 8.
    return applyFinalRatio ? ratio * finalGearRatio : ratio;
}

void TransmissionModule::SetGearRatio(int direction, int gearIndex, float ratio, bool secondGearbox) {
    if (AutoGearRatios())
        return;
    const bool second = secondGearbox && UseDoubleGearbox();
    // This refers to the member vector and not to an element, so it stays valid when the rebuilds
    // below resize the table.
    std::vector<float>& ratios = second ? gearRatios2 : gearRatios;
    // Any table that is built afterwards would regenerate the ratio just given.
    RefreshUnlessFits(speedTargets);
    RefreshUnlessFits(gearRatios);
    if (UseDoubleGearbox())
        RefreshUnlessFits(gearRatios2);
    if (!HasGear(gearIndex, ratios.size(), cannotSetRatio))
        return;

    // Ratios fall as gears rise, so the next gear gives the lower bound and the previous one the
    // upper, the reverse of speed targets. With 3, 2 and 1.5, asking 4 for the middle gear gives
    // 3. Reverse may go no lower than the top gear's ratio, and HasGear has already ruled out an
    // empty table.
    if (direction < 0)
        (second ? reverseGearRatio2 : reverseGearRatio) = Utility::Clamp(ratio, ratios.back(), highestRatio);
    else
        ratios[gearIndex] = Utility::Clamp(ratio, Neighbour(ratios, gearIndex + 1, lowestRatio),
                                           Neighbour(ratios, gearIndex - 1, highestRatio));
    RefreshGears();
}

void TransmissionModule::SizeOverrideTables() {
    RefreshUnlessFits(speedTargets);
    // Only an empty table is seeded from the targets, so speeds already given are kept.
    if (gearShiftUpOverrideSpeeds.empty())
        gearShiftUpOverrideSpeeds = speedTargets;
    // Added entries are 0, which GetGearShiftOverrideSpeed takes as not yet given. A negative
    // count must not reach resize, where it would become an enormous size.
    gearShiftUpOverrideSpeeds.resize(host::Max(gearsCount, 0));
    overrideGearShiftUpSpeeds.resize(host::Max(gearsCount, 0));
}

bool TransmissionModule::GetGearShiftOverrideSpeed(int gearIndex, float& speed) {
    // Set first, so that the caller has a defined value when the gear is refused.
    speed = 0;
    if (!vehicle || !vehicle->Awaken() || !host::Application::IsPlaying())
        SizeOverrideTables();
    // The tables are not resized while an awake vehicle is playing, so their lengths may differ.
    // The shortest one bounds all three reads below.
    const std::size_t known =
        std::min({speedTargets.size(), gearShiftUpOverrideSpeeds.size(), overrideGearShiftUpSpeeds.size()});
    if (!HasGear(gearIndex, known, cannotGetShiftSpeed))
        return false;

    // The target is stored, not just returned, so later changes to the targets no longer alter
    // this speed.
    if (gearShiftUpOverrideSpeeds[gearIndex] == 0)
        gearShiftUpOverrideSpeeds[gearIndex] = speedTargets[gearIndex];
    speed = gearShiftUpOverrideSpeeds[gearIndex];
    return overrideGearShiftUpSpeeds[gearIndex];
}

void TransmissionModule::SetGearShiftOverrideSpeed(int gearIndex, bool state, float speed) {
    SizeOverrideTables();
    if (!HasGear(gearIndex, speedTargets.size(), cannotSetShiftSpeed))
        return;

    // With targets of 60, 100 and 150, the middle gear may shift between 60 and 100. The first
    // gear starts from its speed at idle, and the top gear has no upper limit.
    const float lowest = gearIndex > 0 ? speedTargets[gearIndex - 1] : GetMinSpeedTarget(1, 0);
    const float highest = gearIndex < gearsCount - 1 ? speedTargets[gearIndex] : host::infinity;
    gearShiftUpOverrideSpeeds[gearIndex] = Utility::Clamp(speed, lowest, highest);
    SetGearShiftOverrideSpeed(gearIndex, state);
}

void TransmissionModule::SetGearShiftOverrideSpeed(int gearIndex, bool state) {
    // Existing flags are kept and added gears start switched off. The speeds are left alone, so an
    // override can be toggled without losing its value.
    overrideGearShiftUpSpeeds.resize(host::Max(gearsCount, 0));
    if (!HasGear(gearIndex, overrideGearShiftUpSpeeds.size(), cannotSetShiftSpeed))
        return;
    overrideGearShiftUpSpeeds[gearIndex] = state;
    vehicle->topSpeed = 0;
}

float TransmissionModule::GetShiftUpSpeed(int direction, int gearIndex) {
    // Needs no initial value, as the call below writes it on every path.
    float speed;
    return GetGearShiftOverrideSpeed(gearIndex, speed) ? speed : GetSpeedTarget(direction, gearIndex);
}

} // namespace Trevant::Core
