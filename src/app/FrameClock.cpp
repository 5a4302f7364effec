#include "app/FrameClock.h"

#include "host/scene/Time.h"
#include "host/system/Application.h"

#include <algorithm>
#include <thread>

namespace app {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int highestFrameRate = 250; // per second; a display that sets no pace must not keep a processor spinning

double ShortestFrame() {
    const int target = host::Application::TargetFrameRate();
    return 1.0 / (target > 0 ? target : highestFrameRate);
}

} // namespace

double FrameClock::AwaitFrame(std::optional<double> fixedFrameTime) {
    std::this_thread::sleep_until(due);
    const Clock::time_point start = Clock::now();

    // Counting from when the frame was due evens out oversleeping; a slow frame is not made up for.
    const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(fixedFrameTime.value_or(ShortestFrame())));
    due = std::max(due + period, start);

    const double elapsed = lastStart ? Seconds(start - *lastStart).count() : host::Time::stepDuration;
    lastStart = start;
    return fixedFrameTime.value_or(elapsed);
}

} // namespace app
