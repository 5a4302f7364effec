#pragma once

#include "host/scene/Script.h"

namespace host {
class Material;
class Renderer;
} // namespace host

namespace Carvik {

/// Moves the waves of its object's water material, and so of all water that shares it. Lives beside the renderer.
class WaterSample final : public host::Script {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    host::Ref<host::Renderer> r;
    host::Ref<host::Material> mat;
};

} // namespace Carvik
