#pragma once

#include <string_view>

namespace platform {

/// Whether the current GL context draws on the processor, where every sample and every texel counts.
bool DrawsInSoftware();

/// The samples per pixel that the current GL context can afford: several on a GPU, one in software.
int AffordableSamples();

bool HasGlExtension(std::string_view name);

} // namespace platform
