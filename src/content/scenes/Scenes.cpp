#include "content/scenes/Scenes.h"

#include "content/ModelledResources.h"

#include <vector>

namespace content {

std::span<const Scene> Scenes() {
    static const std::vector<Scene> scenes = {};
    return scenes;
}

void Prepare() {
    RegisterResources();
}

} // namespace content
