#pragma once

#include "host/math/Vector2.h"

#include <cstdint>

namespace host {

/// The program's one source of chance, for the main thread. It is seeded from the system until Seed is called; a
/// given seed yields the same numbers on every run and with every standard library.
class Random {
public:
    Random() = delete;

    static void Seed(std::uint64_t seed);

    /// From min up to, but never, max; min when they are equal. With max below min it counts downwards.
    static int Range(int min, int max);
    /// Both ends are included.
    static float Range(float min, float max);
    /// From 0 to 1, both included.
    static float Value();

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
};

} // namespace host
