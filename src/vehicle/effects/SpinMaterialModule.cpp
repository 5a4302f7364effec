/*
 * Keeps the blur material of one renderer slot, and copies the shared material on first request so
 * that changes to the copy leave the shared one alone.
 */
#include "vehicle/effects/SpinMaterialModule.h"

#include "vehicle/effects/VehicleWheelSpin.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"

namespace Trevant::VFX {

void SpinMaterialModule::SetMaterialIndex(int value) {
    if (!wheelSpin || !wheelSpin->MeshRenderer())
        return;
    // With three slots, 5 becomes 2. Without slots the upper limit would be -1, so it is raised to
    // 0.
    const int slots = static_cast<int>(wheelSpin->MeshRenderer()->SharedMaterials().size());
    materialIndex = Utility::Clamp(value, 0, Utility::Max(slots - 1, 0));
}

// Returns null while no shared material is set. An existing copy is kept when the shared material
// changes, so reset or destroy it to get a new one.
const host::Ref<host::Material>& SpinMaterialModule::RuntimeSpinMaterial() {
    if (!runtimeSpinMaterial && sharedSpinMaterial) {
        runtimeSpinMaterial = sharedSpinMaterial->Copy();
        runtimeSpinMaterial->SetInstancingEnabled(host::Graphics::SupportsInstancing());
    }
    return runtimeSpinMaterial;
}

void SpinMaterialModule::DestroyRuntimeSpinMaterial() {
    // Destroy before the reference is dropped, as resetting alone leaves the copy alive.
    host::Destroy(runtimeSpinMaterial);
    ResetRuntimeSpinMaterial();
}

// The runtime copy is left out, as it can be made again from the shared material.
void SpinMaterialModule::Describe(host::Fields& fields) {
    fields("wheelSpin", wheelSpin);
    fields("materialIndex", materialIndex);
    fields("sharedSpinMaterial", sharedSpinMaterial);
}

} // namespace Trevant::VFX
