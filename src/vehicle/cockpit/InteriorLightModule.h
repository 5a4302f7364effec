#pragma once

#include "host/math/Color.h"
#include "host/scene/Ref.h"

#include <string>

namespace host {
class Fields;
class MeshRenderer;
} // namespace host

namespace Trevant::Core {

/// A lamp on the dashboard. Owned by the `InteriorModule`. It keeps its material's own glow until it is first lit.
class InteriorLightModule {
public:
    void Restart();
    void Illuminate(bool lit);

    /// -1 when the renderer has no such slot.
    int MaterialIndex() const;
    /// Takes the nearest slot that the renderer has, unless that is empty.
    void SetMaterialIndex(int value);

    /// Empty when there is nothing to write to.
    std::string_view GetMaterialEmissionColorPropertyName();
    void RefreshMaterialEmissionColorPropertyName() { materialEmissionColorPropertyName.clear(); }

    void Describe(host::Fields& fields);

    host::Ref<host::MeshRenderer> renderer;
    host::Color emissionColor; // when lit

private:
    int materialIndex = 0; // which of the renderer's materials glows

    std::string materialEmissionColorPropertyName;
    bool awaken = false;
    bool state = false; // as last written
};

} // namespace Trevant::Core
