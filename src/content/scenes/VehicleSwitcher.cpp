#include "content/scenes/VehicleSwitcher.h"

#include "content/hud/CanvasSize.h"

#include "game/TrevantDemo.h"

#include "host/ui/Elements.h"

namespace content {

void AddVehicleSwitcher() {
    const auto canvas = host::NewCanvas("KeyHelp", canvasSize);
    const auto label = host::NewLabel("Keys", *canvas, {host::Anchor::topLeft, {16, -14}, host::Vector2{320, 240}}, "",
                                      14, host::Anchor::topLeft);
    label->SetShadowColor(host::Color::black.WithAlpha(0.8f));
    host::SceneObject::Create("VehicleSwitcher")->AddComponent<Trevant::Demo::TrevantDemo>()->tutorialText = label;
}

} // namespace content
