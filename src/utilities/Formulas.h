#pragma once

// Physical formulas for vehicles that need nothing but numbers.

#include "utilities/Numeric.h"

namespace Utilities::Utility {

inline constexpr float airDensity = 1.29f;      // kg/m³
inline constexpr float standardGravity = 9.81f; // m/s²
inline constexpr float speedPerVelocity = 3.6f; // km/h for each m/s
inline constexpr float speedPerRPM = 0.377f;    // km/h at a radius of 1 m: 2π × 3.6 / 60, to three figures

/// In km/h, for a radius in metres.
constexpr float RPMToSpeed(float rpm, float radius) {
    return radius * speedPerRPM * rpm;
}

/// A radius that is not positive counts as 1 m.
constexpr float SpeedToRPM(float speed, float radius) {
    return (radius > 0.0f ? speed / radius : speed) / speedPerRPM;
}

/// An empirical stopping distance in metres, for a speed in km/h. With a third argument it is the physical one.
float BrakingDistance(float speed, float friction);

/// The metres needed to slow from one velocity to another, in m/s.
constexpr float BrakingDistance(float velocity, float targetVelocity, float friction, float gravity) {
    return (Square(velocity) - Square(targetVelocity)) / ((friction + friction) * gravity);
}

/// The metres needed to stop from a velocity in m/s.
constexpr float BrakingDistance(float velocity, float friction, float gravity) {
    return BrakingDistance(velocity, 0.0f, friction, gravity);
}

/// Easing curves from 0 to 1. They clamp their argument.
namespace FormulaInterpolation {

constexpr float Linear(float t) {
    return Clamp01(t);
}

/// Starts flat and ends steep.
float CircularLowToHigh(float t);
/// Starts steep and ends flat.
float CircularHighToLow(float t);

} // namespace FormulaInterpolation

} // namespace Utilities::Utility
