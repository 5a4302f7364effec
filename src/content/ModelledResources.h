#pragma once

namespace content {

/// Builds the materials and templates that the settings file names, and registers them under their paths. Each world
/// needs this before its settings load.
void RegisterResources();

} // namespace content
