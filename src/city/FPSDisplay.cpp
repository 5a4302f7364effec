#include "city/FPSDisplay.h"

#include "host/assets/Fields.h"
#include "host/graphics/Screen.h"

#include <fmt/format.h>

namespace Carvik {

using host::Color;
using host::Overlay;

namespace {

Color ColorOf(float fps) {
    constexpr float smooth = 30.0f;
    constexpr float crawling = 10.0f;
    return fps >= smooth ? Color::green : fps > crawling ? Color::red : Color::yellow;
}

} // namespace

void FPSDisplay::OnFrame() {
    accum += 1.0f / host::Time::DeltaTime();
    ++frames;
}

host::Routine FPSDisplay::FPS() {
    while (true) {
        fps = accum / static_cast<float>(frames);
        // Before a frame is counted the rate is 0 / 0, and a player would read "NaN" as a fault: show nothing.
        sFPS = std::isnan(fps) ? "" : fmt::format("{:.{}f}", fps, host::Clamp(nbDecimal, 0, 10));
        color = ColorOf(fps);
        accum = 0.0f;
        frames = 0;
        co_await host::Seconds{frequency};
    }
}

void FPSDisplay::OnOverlay() {
    if (!style)
        style = {.color = Color::white, .alignment = host::Anchor::center, .fontSize = 25.0f};

    // The tint would otherwise colour whatever the next script draws.
    const Color tint = Overlay::Tint();
    Overlay::SetTint(updateColor ? color : Color::white);
    startRect = Overlay::Window(
        0, startRect, [this](int id) { DoMyWindow(id); }, "");
    Overlay::SetTint(tint);
}

void FPSDisplay::DoMyWindow(int /*windowID*/) {
    Overlay::Label({0.0f, 0.0f, startRect.width, startRect.height}, sFPS, *style);
    if (allowDrag)
        Overlay::DragWindow(host::Rect::FromMinMax({}, host::Screen::Size()));
}

void FPSDisplay::Describe(host::Fields& fields) {
    fields("startRect", startRect);
    fields("updateColor", updateColor);
    fields("allowDrag", allowDrag);
    fields("frequency", frequency);
    fields("nbDecimal", nbDecimal);
}

} // namespace Carvik
