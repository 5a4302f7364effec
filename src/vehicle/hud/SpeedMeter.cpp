/*
 * Draws the player's vehicle on one dashboard. Update first settles whether the dashboard is
 * shown, then either puts the gauges at rest or passes the vehicle to the needles, read-outs and
 * lamps in turn. The drawing methods dereference the modules without a test, which holds only
 * because Update has made sure of the group, without which the getters return null. The Accept
 * overloads guard what the setters may store.
 */
#include "vehicle/hud/SpeedMeter.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/hud/ShownGroup.h"
#include "vehicle/hud/VehicleUIController.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"

#include "host/assets/Fields.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"

namespace Trevant::UI {

namespace {

// With a frame of 0.02 s the share is 0.06, so the marker covers 6% of the remaining way and eases
// in.
constexpr float overRevRate = 3; // 1/s at which the marker of the over-rev zone follows

} // namespace

void SpeedMeter::Update() {
    const auto& hud = UIController();
    // The group must be tested before ShowIfActive, which dereferences it. That call also does the
    // hiding, so it has to run for inactive dashboards too.
    if (HasInternalErrors() || !hud || !group ||
        !ShowIfActive(*this, index, hud->SpeedMeters(), hud->ActiveSpeedMeter()))
        return;

    const auto vehicle = hud->VehicleInstance();
    if (!vehicle || !vehicle->Engine())
        return DrawAtRest();
    DrawNeedles(*vehicle);
    DrawTexts(*vehicle);
    DrawLamps(*vehicle);
}

void SpeedMeter::DrawAtRest() {
    for (const NeedleModule* needle : {RPMNeedle(), NOSNeedle(), SpeedNeedle(), BoostNeedle()})
        needle->Show(0);
    RPMOverRevNeedle()->Approach(0, host::Time::DeltaTime() * overRevRate);
    if (const auto label = GearText()->Text())
        label->SetText("N");
}

void SpeedMeter::DrawNeedles(Core::Vehicle& vehicle) {
    const Core::StatsAccess& stats = vehicle.Stats();
    const Base::VehicleEngine& engine = *vehicle.Engine();
    const Core::BehaviourModule& behaviour = *vehicle.Behaviour();
    // The share of the gauge above the redline: 6000 of 8000 RPM leaves 0.25. With the engine off
    // the zone shrinks to 0.
    const float overRevZone = stats.isEngineRunning ? 1 - engine.RedlineRPM() / engine.MaximumRPM() : 0;

    RPMNeedle()->Show(stats.engineRPM / engine.MaximumRPM());
    RPMOverRevNeedle()->Approach(overRevZone, host::Time::DeltaTime() * overRevRate);
    // What is left, as a share of all bottles when full: 5 in two bottles of 10 gives 0.25.
    // Without bottles the float division yields no finite number, which Show counts as 0.
    NOSNeedle()->Show(stats.NOS / static_cast<float>(behaviour.NOSBottlesCount()) / behaviour.NOSCapacity());
    SpeedNeedle()->Show(stats.currentSpeed / vehicle.TopSpeed());
    BoostNeedle()->Show(stats.engineBoost);
}

void SpeedMeter::DrawTexts(const Core::Vehicle& vehicle) {
    const Utility::UnitType units = Settings()->valuesUnit;
    RPMText()->Show(vehicle.Stats().engineRPM, "RPM");
    // Factor and unit name come from the same setting, so the number always matches its unit.
    SpeedText()->Show(vehicle.Stats().currentSpeed * Utility::UnitMultiplier(Utility::Units::Speed, units),
                      Utility::Unit(Utility::Units::Speed, units));
    // A gear can be a letter, so it goes straight to the label instead of through Show, which
    // writes numbers.
    if (const auto label = GearText()->Text())
        label->SetText(vehicle.CurrentGearToString());
}

void SpeedMeter::DrawLamps(Core::Vehicle& vehicle) {
    const Core::StatsAccess& stats = vehicle.Stats();
    const Core::StabilityModule& aids = *vehicle.Stability();
    // The second argument tells whether the aid is switched on, which is what the disabled colour
    // is for. The lamps further down leave it out and count as enabled.
    ABSSprite()->Show(stats.isABSActive, aids.useABS);
    ESPSprite()->Show(stats.isESPActive, aids.useESP);
    TCSSprite()->Show(stats.isTCSActive || stats.isLaunchControlActive, aids.useTCS);
    HandbrakeSprite()->Show(vehicle.Inputs().Handbrake > 0);
    LeftSideSignalLightSprite()->Show(stats.isSignalLeftLightsOn);
    RightSideSignalLightSprite()->Show(stats.isSignalRightLightsOn);
}

void SpeedMeter::Accept(NeedleModule& stored, const NeedleModule& offered) const {
    // An offer that is refused leaves the stored module as it was, without notice. A needle with
    // no image still passes.
    if (offered.IsValid() && FitsGroup(offered.Needle(), group))
        stored = offered;
}

void SpeedMeter::Accept(SpriteModule& stored, const SpriteModule& offered) const {
    // A lamp has either an image or a label; the other reads as none, which FitsGroup lets
    // through.
    if (offered.IsValid() && FitsGroup(offered.Image(), group) && FitsGroup(offered.Text(), group))
        stored = offered;
}

void SpeedMeter::Accept(TextModule& stored, const TextModule& offered) const {
    // Stricter than the others: a read-out without a label is refused, so a blank one cannot
    // replace what is stored.
    if (offered.Text() && FitsGroup(offered.Text(), group))
        stored = offered;
}

void SpeedMeter::Describe(host::Fields& fields) {
    // Passing the members directly keeps the getters from filling in blank modules here.
    fields("group", group);
    fields("m_RPMNeedle", m_RPMNeedle);
    fields("m_RPMOverRevNeedle", m_RPMOverRevNeedle);
    fields("m_NOSNeedle", m_NOSNeedle);
    fields("speedNeedle", speedNeedle);
    fields("boostNeedle", boostNeedle);
    fields("m_ABSSprite", m_ABSSprite);
    fields("m_ESPSprite", m_ESPSprite);
    fields("m_TCSSprite", m_TCSSprite);
    fields("handbrakeSprite", handbrakeSprite);
    fields("leftIndicatorSprite", leftIndicatorSprite);
    fields("rightIndicatorSprite", rightIndicatorSprite);
    fields("speedText", speedText);
    fields("m_RPMText", m_RPMText);
    fields("gearText", gearText);
}

} // namespace Trevant::UI
