#pragma once

#include <memory>

namespace host {
class Canvas;
}

namespace Trevant::UI {
class MobileInputPreset;
}

namespace content {

/// Buttons for two thumbs: the left one steers, and the right one works the pedals. Hidden until the HUD shows it.
std::shared_ptr<Trevant::UI::MobileInputPreset> NewTouchLayout(const host::Canvas& canvas);

} // namespace content
