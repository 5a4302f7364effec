#pragma once

namespace content {

class VehicleTuning;

/// Throws `host::FormatError`, naming the field, at the first value that no vehicle can have. Loading bypasses the
/// modules' setters, and a file should be told of a slip and not have it clamped in silence.
void CheckTuning(VehicleTuning& tuning);

} // namespace content
