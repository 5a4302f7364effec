#pragma once

// Options that records all over the game hold. They have no behaviour of their own.

#include "utilities/Namespaces.h"

namespace Utilities::Utility {

enum class Precision { Simple, Advanced };
enum class Axis2 { X, Y };
enum class Axis3 { X, Y, Z };
enum class Axis4 { X, Y, Z, W };

} // namespace Utilities::Utility
