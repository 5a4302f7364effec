#pragma once

namespace Trevant {

class ToolkitSettings;

/// Throws `host::FormatError`, naming the field, at the first value of loaded settings that the game cannot run
/// with: a number out of its range, engine speeds out of order, an index that names nothing, an empty catalogue, or
/// a problem that would otherwise stop every vehicle. Loading bypasses the options' setters, whose clamps are for
/// values set in code; a file is told of its slip instead.
void CheckSettings(ToolkitSettings& settings);

} // namespace Trevant
