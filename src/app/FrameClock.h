#pragma once

#include <chrono>
#include <optional>

namespace app {

/// Keeps the frames of a window in step with the wall clock. Lives as long as the loop.
class FrameClock {
public:
    /// Sleeps until the next frame may begin, and returns the seconds that it stands for: the fixed frame time if
    /// there is one, or else the time since the last frame began.
    double AwaitFrame(std::optional<double> fixedFrameTime);

private:
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> lastStart;
    Clock::time_point due;
};

} // namespace app
