#pragma once

#include "host/math/Color.h"
#include "host/ui/Layout.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace host {

/// The immediate-mode interface, drawn over every canvas. Scripts describe it anew in each `OnOverlay`. Unlike the
/// rest of the screen it is measured as a page is: in pixels from the top left of the screen, or of the window that
/// is being filled.
class Overlay {
public:
    /// By default, the look of a plain label.
    struct LabelStyle {
        Color color{0.9f, 0.9f, 0.9f};
        Vector2 alignment = Anchor::topLeft;
        float fontSize = 13; // pixels
    };

    /// One thing to draw: a panel, a text on it, or both. Its colours are tinted already.
    struct Item {
        Rect screenRect; // from the bottom left
        Color panelColor;
        Color edgeColor;
        std::string text;
        LabelStyle style;
    };

    Overlay() = delete;

    /// Forgets the last pass and sends `OnOverlay`. The loop calls it after each frame.
    static void RunPass();
    /// What the last pass asked for, from the back to the front.
    static std::span<const Item> Items();

    /// Multiplies the colours of what follows. Each pass starts with white.
    static Color Tint();
    static void SetTint(Color value);

    static void Label(Rect area, std::string_view text, const LabelStyle& style);
    /// True in the pass after it was clicked.
    static bool Button(Rect area, std::string_view text);

    /// Calls `content(id)` to fill a window, and returns its area, moved if the user is dragging it.
    static Rect Window(int id, Rect area, const std::function<void(int)>& content, std::string_view title);
    /// Lets the window that is being filled be dragged by this part of it.
    static void DragWindow(Rect area);

private:
    friend class Pointers;

    /// Takes a pointer that goes down on a window or a button, unless it holds one already.
    static bool Grab(Vector2 screenPoint);
    static void MoveGrip(Vector2 screenPoint);
    static void LetGo();
};

} // namespace host
