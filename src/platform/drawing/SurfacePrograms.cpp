/*
 * Turns a SurfaceVariant into preprocessor switches and keeps one compiled program for each, which
 * Use builds on the first request and makes current on every one.
 */
#include "platform/drawing/SurfacePrograms.h"

#include "platform/drawing/LocalLights.h"
#include "platform/drawing/ShaderSources.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace platform {
namespace {

std::string DefinitionsOf(const SurfaceVariant& variant) {
    return fmt::format(
        "#define LIT {:d}\n#define SMOKE {:d}\n#define WATER {:d}\n#define GLOSSY {:d}\n#define SHADOWED {:d}\n"
        "#define COLOR_MAP {:d}\n#define EMISSION_MAP {:d}\n#define BLENDED {:d}\n#define MOST_LIGHTS {}\n",
        variant.lit, variant.smoke, variant.water, variant.glossy, variant.shadowed, variant.colorMap,
        variant.emissionMap, variant.blended, LocalLights::mostPerDraw);
}

} // namespace

SurfaceProgram::SurfaceProgram(std::string_view prelude)
    : program(glsl::surfaceVertex, glsl::surfaceFragment, prelude) {
    program.Use();
    // Samplers start at unit 0 and keep what they are given, so this is done once for each
    // program, while it is current.
    glUniform1i(program.Uniform("colorMap"), colorUnit);
    glUniform1i(program.Uniform("emissionMap"), emissionUnit);
    glUniform1i(program.Uniform("shadowMap"), shadowUnit);
}

const SurfaceProgram& SurfacePrograms::Use(const SurfaceVariant& variant) {
    auto found = programs.find(variant);
    if (found == programs.end())
        found =
            programs.try_emplace(variant, DefinitionsOf(variant).append(shadowDefinitions).append(glsl::common)).first;
    found->second.program.Use();
    // Entries of a std::map stay where they are, so references returned earlier remain valid when
    // further variants are added.
    return found->second;
}

} // namespace platform
