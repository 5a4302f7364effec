#pragma once

#include "vehicle/core/ToolkitComponent.h"
#include "vehicle/hud/MeterModules.h"

namespace Trevant::Core {
class Vehicle;
}

namespace Trevant::UI {

/// One dashboard: a group of the interface with needles, read-outs and lamps, any of which may be left unset. The HUD
/// owns its dashboards, and shows one at a time.
class SpeedMeter final : public ToolkitComponent {
public:
    using Type = NeedleType;
    using NeedleModule = UI::NeedleModule;
    using SpriteModule = UI::SpriteModule;
    using TextModule = UI::TextModule;

    /// Shows the player's vehicle if this is the HUD's active dashboard, and hides the group if not.
    void Update();

    // The modules are null without a group. One that has no group of its own is first replaced by a blank one.
    // A module that is offered is taken only if what it draws on lies under the dashboard's group.
    NeedleModule* RPMNeedle() { return Bound(m_RPMNeedle); }
    void SetRPMNeedle(const NeedleModule& value) { Accept(m_RPMNeedle, value); }
    NeedleModule* RPMOverRevNeedle() { return Bound(m_RPMOverRevNeedle); }
    void SetRPMOverRevNeedle(const NeedleModule& value) { Accept(m_RPMOverRevNeedle, value); }
    NeedleModule* NOSNeedle() { return Bound(m_NOSNeedle); }
    void SetNOSNeedle(const NeedleModule& value) { Accept(m_NOSNeedle, value); }
    NeedleModule* SpeedNeedle() { return Bound(speedNeedle); }
    void SetSpeedNeedle(const NeedleModule& value) { Accept(speedNeedle, value); }
    NeedleModule* BoostNeedle() { return Bound(boostNeedle); }
    void SetBoostNeedle(const NeedleModule& value) { Accept(boostNeedle, value); }

    SpriteModule* ABSSprite() { return Bound(m_ABSSprite); }
    void SetABSSprite(const SpriteModule& value) { Accept(m_ABSSprite, value); }
    SpriteModule* ESPSprite() { return Bound(m_ESPSprite); }
    void SetESPSprite(const SpriteModule& value) { Accept(m_ESPSprite, value); }
    SpriteModule* TCSSprite() { return Bound(m_TCSSprite); }
    void SetTCSSprite(const SpriteModule& value) { Accept(m_TCSSprite, value); }
    SpriteModule* HandbrakeSprite() { return Bound(handbrakeSprite); }
    void SetHandbrakeSprite(const SpriteModule& value) { Accept(handbrakeSprite, value); }
    SpriteModule* LeftSideSignalLightSprite() { return Bound(leftIndicatorSprite); }
    void SetLeftSideSignalLightSprite(const SpriteModule& value) { Accept(leftIndicatorSprite, value); }
    SpriteModule* RightSideSignalLightSprite() { return Bound(rightIndicatorSprite); }
    void SetRightSideSignalLightSprite(const SpriteModule& value) { Accept(rightIndicatorSprite, value); }

    TextModule* SpeedText() { return Bound(speedText, "000"); }
    void SetSpeedText(const TextModule& value) { Accept(speedText, value); }
    TextModule* RPMText() { return Bound(m_RPMText, "0000"); }
    void SetRPMText(const TextModule& value) { Accept(m_RPMText, value); }
    TextModule* GearText() { return Bound(gearText); }
    void SetGearText(const TextModule& value) { Accept(gearText, value); }

    void Describe(host::Fields& fields);

    host::Ref<host::RectTransform> group;

private:
    template <class Module, class... Defaults>
    Module* Bound(Module& module, Defaults... defaults) {
        if (group && !module.IsValid())
            module = Module(group, defaults...);
        return group ? &module : nullptr;
    }

    void Accept(NeedleModule& stored, const NeedleModule& offered) const;
    void Accept(SpriteModule& stored, const SpriteModule& offered) const;
    void Accept(TextModule& stored, const TextModule& offered) const;

    void DrawAtRest();
    void DrawNeedles(Core::Vehicle& vehicle);
    void DrawTexts(const Core::Vehicle& vehicle);
    void DrawLamps(Core::Vehicle& vehicle);

    NeedleModule m_RPMNeedle;
    NeedleModule m_RPMOverRevNeedle;
    NeedleModule m_NOSNeedle;
    NeedleModule speedNeedle;
    NeedleModule boostNeedle;
    SpriteModule m_ABSSprite;
    SpriteModule m_ESPSprite;
    SpriteModule m_TCSSprite;
    SpriteModule handbrakeSprite;
    SpriteModule leftIndicatorSprite;
    SpriteModule rightIndicatorSprite;
    TextModule speedText;
    TextModule m_RPMText;
    TextModule gearText;
    int index = -1; // in the HUD's list, once found
};

} // namespace Trevant::UI
