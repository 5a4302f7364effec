#include "content/hud/Hud.h"

#include "content/hud/CanvasSize.h"
#include "content/hud/Dashboard.h"
#include "content/hud/TouchLayout.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/hud/VehicleUIController.h"

#include "host/scene/Scene.h"
#include "host/ui/Elements.h"

namespace content {

using Trevant::UI::VehicleUIController;

namespace {

constexpr float margin = 16;
constexpr float besideTouchScale = 0.68f;

/// The corners belong to the thumbs when there are touch controls, so the dashboard moves between them.
void PlaceDashboard(host::RectTransform& dashboard) {
    const auto& settings = Trevant::Toolkit::Settings();
    if (settings && settings->useMobileInputs) {
        dashboard.Place(host::Anchor::bottom, {0, margin / 2}, dashboard.SizeDelta());
        dashboard.Transform().SetLocalScale(host::Vector3::one * besideTouchScale);
    } else {
        dashboard.Place(host::Anchor::bottomRight, {-margin, margin}, dashboard.SizeDelta());
    }
}

} // namespace

host::Ref<VehicleUIController> AddHud(host::SceneObject& gameController) {
    host::Ref<VehicleUIController> hud;
    host::Assemble([&] {
        const auto canvas = host::NewCanvas("HUD", canvasSize);
        const auto dashboard = NewDashboard(*canvas);
        PlaceDashboard(*dashboard->group);

        hud = gameController.AddComponent<VehicleUIController>();
        hud->SetSpeedMeters({dashboard});
        hud->SetMobilePresets({NewTouchLayout(*canvas)});
    });
    return hud;
}

} // namespace content
