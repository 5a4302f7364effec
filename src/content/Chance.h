/*
 * Turns draws from host::Random into yes-or-no outcomes and picks from fixed arrays, whose length
 * the compiler deduces.
 */
#pragma once

#include "host/math/Random.h"

#include <cstddef>

namespace content {

inline bool Chance(float probability) {
    return host::Random::Value() < probability;
}

template <class T, std::size_t count>
T AnyOf(const T (&choices)[count]) {
    return choices[host::Random::Range(0, static_cast<int>(count))];
}

} // namespace content
