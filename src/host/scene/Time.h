#pragma once

#include <cstdint>

namespace host {

/// The world's clock, in seconds of game time. Inside a physics step, the time and its delta are the step's.
class Time {
public:
    static constexpr double stepDuration = 0.02;
    static constexpr double longestFrame = 1.0 / 3.0;
    /// 2^32 s, some 136 years: beyond it, the clock's seconds are coarser than what `Reached` forgives, and steps go
    /// astray.
    static constexpr double latest = 4'294'967'296.0;

    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return clock.insideStep ? StepTime() : clock.frameTime; }
    static float DeltaTime() { return clock.insideStep ? FixedDeltaTime() : clock.frameDelta; }

    /// The frame's duration, inside a step too.
    static float FrameDeltaTime() { return clock.frameDelta; }
    static constexpr float FixedDeltaTime() { return static_cast<float>(stepDuration); }

    /// The time of the running step, or of the last one.
    static double StepTime() { return static_cast<double>(clock.steps) * stepDuration; }

    /// How far the frame lies between the last step and the next, from 0 to 1.
    static float StepFraction();

    /// 1 in the first frame, and 0 before it.
    static int FrameCount() { return clock.frames; }
    static std::int64_t StepCount() { return clock.steps; }
    static bool InsideStep() { return clock.insideStep; }

    /// Whether `moment` has come, forgiving the rounding that summed durations collect.
    static bool Reached(double moment) { return moment <= PreciseNow() + tolerance; }

    /// The duration that a `float` stands for: 0.02f is a little short of 0.02, and would lose a step now and then.
    static double Exact(double seconds);

private:
    friend class World;

    static constexpr double tolerance = 1e-6;

    struct Clock {
        double frameTime;
        float frameDelta;
        int frames;
        std::int64_t steps;
        bool insideStep;
    };

    static constexpr Clock start{.frameDelta = static_cast<float>(stepDuration)};
    static inline Clock clock = start;
};

} // namespace host
