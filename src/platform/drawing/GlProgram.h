#pragma once

#include <string_view>

namespace platform {

/// A linked pair of shaders in the current GL context.
class GlProgram {
public:
    /// Both sources get the version line, high precision and then `prelude` put before them.
    /// Throws `std::runtime_error` with the driver's log when they do not compile or link.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    unsigned Name() const { return program; }
    void Use() const;

    /// Where a uniform lies; -1, to which writing does nothing, when the shaders do not use it.
    int Uniform(const char* name) const;

private:
    unsigned program;
};

} // namespace platform
