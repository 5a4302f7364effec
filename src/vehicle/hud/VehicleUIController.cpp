/*
 * Holds the HUD's dashboards and touch layouts, updates them each frame, and keeps the shared
 * reference through which other code finds the HUD. OnCreate and OnEnable both lead to Restart
 * until it succeeds, and OnFrame does nothing before that. Disabling or destroying gives the
 * shared reference up, and enabling takes it back if no other HUD holds it.
 */
#include "vehicle/hud/VehicleUIController.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "inputs/InputsManager.h"

#include "host/assets/Fields.h"
#include "host/ui/Image.h"

namespace Trevant::UI {

namespace {

// With 3 entries an index of 7 becomes 2. The size is cast before subtracting, so an empty list
// gives an upper bound of -1, not a huge unsigned number.
template <class List>
int IndexWithin(const List& list, int index) {
    return Utility::Clamp(index, 0, static_cast<int>(list.size()) - 1);
}

} // namespace

host::Ref<VehicleUIController> VehicleUIController::GetOrCreateInstance() {
    if (HasInternalErrors())
        return {};

    const auto controller = GetOrCreateGameController();
    Shared().uiController = controller->GetComponent<VehicleUIController>();
    // Adds a component only if the game controller has none, so repeated calls do not pile up
    // HUDs.
    if (!Instance())
        Shared().uiController = controller->AddComponent<VehicleUIController>();
    return Instance();
}

MobileInputPreset* VehicleUIController::TouchLayoutInCharge() {
    const auto& hud = Instance();
    // The test for an empty list protects the subscript below. The result can still be null if the
    // slot is empty, and the HUD keeps ownership of it.
    if (!hud || hud->mobilePresets.empty() || !Settings()->useMobileInputs || !Manager() ||
        ::Utilities::Inputs::InputsManager::AnyInputPress(true))
        return nullptr;
    return hud->mobilePresets[hud->ActiveMobilePreset()].get();
}

void VehicleUIController::Restart() {
    // Cleared first, so that a restart that stops halfway leaves OnFrame idle and the next
    // OnEnable tries again. A second HUD also ends up so.
    SetAwaken(false);
    Initialize();
    if (HasInternalErrors() || !IsSetupDone() || (Instance() && Instance() != this))
        return;

    Shared().uiController = this;
    if (!Manager())
        VehicleManager::GetOrCreateInstance();
    SetAwaken(true);
}

void VehicleUIController::Initialize() {
    // The marker only eases towards its value, so it is emptied here to start from 0.
    for (const auto& meter : speedMeters)
        if (const NeedleModule* overRev = meter ? meter->RPMOverRevNeedle() : nullptr; overRev && overRev->Needle())
            overRev->Needle()->SetFillAmount(0);
}

host::Ref<Core::Vehicle> VehicleUIController::VehicleInstance() const {
    return Manager() ? Manager()->PlayerVehicle() : nullptr;
}

int VehicleUIController::ActiveSpeedMeter() const {
    // Clamped on reading too, since the setter's check holds only for the list as it was then.
    return IndexWithin(speedMeters, activeSpeedMeter);
}

void VehicleUIController::SetActiveSpeedMeter(int value) {
    if (!speedMeters.empty())
        activeSpeedMeter = IndexWithin(speedMeters, value);
}

int VehicleUIController::ActiveMobilePreset() const {
    return IndexWithin(mobilePresets, activeMobilePreset);
}

void VehicleUIController::SetActiveMobilePreset(int value) {
    if (!mobilePresets.empty())
        activeMobilePreset = IndexWithin(mobilePresets, value);
}

void VehicleUIController::OnCreate() {
    if (!Awaken())
        Restart();
}

void VehicleUIController::OnEnable() {
    if (!Awaken())
        Restart();
    else if (!Instance())
        Shared().uiController = this;
}

void VehicleUIController::OnFrame() {
    if (!Awaken() || !VehicleInstance() || !VehicleInstance()->Engine())
        return;
    // Inactive entries are updated as well, because each hides its own group. Slots may be empty.
    for (const auto& meter : speedMeters)
        if (meter)
            meter->Update();
    for (const auto& layout : mobilePresets)
        if (layout)
            layout->Update();
}

void VehicleUIController::OnDisable() {
    Resign();
}

void VehicleUIController::OnDestroy() {
    Resign();
}

void VehicleUIController::Resign() {
    // Only the holder may clear the reference; otherwise a spare HUD going away would unseat the
    // one in use.
    if (Instance() == this)
        Shared().uiController = {};
}

void VehicleUIController::Describe(host::Fields& fields) {
    fields("speedMeters", speedMeters);
    fields("mobilePresets", mobilePresets);
    fields("activeSpeedMeter", activeSpeedMeter);
    fields("activeMobilePreset", activeMobilePreset);
}

} // namespace Trevant::UI
