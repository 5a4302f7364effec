// Setting the blur up, and keeping its list of materials.

#include "vehicle/effects/VehicleWheelSpin.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "utilities/Numeric.h"

#include "host/assets/Fields.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/scene/Scene.h"
#include "host/system/Errors.h"

#include <algorithm>

namespace Trevant::VFX {

void VehicleWheelSpin::Restart() {
    SetAwaken(false);
    Initialize();
    // The order of the tests matters: IsValid looks the filter and renderer up again after
    // Initialize has cleared them, and only then may meshFilter be dereferenced. Any return here
    // leaves the component asleep. That includes an empty list of materials, and AddSpinMaterial
    // does not wake it, so a first material needs another Restart.
    if (HasInternalErrors() || !Settings()->useWheelSpinEffect || !IsValid() || !meshFilter->SharedMesh() ||
        spinMaterials.empty())
        return;

    Settings()->Problems().DisableToolkitBehaviourOnProblems(SettingsEditorFoldout::VFX, *this);
    // Inactive cameras are taken as well, so one that is switched on later can still count; IsSeen
    // tests in each frame whether it is active.
    cameras = host::Scene::FindComponents<host::Camera>(host::Inactive::Include);
    CopyMesh();
    TrimSpinMaterials();
    // Must come before SetAwaken(true), because IsSeen dereferences the calliper without a test.
    EnsureBrakeCalliper();
    SetAwaken(true);
}

// Forgets what Restart finds or builds again. The vehicle, the wheel and the spin materials are
// kept.
void VehicleWheelSpin::Initialize() {
    meshFilter = nullptr;
    meshRenderer = nullptr;
    cameras.clear();
    host::Destroy(std::exchange(spinMesh, nullptr));
}

// A failed search is not remembered, so it is repeated at the next call until a vehicle is found.
const host::Ref<Core::Vehicle>& VehicleWheelSpin::VehicleInstance() {
    if (!vehicleInstance)
        vehicleInstance = GetComponentInParent<Core::Vehicle>(host::Inactive::Include);
    return vehicleInstance;
}

const host::Ref<Core::VehicleWheel>& VehicleWheelSpin::WheelInstance() {
    if (wheelInstance || !VehicleInstance())
        return wheelInstance;
    for (const auto& wheel : vehicleInstance->Wheels()) {
        // The wheel is the one whose model has this object beneath it. When none matches, the
        // reference stays empty, IsValid is false, and the next call searches again.
        if (wheel && wheel->Instance && wheel->Model() && Transform().LiesUnder(*wheel->Model()))
            return wheelInstance = wheel->Instance;
    }
    return wheelInstance;
}

const host::Ref<host::MeshFilter>& VehicleWheelSpin::MeshFilter() {
    if (!meshFilter)
        meshFilter = GetComponent<host::MeshFilter>();
    return meshFilter;
}

const host::Ref<host::MeshRenderer>& VehicleWheelSpin::MeshRenderer() {
    if (!meshRenderer)
        meshRenderer = GetComponent<host::MeshRenderer>();
    return meshRenderer;
}

void VehicleWheelSpin::SetBlurAlphaOffset(float value) {
    blurAlphaOffset = Utility::Clamp(value, -1.0f, 1.0f);
}

float VehicleWheelSpin::TotalBlurAlphaOffset() const {
    // The sum is limited again: an own offset of 0.8 and one of 0.5 in the settings give 1, not
    // 1.3.
    return Utility::Clamp(blurAlphaOffset + Settings()->wheelSpinAlphaOffset, -1.0f, 1.0f);
}

bool VehicleWheelSpin::SpinMaterialIndexExists(int materialIndex) const {
    return FindSpinMaterial(materialIndex) != spinMaterials.end();
}

void VehicleWheelSpin::AddSpinMaterial(int materialIndex, host::Ref<host::Material> sharedSpinMaterial) {
    // A slot that already has a module keeps it, and the new material is ignored without a
    // warning. To replace one, remove it first.
    if (!CheckSlot(materialIndex) || SpinMaterialIndexExists(materialIndex))
        return;
    spinMaterials.push_back(std::make_shared<SpinMaterialModule>(this, materialIndex, sharedSpinMaterial));
    // Gives the new module's runtime material its render state at once.
    TrimSpinMaterials();
}

std::shared_ptr<SpinMaterialModule> VehicleWheelSpin::GetSpinMaterial(int materialIndex) {
    if (!CheckSlot(materialIndex))
        return nullptr;
    // Trimming comes before the search, since erasing from the list would invalidate the iterator
    // found. A null result can mean a valid slot that has no module.
    TrimSpinMaterials();
    const auto found = FindSpinMaterial(materialIndex);
    return found != spinMaterials.end() ? *found : nullptr;
}

void VehicleWheelSpin::RemoveSpinMaterial(int materialIndex) {
    // The test for existence guards the erase below, which must not be given the end iterator.
    if (!CheckSlot(materialIndex) || !SpinMaterialIndexExists(materialIndex))
        return;
    spinMaterials.erase(FindSpinMaterial(materialIndex));
    TrimSpinMaterials();
}

void VehicleWheelSpin::TrimSpinMaterials() {
    // This call also fills the meshRenderer field, which HasSlot reads directly. Without a
    // renderer the list is left as it is.
    if (!MeshRenderer())
        return;

    // With two materials on the renderer, modules for slots 0 and 1 stay and one for slot 2 goes.
    // Null entries go too, which lets the loop below and DrawBlur use each module without a test.
    std::erase_if(spinMaterials, [this](const auto& module) { return !module || !HasSlot(module->MaterialIndex()); });
    for (const auto& module : spinMaterials) {
        const host::Ref<host::Material>& material = module->RuntimeSpinMaterial();
        if (!material)
            continue;
        if (host::Graphics::SupportsInstancing()) {
            material->SetInstancingEnabled(true);
            material->EnableKeyword("_INSTANCING_ON");
        }
        // The copies overlap, so they must not write depth: a near one drawn first would hide
        // those behind it.
        material->SetFloat("_ZWrite", 0);
        material->SetRenderQueue(host::Material::transparentQueue);
    }
}

void VehicleWheelSpin::Describe(host::Fields& fields) {
    fields("visibilityCulling", visibilityCulling);
    fields("flipSpinMesh", flipSpinMesh);
    fields("spinMaterials", spinMaterials);
    fields("blurAlphaOffset", blurAlphaOffset);
}

void VehicleWheelSpin::OnDestroy() {
    host::Destroy(spinMesh);
    // The list may still hold null entries here if it was not trimmed since it was filled.
    for (const auto& module : spinMaterials) {
        if (module)
            module->DestroyRuntimeSpinMaterial();
    }
}

void VehicleWheelSpin::CopyMesh() {
    // The changes are made to a copy of the data, so other users of the shared mesh are not
    // affected. Initialize must have destroyed the previous spinMesh, as the assignment below just
    // replaces the reference.
    host::MeshData contents = meshFilter->SharedMesh()->Data();
    if (flipSpinMesh) {
        // Reversing a whole triangle list also reverses the winding of each triangle: 0 1 2, 2 1 3
        // becomes 3 1 2, 2 1 0.
        for (std::vector<int>& indices : contents.subMeshes)
            std::ranges::reverse(indices);
    }
    spinMesh = host::Create<host::Mesh>(std::move(contents));
}

/// The camera test needs a part of the wheel that steers without spinning.
void VehicleWheelSpin::EnsureBrakeCalliper() {
    Core::WheelModule& module = *wheelInstance->Module();
    if (module.BrakeCalliper())
        return;
    // The parent is the vehicle and not the model, so the spin of the model does not carry over.
    // The module keeps the object, and a later Restart finds it instead of making a second one.
    host::Transform& calliper =
        host::SceneObject::Create(module.WheelName() + "_TempBrakeCalliper", vehicleInstance->Transform())->Transform();
    calliper.SetPositionAndRotation(module.Model()->Position(), module.Model()->Rotation());
    module.SetBrakeCalliper(calliper);
}

bool VehicleWheelSpin::CheckSlot(int materialIndex) {
    if (!MeshRenderer()) {
        ToolkitDebug::Warning(
            "The used `Vehicle Wheel Spin` component doesn't have a valid Mesh Renderer attached to it.", Owner());
        return false;
    }
    if (!HasSlot(materialIndex))
        throw host::ArgumentError("The parameter `materialIndex` is out of range.", "materialIndex");
    return true;
}

// Reads the cached renderer without a test, so MeshRenderer() must have succeeded first, as
// CheckSlot and TrimSpinMaterials make sure.
bool VehicleWheelSpin::HasSlot(int materialIndex) const {
    return materialIndex >= 0 && materialIndex < std::ssize(meshRenderer->SharedMaterials());
}

// Skips null entries, and gives the end iterator when no module has the index.
VehicleWheelSpin::SpinMaterialList::const_iterator VehicleWheelSpin::FindSpinMaterial(int materialIndex) const {
    return std::ranges::find_if(spinMaterials,
                                [=](const auto& module) { return module && module->MaterialIndex() == materialIndex; });
}

} // namespace Trevant::VFX
