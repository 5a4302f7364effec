/*
 * Builds a program in one go: both stages are compiled and attached, then the result of the link
 * decides between a usable object and an exception that carries the driver's logs.
 */
#include "platform/drawing/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace platform {
namespace {

/// Compile errors are not looked for here: they make the link fail too.
void AttachStage(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL wants the version line before everything else, so the prelude can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while it is attached, so `LogOf` can still read it,
    // and it goes with the program.
    glDeleteShader(shader);
}

std::string LogOf(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());

    std::array<char, 2048> text{};
    std::string log;
    for (const GLuint shader : shaders) {
        // A log is cut off after 2047 characters, which leaves room for the terminator.
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        log += text.data();
    }
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    return log + text.data();
}

} // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : program(glCreateProgram()) {
    AttachStage(program, GL_VERTEX_SHADER, prelude, vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        const std::string log = LogOf(program);
        // The destructor does not run when the constructor throws, so the program is deleted here,
        // once its logs are read.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use() const {
    glUseProgram(program);
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

} // namespace platform
