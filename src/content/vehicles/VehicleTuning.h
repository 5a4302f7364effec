#pragma once

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/physics/chassis/WingModule.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/SteeringModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"
#include "vehicle/physics/trailer/JointModule.h"
#include "vehicle/physics/trailer/TrailerModules.h"
#include "vehicle/physics/wheel/SuspensionModule.h"

#include "host/assets/Asset.h"
#include "host/math/Color.h"

#include <optional>

namespace content {

// Lengths are in metres, from an origin on the ground under the middle of the body.

enum class BodyStyle { Coupe, Hatchback, RallyCar, Saloon, PoliceCar, TowTruck, Trailer };
HOST_ENUM(BodyStyle, Coupe, Hatchback, RallyCar, Saloon, PoliceCar, TowTruck, Trailer)

struct BodyTuning {
    BodyStyle style = BodyStyle::Coupe;
    float length = 4.4f;
    float width = 1.8f;
    float height = 1.4f;           // of the roof, from the ground
    float groundClearance = 0.15f; // of the floor
    host::Color color = host::Color::white;

    void Describe(host::Fields& fields);
};

/// A pair of like wheels.
struct AxleTuning {
    float position = 0; // ahead of the origin; an axle behind it is a rear one
    float track = 1.5f; // between the middles of the tires
    bool steers = false;
    bool drives = false;
    float wheelRadius = 0.33f;
    float tireWidth = 0.225f;
    int rimDiameter = 17; // inches
    float wheelMass = 25; // kg
    std::string tireCompound;

    float RimRadius() const { return rimDiameter * 0.0254f / 2; }
    void Describe(host::Fields& fields);
};

/// A wing on the body. Its poses are measured from its mount.
struct WingTuning {
    host::Vector3 mount;
    float span = 1.4f;
    Trevant::Core::WingModule aerodynamics;

    void Describe(host::Fields& fields);
};

struct HitchTuning {
    host::Vector3 linkPoint;
    float linkRadius = 0.25f;

    void Describe(host::Fields& fields);
};

struct TrailerTuning {
    Trevant::Base::TrailerBehaviourModule behaviour;
    Trevant::Base::JointModule joint;
    Trevant::Base::FollowerModifierModule followerModifier;
    std::optional<Trevant::Core::BrakeModule> brakes;
    float standsPosition = 1; // ahead of the origin
    float standsLift = 0.3f;  // how far they rise
    float standsLiftTime = 2; // s

    void Describe(host::Fields& fields);
};

/// Everything that makes one vehicle differ from another, as read from a file under "Vehicles/" in the resources. The
/// modules have the fields of the vehicle's own, and keep their defaults for what the file leaves out.
class VehicleTuning final : public host::DataAsset {
public:
    /// None for a file that is missing or holds a bad value; either is logged once, with the file and the field.
    static host::Ref<VehicleTuning> Load(std::string_view name);

    void Describe(host::Fields& fields) override;
    void OnFieldsLoaded() override;

    std::string displayName; // of the vehicle's object; the file's name when empty
    BodyTuning body;
    std::vector<AxleTuning> axles;
    std::optional<WingTuning> wing;
    std::optional<HitchTuning> hitch;
    std::optional<TrailerTuning> trailer; // makes it one, and leaves only the rear suspension and stability in use

    Trevant::Base::EnginePosition enginePosition = Trevant::Base::EnginePosition::Front;
    Trevant::Core::BehaviourModule behaviour;
    Trevant::Core::TransmissionModule transmission;
    Trevant::Core::SteeringModule steering;
    Trevant::Core::SuspensionModule frontSuspension;
    Trevant::Core::SuspensionModule rearSuspension;
    Trevant::Core::StabilityModule stability;
};

} // namespace content
