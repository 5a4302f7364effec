#pragma once

#include "vehicle/physics/wheel/WheelEnums.h"

#include "host/math/Bounds.h"
#include "host/scene/Ref.h"

#include <string>

namespace host {
class MeshRenderer;
class Transform;
} // namespace host

namespace Trevant::Core {

class Vehicle;
class VehicleWheel;

/// One entry of a vehicle's wheel list: which scene objects make up the wheel, and what part it plays. Shared between
/// that list and the vehicle's wheel groups. A setter that is given a part from the wrong place ignores it.
class WheelModule {
public:
    WheelModule() = default;
    explicit WheelModule(host::Ref<Vehicle> vehicle) : vehicle(vehicle) {}

    /// Whether a vehicle is known. An entry without one asks its wheel.
    bool IsValid();
    bool IsTrailerWheel();
    std::string WheelName() const;

    const host::Ref<host::Transform>& Model() const { return model; }
    /// Also takes the side and the axle from where the model stands, and has the wheel measured again.
    void SetModel(host::Ref<host::Transform> value);
    const host::Ref<host::Transform>& Rim() const { return rim; }
    void SetRim(host::Ref<host::Transform> value);
    const host::Ref<host::Transform>& Tire() const { return tire; }
    void SetTire(host::Ref<host::Transform> value);
    const host::Ref<host::Transform>& BrakeCalliper() const { return brakeCalliper; }
    void SetBrakeCalliper(host::Ref<host::Transform> value);
    const host::Ref<host::MeshRenderer>& RimEdgeRenderer() const { return rimEdgeRenderer; }
    void SetRimEdgeRenderer(host::Ref<host::MeshRenderer> value);
    const host::Ref<host::MeshRenderer>& BrakeDiscRenderer() const { return brakeDiscRenderer; }
    void SetBrakeDiscRenderer(host::Ref<host::MeshRenderer> value);

    bool HideRimEdgePerDefault() const { return rimEdgeRenderer && hideRimEdgePerDefault; }
    void SetHideRimEdgePerDefault(bool value);
    int RimEdgeMaterialIndex() const { return rimEdgeRenderer ? rimEdgeMaterialIndex : 0; }
    void SetRimEdgeMaterialIndex(int value);
    int BrakeDiscMaterialIndex() const { return brakeDiscRenderer ? brakeDiscMaterialIndex : 0; }
    void SetBrakeDiscMaterialIndex(int value);

    // A trailer's wheels are all at the rear, and neither steer nor drive.
    WheelDriveTrain DriveTrain();
    void SetDriveTrain(WheelDriveTrain value);
    bool IsSteerWheel() { return isSteerWheel && IsConfigurable(); }
    void SetIsSteerWheel(bool value);
    bool IsMotorWheel() { return isMotorWheel && IsConfigurable(); }
    void SetIsMotorWheel(bool value);
    bool IsFrontWheel() const { return driveTrain == WheelDriveTrain::Front; }
    bool IsLeftWheel() const { return side == WheelSide::Left; }
    bool IsRightWheel() const { return side == WheelSide::Right; }

    // Measured unrotated on first use. A missing rim or tire has the whole wheel's box.
    host::Bounds Bounds();
    host::Bounds RimBounds();
    host::Bounds TireBounds();

    void Describe(host::Fields& fields);

    WheelEditorFoldout editorFoldout = WheelEditorFoldout::None;
    host::Ref<VehicleWheel> Instance;
    WheelSide side = WheelSide::Middle;

private:
    bool IsConfigurable() { return IsValid() && !IsTrailerWheel(); }
    host::Bounds Measure(host::Bounds& cache, const host::Ref<host::Transform>& part);

    host::Ref<Vehicle> vehicle;
    host::Ref<host::Transform> model; // the root of the visible wheel
    host::Ref<host::Transform> rim;
    host::Ref<host::MeshRenderer> rimEdgeRenderer; // glows when the wheel runs on its rim
    host::Ref<host::Transform> tire;
    host::Ref<host::Transform> brakeCalliper; // steers, but does not spin
    host::Bounds bounds;
    host::Bounds rimBounds;
    host::Bounds tireBounds;
    WheelDriveTrain driveTrain = WheelDriveTrain::Rear;
    host::Ref<host::MeshRenderer> brakeDiscRenderer;
    bool isSteerWheel = false;
    bool isMotorWheel = false;
    bool hideRimEdgePerDefault = false; // the rim edge shows only while it glows
    int rimEdgeMaterialIndex = 0;       // the material slot that glows
    int brakeDiscMaterialIndex = 0;     // likewise
};

} // namespace Trevant::Core
