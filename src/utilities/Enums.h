#pragma once

// Options that records all over the game hold. They have no behaviour of their own.

#include "utilities/Namespaces.h"

#include "host/assets/Enum.h"

namespace Utilities::Utility {

enum class Precision { Simple, Advanced };
enum class Axis2 { X, Y };
enum class Axis3 { X, Y, Z };
enum class Axis4 { X, Y, Z, W };

HOST_ENUM(Precision, Simple, Advanced)
HOST_ENUM(Axis2, X, Y)
HOST_ENUM(Axis3, X, Y, Z)
HOST_ENUM(Axis4, X, Y, Z, W)

} // namespace Utilities::Utility
