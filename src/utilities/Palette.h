/*
 * Names a few colours as inline constants, so many sources can include them.
 */
#pragma once

#include "utilities/Namespaces.h"

#include "host/math/Color.h"

/// Colours beyond the host's own.
namespace Utilities::Utility::Color {

inline constexpr host::Color darkGray{0.25f, 0.25f, 0.25f};
inline constexpr host::Color lightGray{0.67f, 0.67f, 0.67f};
inline constexpr host::Color orange{1.0f, 0.5f, 0.0f};
inline constexpr host::Color purple{0.5f, 0.0f, 1.0f};
// Black underneath: halfway from orange to this, red is 0.5.
inline constexpr host::Color transparent{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace Utilities::Utility::Color
