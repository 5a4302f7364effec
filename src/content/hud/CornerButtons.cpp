#include "content/hud/CornerButtons.h"

#include "host/ui/Elements.h"

namespace content {

void AddCornerButton(const host::Canvas& canvas, int row, std::string name, std::string_view caption,
                     const Shortcut& shortcut, std::function<void()> onClick) {
    constexpr host::Vector2 size{160, 56};
    constexpr float gap = 8;
    const host::Vector2 position{-12, -12 - static_cast<float>(row) * (size.y + gap)};
    const auto button =
        host::NewButton(std::move(name), canvas, {host::Anchor::topRight, position, size}, caption, std::move(onClick));
    AddShortcut(*button, shortcut.key, shortcut.padButton, shortcut.press);
}

} // namespace content
