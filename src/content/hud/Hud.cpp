#include "content/hud/Hud.h"

#include "content/hud/CanvasSize.h"
#include "content/hud/Dashboard.h"
#include "content/hud/TouchLayout.h"

#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/hud/VehicleUIController.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "host/scene/Scene.h"
#include "host/ui/Elements.h"

namespace content {

using Trevant::UI::VehicleUIController;

namespace {

constexpr float margin = 16;
constexpr float besideTouchScale = 0.68f;
constexpr float clearScale = 0.7f; // in the corner, clear of the wheel's rim in a view from the cabin
constexpr float belowTopRow = 80;  // from the top, past the frame rate and the touch layout's row of switches

/// The corners belong to the thumbs when there are touch controls, so the dashboard moves between them. The middle of
/// the picture's foot belongs to the car in a view from its body (its bonnet, or its wheel and instruments), and to
/// the trailer while one is towed: there the dashboard keeps clear of it, smaller in the corner or, between the
/// thumbs, up in the top left.
void PlaceDashboard(host::RectTransform& dashboard, bool keepsClear) {
    const auto& settings = Trevant::Toolkit::Settings();
    float scale = keepsClear ? clearScale : 1;
    if (settings && settings->useMobileInputs) {
        scale = besideTouchScale;
        if (keepsClear)
            dashboard.Place(host::Anchor::topLeft, {margin, -belowTopRow}, dashboard.SizeDelta());
        else
            dashboard.Place(host::Anchor::bottom, {0, margin / 2}, dashboard.SizeDelta());
    } else {
        dashboard.Place(host::Anchor::bottomRight, {-margin, margin}, dashboard.SizeDelta());
    }
    dashboard.Transform().SetLocalScale(host::Vector3::one * scale);
}

/// Moves the dashboard of its object as the view and the trailer change.
class DashboardPlacement final : public host::Script {
    void OnLateFrame() override {
        const bool keepsClear = CarFillsTheFoot();
        if (std::exchange(keptClear, keepsClear) != keepsClear)
            PlaceDashboard(*GetComponent<host::RectTransform>(), keepsClear);
    }

    static bool CarFillsTheFoot() {
        const auto& rig = Trevant::Core::VehicleFollower::Instance();
        if (rig && rig->HasCameras() && rig->Stats().currentCamera.isPivotCamera)
            return true;
        const auto& manager = Trevant::Toolkit::Manager();
        const auto vehicle = manager ? manager->PlayerVehicle() : nullptr;
        const auto link = vehicle ? vehicle->TrailerLink() : nullptr;
        return link && link->ConnectedTrailer;
    }

    bool keptClear = false;
};

} // namespace

host::Ref<VehicleUIController> AddHud(host::SceneObject& gameController) {
    host::Ref<VehicleUIController> hud;
    host::Assemble([&] {
        const auto canvas = host::NewCanvas("HUD", canvasSize);
        const auto dashboard = NewDashboard(*canvas);
        PlaceDashboard(*dashboard->group, false);
        dashboard->group->Owner().AddComponent<DashboardPlacement>();

        hud = gameController.AddComponent<VehicleUIController>();
        hud->SetSpeedMeters({dashboard});
        hud->SetMobilePresets({NewTouchLayout(*canvas)});
    });
    return hud;
}

} // namespace content
