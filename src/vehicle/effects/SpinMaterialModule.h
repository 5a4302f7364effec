#pragma once

#include "host/scene/Ref.h"

namespace host {
class Material;
}

namespace Trevant::VFX {

class VehicleWheelSpin;

/// The material that blurs one sub-mesh of a wheel. Lives in the list of its blur, and is known to its users as
/// `VehicleWheelSpin::SpinMaterialModule`.
class SpinMaterialModule {
public:
    SpinMaterialModule() = default;
    SpinMaterialModule(host::Ref<VehicleWheelSpin> wheelSpin, int materialIndex,
                       host::Ref<host::Material> sharedSpinMaterial = nullptr)
        : wheelSpin(wheelSpin), materialIndex(materialIndex), sharedSpinMaterial(sharedSpinMaterial) {}

    bool IsValid() const { return static_cast<bool>(wheelSpin); }

    int MaterialIndex() const { return materialIndex; }
    /// Limited to the renderer's slots, and ignored without a renderer.
    void SetMaterialIndex(int value);
    const host::Ref<host::Material>& SharedSpinMaterial() const { return sharedSpinMaterial; }
    void SetSharedSpinMaterial(host::Ref<host::Material> value) { sharedSpinMaterial = value; }

    /// This wheel's own copy of the shared material, made on first use.
    const host::Ref<host::Material>& RuntimeSpinMaterial();
    void ResetRuntimeSpinMaterial() { runtimeSpinMaterial = nullptr; }
    void DestroyRuntimeSpinMaterial();

    void Describe(host::Fields& fields);

private:
    host::Ref<VehicleWheelSpin> wheelSpin;
    int materialIndex = 0; // a slot of the renderer's materials
    host::Ref<host::Material> sharedSpinMaterial;
    host::Ref<host::Material> runtimeSpinMaterial;
};

} // namespace Trevant::VFX
