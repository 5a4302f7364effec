#pragma once

#include "platform/drawing/GlProgram.h"

#include <map>
#include <string>

namespace platform {

/// What one variant of the surface shader does. A software driver runs both sides of every branch, so whatever a draw
/// does not need is left out when the shader is compiled.
struct SurfaceVariant {
    bool lit = false;
    bool smoke = false; // unlit, but shaded by the light where it drifts
    bool water = false;
    bool glossy = false;
    bool shadowed = false;
    bool colorMap = false;
    bool emissionMap = false;
    bool blended = false;

    friend auto operator<=>(const SurfaceVariant&, const SurfaceVariant&) = default;
};

/// One compiled variant, and where its uniforms lie.
struct SurfaceProgram {
    static constexpr int colorUnit = 0;
    static constexpr int emissionUnit = 1;
    static constexpr int shadowUnit = 2;

    explicit SurfaceProgram(std::string_view prelude);

    GlProgram program;
    int tint = program.Uniform("tint");
    int tiling = program.Uniform("tiling");
    int emission = program.Uniform("emission");
    int finish = program.Uniform("finish");
    int waves = program.Uniform("waves");
    int lights = program.Uniform("lights");
    int lightCount = program.Uniform("lightCount");
};

/// The variants of the surface shader, each compiled when it is first needed.
class SurfacePrograms {
public:
    explicit SurfacePrograms(std::string shadowDefinitions) : shadowDefinitions(std::move(shadowDefinitions)) {}

    /// Makes it the program of the draws that follow.
    const SurfaceProgram& Use(const SurfaceVariant& variant);

private:
    std::string shadowDefinitions;
    std::map<SurfaceVariant, SurfaceProgram> programs;
};

} // namespace platform
