#pragma once

#include "vehicle/core/ToolkitComponent.h"
#include "vehicle/lights/LightEnums.h"

#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class MeshRenderer;
class Transform;
} // namespace host

namespace Trevant::Core {
class Vehicle;
}

namespace Trevant::Base {

class VehicleLightSource;
class VehicleTrailer;

/// One lamp of a vehicle. It decides whether it is lit, moves its pop-up housing, makes its model glow and drives its
/// scene light. Held in the vehicle's `Lights`, restarted by the vehicle and updated by its chassis.
///
/// Lamps may share a housing or a model. The one raised furthest moves a housing, and the first lit one in the
/// vehicle's list colours a material.
class VehicleLight : public ToolkitComponent {
public:
    using Type = LightType;
    using Side = LightSide;
    using Position = LightPosition;
    using Interpolation = LightInterpolation;
    using Technology = LightTechnology;
    using EmissionType = LightEmissionType;
    using HeadlightBehaviour = Base::HeadlightBehaviour;
    using RearLightBehaviour = Base::RearLightBehaviour;

    VehicleLight() = default;
    explicit VehicleLight(host::Ref<Core::Vehicle> vehicle) : vehicleInstance(vehicle) {}
    /// A lamp of the same kind and look, with a scene light of its own. The pop-up and the lit model are left out.
    static VehicleLight CopyOf(VehicleLight& other);

    void Restart();
    /// Lowers the housing, and forgets the other lamps.
    void Initialize();
    /// Does its work once a frame, however often it is called.
    void Update();

    bool Awaken() const { return awaken; }
    void SetAwaken(bool value) { awaken = value; }
    /// Brings the lamp up to date first.
    bool IsOn();
    void SetIsOn(bool value) { isOn = value; }
    /// A lamp that was given no vehicle takes the one above its models or its scene light.
    host::Ref<Core::Vehicle> VehicleInstance();

    // Its kind.

    bool IsHeadlight() const { return type == Type::Headlight; }
    bool IsDaytimeRunningHeadlight() const { return Is(HeadlightBehaviour::DaytimeRunning); }
    bool IsFogHeadlight() const { return Is(HeadlightBehaviour::Fog); }
    bool IsHighBeamHeadlight() const { return Is(HeadlightBehaviour::HighBeam); }
    bool IsIndicatorHeadlight() const { return Is(HeadlightBehaviour::Indicator); }
    bool IsIndicatorLeftHeadlight() const { return IsIndicatorHeadlight() && side == Side::Left; }
    bool IsIndicatorRightHeadlight() const { return IsIndicatorHeadlight() && side == Side::Right; }
    bool IsLicensePlateHeadlight() const { return Is(HeadlightBehaviour::LicensePlate); }
    bool IsLowBeamHeadlight() const { return Is(HeadlightBehaviour::LowBeam); }

    bool IsInteriorLight() const { return type == Type::InteriorLight; }
    bool IsSideSignalLight() const { return type == Type::SideSignalLight; }
    bool IsSideSignalLeftLight() const { return IsSideSignalLight() && side == Side::Left; }
    bool IsSideSignalRightLight() const { return IsSideSignalLight() && side == Side::Right; }

    bool IsRearLight() const { return type == Type::RearLight; }
    bool IsBrakeRearLight() const { return Is(RearLightBehaviour::Brake); }
    bool IsDaytimeRunningRearLight() const { return Is(RearLightBehaviour::DaytimeRunning); }
    bool IsFogRearLight() const { return Is(RearLightBehaviour::Fog); }
    bool IsIndicatorRearLight() const { return Is(RearLightBehaviour::Indicator); }
    bool IsIndicatorLeftRearLight() const { return IsIndicatorRearLight() && side == Side::Left; }
    bool IsIndicatorRightRearLight() const { return IsIndicatorRearLight() && side == Side::Right; }
    bool IsLicensePlateRearLight() const { return Is(RearLightBehaviour::LicensePlate); }
    bool IsReverseRearLight() const { return Is(RearLightBehaviour::Reverse); }
    bool IsTailRearLight() const { return Is(RearLightBehaviour::Tail); }

    /// "Rear Light"
    std::string GetTypeName() const;
    /// "Rear Light Indicator Left"
    std::string GetName() const;
    /// "Rear_Light_Indicator_Left"
    std::string GetLightSourceName() const;

    // The pop-up housing. It and its raised pose can be set only while editing.

    host::Ref<host::Transform> DynamicTransform() const { return dynamicTransform; }
    /// Ignores a part that is not under the chassis.
    void SetDynamicTransform(host::Ref<host::Transform> value);
    host::Vector3 DynamicLocalPosition() const { return PopsUp() ? dynamicLocalPosition : host::Vector3::zero; }
    void SetDynamicLocalPosition(const host::Vector3& value);
    host::Quaternion DynamicLocalRotation() const {
        return PopsUp() ? dynamicLocalRotation : host::Quaternion::identity;
    }
    void SetDynamicLocalRotation(const host::Quaternion& value);
    float DynamicInterpolationTime() const { return dynamicInterpolationTime; }
    void SetDynamicInterpolationTime(float value);
    /// Keeps the raised pose where it was in the world, after the housing got a new parent.
    void UpdateParent();

    // The scene light.

    /// A spot light, at a first guess of where a lamp of this kind sits. None without a chassis.
    host::Ref<VehicleLightSource> AddLightSource();
    host::Ref<VehicleLightSource> GetLightSource() const { return source; }
    void RemoveLightSource();
    /// In the world; zero without a scene light.
    host::Vector3 GetSourcePosition() const;
    /// Marks the scene light, in the settings' colour for this type of lamp.
    void DrawGizmo() const;

    /// Empty when there is nothing to write to.
    std::string_view GetMaterialEmissionColorPropertyName();
    void RefreshMaterialEmissionColorPropertyName() { materialEmissionColorPropertyName.clear(); }

    void Describe(host::Fields& fields);

    Type type = Type::Headlight;
    Side side = Side::Left; // of an indicator
    Position positionType = Position::Static;
    Interpolation positionInterpolationType = Interpolation::Linear;
    Technology technologyType = Technology::Lamp;
    EmissionType emission = EmissionType::None;
    int behaviour = 0;                              // a HeadlightBehaviour or a RearLightBehaviour, by the type
    host::Ref<host::MeshRenderer> renderer;         // the model that glows, or the dark one of two
    host::Ref<host::MeshRenderer> emissiveRenderer; // the lit one of two
    int materialIndex = 0;                          // which of the renderer's materials glows
    host::Color emissionColor;                      // when fully lit

private:
    using Lamps = std::vector<std::weak_ptr<VehicleLight>>;

    struct LocalPose {
        host::Vector3 position;
        host::Quaternion rotation;
    };

    bool Is(HeadlightBehaviour kind) const { return IsHeadlight() && behaviour == static_cast<int>(kind); }
    bool Is(RearLightBehaviour kind) const { return IsRearLight() && behaviour == static_cast<int>(kind); }
    bool IsIndicator() const { return IsSideSignalLight() || IsIndicatorHeadlight() || IsIndicatorRearLight(); }
    bool PopsUp() const { return positionType == Position::Dynamic && dynamicTransform; }
    static bool AnyIsOn(const Lamps& lamps);

    void RecordRestPose();
    void FindCompanions();
    void PrepareModels();

    bool IsCalledFor() const;
    void MoveHousing();
    float AdvanceTravel();
    void Glow();
    void SwitchModels();

    void PlaceLightSource(host::Transform& transform) const;

    host::Ref<Core::Vehicle> vehicleInstance;
    host::Ref<VehicleLightSource> source;
    host::Ref<host::Transform> dynamicTransform;
    host::Ref<host::Transform> dynamicTransformParent; // as last seen
    host::Vector3 dynamicLocalPosition;                // when raised
    host::Quaternion dynamicLocalRotation;             // when raised
    float dynamicInterpolationTime = 1;                // Linear: s of travel; Logarithmic: a rate, 1/s

    bool awaken = false;
    host::Ref<VehicleTrailer> trailerInstance;
    Lamps lightsWithCommonDynamicTransform;
    Lamps lightsWithCommonRenderer;         // earlier in the list
    Lamps lightsInferiorWithCommonRenderer; // later in the list
    Lamps lightsWithCommonEmissiveRenderer; // earlier in the list
    std::optional<LocalPose> restPose;      // of the housing
    std::string materialEmissionColorPropertyName;
    float dynamicMovementTimer = 0;   // Linear: s travelled; Logarithmic: the share travelled
    float dynamicActiveFactor = 0;    // how far this lamp has raised the housing, 0 to 1
    float currentActiveFactor = 0;    // the same, as last applied
    float maxDynamicActiveFactor = 0; // the furthest of all lamps in the housing
    bool isOn = false;
    int indexOfLight = -1;
    int lastUpdateFrame = 0;
};

} // namespace Trevant::Base
