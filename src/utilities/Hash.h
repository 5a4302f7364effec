#pragma once

#include "utilities/Namespaces.h"

#include <functional>

namespace Utilities::Utility {

/// One hash of several values, for a record's GetHashCode. Equal values give equal hashes, 0 and -0 included.
template <class... Values>
int CombineHashes(const Values&... values) {
    std::size_t hash = 17;
    ((hash = hash * 31 + std::hash<Values>{}(values)), ...);
    return static_cast<int>(hash);
}

} // namespace Utilities::Utility
