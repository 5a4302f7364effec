#pragma once

#include <cstddef>

namespace host {

constexpr std::size_t cacheLine = 64; // bytes

/// Starts loading `size` bytes from `start` into the cache, and returns at once. Nothing is read: a null start or
/// a size of 0 does nothing.
inline void Prefetch(const void* start, std::size_t size) {
    if (!start)
        return;
    const char* bytes = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < size; offset += cacheLine)
        __builtin_prefetch(bytes + offset);
}

} // namespace host
