#pragma once

#include "host/math/Color.h"
#include "host/scene/Ref.h"

namespace host {
class Fields;
class MeshRenderer;
} // namespace host

namespace Trevant::Core {
class Vehicle;
}

namespace Trevant::Demo {

/// One lamp of a light bar: a material on a vehicle, and the colour in which it flashes. Owned by the siren.
class SirenLightRenderer {
public:
    SirenLightRenderer() = default;
    explicit SirenLightRenderer(host::Ref<Core::Vehicle> vehicle) : vehicle(vehicle) {}
    SirenLightRenderer(host::Ref<Core::Vehicle> vehicle, host::Ref<host::MeshRenderer> renderer, int materialIndex,
                       const host::Color& emissionColor)
        : renderer(renderer), materialIndex(materialIndex), emissionColor(emissionColor), vehicle(vehicle) {}
    SirenLightRenderer(host::Ref<Core::Vehicle> vehicle, const SirenLightRenderer& other)
        : SirenLightRenderer(vehicle, other.renderer, other.MaterialIndex(), other.emissionColor) {}

    host::Ref<host::MeshRenderer> Renderer() const { return renderer; }
    /// Refuses a renderer that is no part of the vehicle, with a warning.
    void SetRenderer(host::Ref<host::MeshRenderer> value);
    /// -1 without a renderer.
    int MaterialIndex() const;
    void SetMaterialIndex(int value);
    host::Color EmissionColor() const { return emissionColor; }
    void SetEmissionColor(const host::Color& value) { emissionColor = value; }

    /// Does nothing when there is no material that can glow.
    void Illuminate(bool lit) const;

    void Describe(host::Fields& fields);

private:
    host::Ref<host::MeshRenderer> renderer;
    int materialIndex = 0;
    host::Color emissionColor;
    host::Ref<Core::Vehicle> vehicle;
};

} // namespace Trevant::Demo
