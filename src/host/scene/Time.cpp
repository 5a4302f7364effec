/*
 * Places the frame between physics steps, and cleans rounding off durations.
 */
#include "host/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace host {

float Time::StepFraction() {
    return static_cast<float>(std::clamp((clock.frameTime - StepTime()) / stepDuration, 0.0, 1.0));
}

// 0.02f is about 4.5e-10 below 0.02, within the 2e-9 allowed, so it becomes 0.02; 0.0200004 is
// further from a whole microsecond and stays.
double Time::Exact(double seconds) {
    const double rounded = std::round(seconds * 1e6) / 1e6;
    return std::abs(rounded - seconds) <= 1e-7 * seconds ? rounded : seconds;
}

} // namespace host
