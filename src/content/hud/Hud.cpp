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
constexpr float belowTopRow = touchSwitches.Depth() + touchSwitches.inset; // from the top, past the row of switches

/// What the middle of the picture's foot shows.
enum class Foot {
    Road,
    Body,    // of the car, in a view from it: its bonnet, or its wheel and instruments
    Trailer, // towed behind it, in a chase view
};

/// The corners belong to the thumbs when there are touch controls, and the top left to the scene's buttons, so the
/// dashboard moves between the thumbs, and up below the row of switches while the car or its trailer fills that place.
/// In the corner it is smaller in a view from the cabin, where the wheel's rim comes near.
void PlaceDashboard(host::RectTransform& dashboard, Foot foot) {
    const auto& settings = Trevant::Toolkit::Settings();
    float scale = foot == Foot::Body ? clearScale : 1;
    if (settings && settings->useMobileInputs) {
        scale = besideTouchScale;
        if (foot == Foot::Road)
            dashboard.Place(host::Anchor::bottom, {0, margin / 2}, dashboard.SizeDelta());
        else
            dashboard.Place(host::Anchor::top, {0, -belowTopRow}, dashboard.SizeDelta());
    } else {
        dashboard.Place(host::Anchor::bottomRight, {-margin, margin}, dashboard.SizeDelta());
    }
    dashboard.Transform().SetLocalScale(host::Vector3::one * scale);
}

/// Moves the dashboard of its object as the view and the trailer change.
class DashboardPlacement final : public host::Script {
    void OnLateFrame() override {
        const Foot foot = SeenFoot();
        if (std::exchange(placedFor, foot) != foot)
            PlaceDashboard(*GetComponent<host::RectTransform>(), foot);
    }

    static Foot SeenFoot() {
        const auto& rig = Trevant::Core::VehicleFollower::Instance();
        if (rig && rig->HasCameras() && rig->Stats().currentCamera.isPivotCamera)
            return Foot::Body;
        const auto& manager = Trevant::Toolkit::Manager();
        const auto vehicle = manager ? manager->PlayerVehicle() : nullptr;
        const auto link = vehicle ? vehicle->TrailerLink() : nullptr;
        return link && link->ConnectedTrailer ? Foot::Trailer : Foot::Road;
    }

    Foot placedFor = Foot::Road;
};

} // namespace

host::Ref<VehicleUIController> AddHud(host::SceneObject& gameController) {
    host::Ref<VehicleUIController> hud;
    host::Assemble([&] {
        const auto canvas = host::NewCanvas("HUD", canvasSize);
        const auto dashboard = NewDashboard(*canvas);
        PlaceDashboard(*dashboard->group, Foot::Road);
        dashboard->group->Owner().AddComponent<DashboardPlacement>();

        hud = gameController.AddComponent<VehicleUIController>();
        hud->SetSpeedMeters({dashboard});
        hud->SetMobilePresets({NewTouchLayout(*canvas)});
    });
    return hud;
}

} // namespace content
