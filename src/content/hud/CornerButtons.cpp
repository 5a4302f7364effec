#include "content/hud/CornerButtons.h"

#include "content/hud/TouchLayout.h"

#include "host/system/Application.h"
#include "host/ui/Elements.h"

namespace content {

host::Ref<host::Button> AddCornerButton(const host::Canvas& canvas, int row, std::string name, std::string_view caption,
                                        const Shortcut& shortcut, std::function<void()> onClick) {
    host::Placement placement;
    if (host::Application::IsMobile()) {
        // Two abreast above the left thumb's controls, and as large as they are.
        const host::Vector2 slot = touchSlots.Place(row % 2, touchSlots.firstSceneRow + row / 2);
        placement = {host::Anchor::bottomLeft, slot, touchSlots.size};
    } else {
        // Down the left edge, below the frame rate even on a window of 640x360, where its pixels are the most units:
        // the right of the view is where the signals of a crossing stand.
        constexpr host::Vector2 size{160, 56};
        constexpr float gap = 8, top = 104;
        placement = {host::Anchor::topLeft, {12, -top - static_cast<float>(row) * (size.y + gap)}, size};
    }
    const auto button = host::NewButton(std::move(name), canvas, placement, caption, std::move(onClick));
    if (host::Application::IsMobile())
        button->GetComponentInChildren<host::Label>()->SetFontSize(touchSlots.fontSize);
    AddShortcut(*button, shortcut.key, shortcut.padButton, shortcut.press);
    return button;
}

} // namespace content
