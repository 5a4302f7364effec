#pragma once

#include "vehicle/core/ToolkitBehaviour.h"
#include "vehicle/effects/SpinMaterialModule.h"

#include <memory>
#include <vector>

namespace host {
class Camera;
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace host

namespace Trevant::Core {
class Vehicle;
class VehicleWheel;
} // namespace Trevant::Core

namespace Trevant::VFX {

/// Blurs a turning wheel, by drawing translucent copies of one of its meshes spread over up to half a turn. Lives
/// beside that mesh's renderer under the wheel's model, and is inert until its vehicle has restarted it.
class VehicleWheelSpin final : public ToolkitBehaviour {
public:
    using SpinMaterialModule = VFX::SpinMaterialModule;
    using SpinMaterialList = std::vector<std::shared_ptr<SpinMaterialModule>>;

    static constexpr int executionOrder = -10;

    /// Also notes the scene's cameras: those that come later do not count as seeing the wheel.
    void Restart();
    void Initialize();
    /// What an editor calls to reset the component.
    void Reset() { Initialize(); }

    // Each is found on first use.
    const host::Ref<Core::Vehicle>& VehicleInstance();
    const host::Ref<Core::VehicleWheel>& WheelInstance();
    const host::Ref<host::MeshFilter>& MeshFilter();
    const host::Ref<host::MeshRenderer>& MeshRenderer();
    bool IsValid() { return WheelInstance() && MeshFilter() && MeshRenderer(); }

    float BlurAlphaOffset() const { return blurAlphaOffset; }
    void SetBlurAlphaOffset(float value);
    /// With that of the settings.
    float TotalBlurAlphaOffset() const;

    const SpinMaterialList& SpinMaterials() const { return spinMaterials; }
    bool SpinMaterialIndexExists(int materialIndex) const;
    // These three warn when there is no renderer, and throw for a slot that it does not have.
    void AddSpinMaterial(int materialIndex, host::Ref<host::Material> sharedSpinMaterial = nullptr);
    std::shared_ptr<SpinMaterialModule> GetSpinMaterial(int materialIndex);
    void RemoveSpinMaterial(int materialIndex);
    /// Drops the modules whose slot is gone, and readies the others' materials for drawing.
    void TrimSpinMaterials();

    void Describe(host::Fields& fields) override;

    bool visibilityCulling = true; // only blur for a camera that is near, and sees the wheel's outer side
    bool flipSpinMesh = false;     // turns the copies inside out

private:
    void OnFrame() override;
    void OnDestroy() override;

    void CopyMesh();
    void EnsureBrakeCalliper();
    bool CheckSlot(int materialIndex);
    bool HasSlot(int materialIndex) const;
    SpinMaterialList::const_iterator FindSpinMaterial(int materialIndex) const;

    bool IsSeen();
    bool DrawBlur(float rpm);
    void PlaceCopies(float spread);
    host::Quaternion RotationInModel(const host::Transform& model) const;

    SpinMaterialList spinMaterials;
    float blurAlphaOffset = 0; // -1 to 1, added to the copies' opacity

    host::Ref<Core::Vehicle> vehicleInstance;
    host::Ref<Core::VehicleWheel> wheelInstance;
    host::Ref<host::MeshFilter> meshFilter;
    host::Ref<host::MeshRenderer> meshRenderer;
    std::vector<host::Ref<host::Camera>> cameras;
    host::Ref<host::Mesh> spinMesh;
    std::vector<host::Matrix4> placements; // of this frame's copies
};

} // namespace Trevant::VFX
