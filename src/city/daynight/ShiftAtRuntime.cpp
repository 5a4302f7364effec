/*
 * Finds the scene's `DayNight` once, on the first frame, then flips it whenever N goes down;
 * without one, the key does nothing.
 */
#include "city/daynight/ShiftAtRuntime.h"

#include "city/daynight/DayNight.h"
#include "host/input/LegacyInput.h"
#include "host/scene/Scene.h"

namespace Carvik {

void ShiftAtRuntime::OnFirstFrame() {
    dayNight = host::Scene::FindComponent<DayNight>();
}

void ShiftAtRuntime::OnFrame() {
    if (dayNight && host::LegacyInput::KeyDown(host::KeyCode::N))
        dayNight->degis();
}

} // namespace Carvik
