#include "host/math/Random.h"

#include <random>

namespace host {
namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are mapped by hand.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (min == max)
        return min;
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(Generator()() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    // In doubles, so that rounding cannot carry the result past an end.
    return static_cast<float>(min + (double{max} - min) * Value());
}

float Random::Value() {
    constexpr int bits = 24; // all that a float holds
    return static_cast<float>(Generator()() >> (64 - bits)) / static_cast<float>((1 << bits) - 1);
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f)
            return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f)
            return point;
    }
}

} // namespace host
