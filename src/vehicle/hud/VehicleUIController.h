#pragma once

#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/hud/MobileInputPreset.h"
#include "vehicle/hud/SpeedMeter.h"

#include <memory>
#include <vector>

namespace Trevant::UI {

/// The scene's head-up display. Each frame it shows one of its dashboards and one of its touch layouts, for the
/// registry's player vehicle, to which it writes nothing. Lives on the game-controller object; a second one stays
/// inert.
class VehicleUIController final : public ToolkitBehaviour {
public:
    using SpeedMeter = UI::SpeedMeter;
    using MobileInputPreset = UI::MobileInputPreset;
    using SpeedMeterList = std::vector<std::shared_ptr<SpeedMeter>>;
    using MobilePresetList = std::vector<std::shared_ptr<MobileInputPreset>>;

    static constexpr int executionOrder = 200;

    static const host::Ref<VehicleUIController>& Instance() { return UIController(); }
    /// None while there are internal errors.
    static host::Ref<VehicleUIController> GetOrCreateInstance();
    /// The layout that the readers of the player's controls heed. Null when there is none, when touch input is off,
    /// and while a key or a gamepad's button is held.
    static MobileInputPreset* TouchLayoutInCharge();

    void Restart();
    void Initialize();

    host::Ref<Core::Vehicle> VehicleInstance() const;

    const SpeedMeterList& SpeedMeters() const { return speedMeters; }
    void SetSpeedMeters(SpeedMeterList value) { speedMeters = std::move(value); }
    const MobilePresetList& MobilePresets() const { return mobilePresets; }
    void SetMobilePresets(MobilePresetList value) { mobilePresets = std::move(value); }

    // Each is kept within its list. While that is empty, it reads 0 and ignores writes.
    int ActiveSpeedMeter() const;
    void SetActiveSpeedMeter(int value);
    int ActiveMobilePreset() const;
    void SetActiveMobilePreset(int value);

    void Describe(host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Resign();

    SpeedMeterList speedMeters;
    MobilePresetList mobilePresets;
    int activeSpeedMeter = 0;
    int activeMobilePreset = 0;
};

} // namespace Trevant::UI
