#pragma once

#include "host/scene/Script.h"

namespace Carvik {

class DayNight;

/// Lets the N key turn the scene's `DayNight` over. Lives on any object of the scene.
class ShiftAtRuntime final : public host::Script {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    host::Ref<DayNight> dayNight;
};

} // namespace Carvik
