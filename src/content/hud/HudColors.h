#pragma once

#include "host/math/Color.h"

namespace content::hudColors {

constexpr host::Color panel{0.04f, 0.05f, 0.08f, 0.72f};
constexpr host::Color track{1, 1, 1, 0.2f}; // the empty part of a gauge
constexpr host::Color text{0.96f, 0.97f, 1};
constexpr host::Color faintText{0.72f, 0.76f, 0.84f};
constexpr host::Color unlit{0.36f, 0.39f, 0.46f};
constexpr host::Color absent{0.18f, 0.19f, 0.23f}; // the lamp of an aid that the vehicle lacks

constexpr host::Color red{1, 0.22f, 0.18f};
constexpr host::Color orange{1, 0.5f, 0.12f};
constexpr host::Color amber{1, 0.76f, 0.16f};
constexpr host::Color green{0.3f, 0.92f, 0.45f};
constexpr host::Color blue{0.25f, 0.72f, 1};

} // namespace content::hudColors
