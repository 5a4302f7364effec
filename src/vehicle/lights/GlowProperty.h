#pragma once

#include <string_view>

namespace host {
class MeshRenderer;
}

namespace Trevant {

/// The colour property through which a lamp's material glows; for a shader of no known kind, the one that the settings
/// name. Empty when the renderer has no material in that slot.
std::string_view LampGlowProperty(const host::MeshRenderer& renderer, int materialIndex);

} // namespace Trevant
