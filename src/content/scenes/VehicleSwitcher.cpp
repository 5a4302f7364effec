#include "content/scenes/VehicleSwitcher.h"

#include "content/hud/CanvasSize.h"

#include "game/TrevantDemo.h"

#include "host/system/Application.h"
#include "host/ui/Elements.h"

namespace content {

namespace {

host::Ref<host::Label> AddKeyList() {
    const auto canvas = host::NewCanvas("KeyHelp", canvasSize);
    const auto label = host::NewLabel("Keys", *canvas, {host::Anchor::topLeft, {22, -20}, host::Vector2{360, 300}}, "",
                                      17, host::Anchor::topLeft);
    label->SetBackdropColor(host::Color::black.WithAlpha(0.55f));
    return label;
}

} // namespace

void AddVehicleSwitcher() {
    const auto demo = host::SceneObject::Create("VehicleSwitcher")->AddComponent<Trevant::Demo::TrevantDemo>();
    // A phone has no keys to list, and its touch controls take the corners.
    if (!host::Application::IsMobile())
        demo->tutorialText = AddKeyList();
}

} // namespace content
