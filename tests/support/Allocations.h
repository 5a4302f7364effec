#pragma once

#include <cstddef>
#include <functional>

/// How often `work` calls operator new on this thread.
std::size_t CountAllocations(const std::function<void()>& work);
