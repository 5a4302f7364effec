#pragma once

namespace host {

/// Sees to it that this world's particle systems and trails advance at the end of every frame, once the scripts have
/// placed them.
void StartEffectClock();

} // namespace host
