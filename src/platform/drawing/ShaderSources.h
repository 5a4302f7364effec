#pragma once

#include <string_view>

/// The GLSL of the scene renderer.
///
/// Light is summed in linear values and stored as the display shows it. The display's curve is taken to be a square,
/// which costs one instruction each way. Haze, the sky and blending work on display values.
namespace platform::glsl {

/// The `View` block, which mirrors `ViewUniforms`, and the functions that every stage may call.
extern const std::string_view common;

/// Drawn in variants; `SurfacePrograms` lists the switches.
extern const std::string_view surfaceVertex;
extern const std::string_view surfaceFragment;

extern const std::string_view casterVertex;
extern const std::string_view casterFragment;

extern const std::string_view skyVertex;
extern const std::string_view skyFragment;

} // namespace platform::glsl
