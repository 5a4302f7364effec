#pragma once

#include "host/assets/TypeInfo.h"

#include <unordered_map>

namespace host {

/// For each object that is being copied, its copy.
using Counterparts = std::unordered_map<const Object*, Object*>;

/// Copies a described value deeply onto another of its type. References to the keys of `counterparts` are redirected.
void CopyFields(Value from, Value to, const Counterparts& counterparts = {});

} // namespace host
