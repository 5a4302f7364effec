#pragma once

#include "host/math/Vector2.h"

#include <memory>

namespace host {
class Canvas;
}

namespace Trevant::UI {
class MobileInputPreset;
}

namespace content {

/// The slots of the touch controls that stand above the thumbs' arrows and pedals: two columns by each side edge, and
/// rows from 1 upwards. A slot is as small as a control may be, 7 mm on its smaller side on a 4-inch phone of
/// 800x480, with room for its caption.
struct TouchSlots {
    host::Vector2 size{150, 104};
    float fontSize = 20;
    int firstSceneRow = 3; // the scene's own buttons stand above the two rows that hold driving controls

    /// The position of the slot's outer bottom corner from the same corner of the screen, for the left edge; the
    /// right edge's is its mirror.
    constexpr host::Vector2 Place(int column, int row) const {
        return {32 + static_cast<float>(column) * 166, 214 + static_cast<float>(row - 1) * 116};
    }
};
inline constexpr TouchSlots touchSlots;

/// The row of lamps and switches along the top edge: square switches, set in from the edges and apart by the inset.
struct TouchSwitches {
    float size = 104;
    float inset = 12;

    /// How far down from the top edge the row reaches.
    constexpr float Depth() const { return inset + size; }
};
inline constexpr TouchSwitches touchSwitches;

/// Buttons for two thumbs: the left one steers, and the right one works the pedals. Hidden until the HUD shows it.
std::shared_ptr<Trevant::UI::MobileInputPreset> NewTouchLayout(const host::Canvas& canvas);

} // namespace content
