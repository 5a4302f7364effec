#pragma once

// The visible parts of a vehicle. None of them has a collider, and all are at unit scale.

#include "host/assets/Enum.h"
#include "host/math/Vector3.h"
#include "host/scene/Ref.h"

#include <vector>

namespace host {
class MeshRenderer;
class Transform;
} // namespace host

namespace content {

class VehicleTuning;
struct AxleTuning;

/// The parts of one wheel. The tire has exactly the axle's radius and width, since the wheel measures them from it.
struct WheelModel {
    host::Ref<host::Transform> rim;
    host::Ref<host::MeshRenderer> rimEdge; // under the rim
    host::Ref<host::Transform> tire;
    host::Ref<host::MeshRenderer> brakeDisc;
};

enum class LampRole { Head, HighBeam, Tail, Brake, Reverse, Indicator, Interior, BlueBeacon, RedBeacon };
HOST_ENUM(LampRole, Head, HighBeam, Tail, Brake, Reverse, Indicator, Interior, BlueBeacon, RedBeacon)

/// One lens: a renderer named after its role, with one lit material that is dark until a script makes it glow.
struct LampModel {
    LampRole role;
    host::Vector3 position; // in the chassis' space, which also tells its side and its end
    host::Ref<host::MeshRenderer> lens;
    host::Ref<host::Transform> popUp; // the closed housing, if any; `popUpAngle` about its x opens it
};

/// The fittings of a body that scripts work. Points are in the chassis' space. A trailer has only lamps, and an
/// electric car no exhaust.
struct BodyModel {
    static constexpr float popUpAngle = -40;            // degrees
    static constexpr float steeringWheelRadius = 0.17f; // m
    static constexpr float needleSweep = 260;           // degrees, clockwise as the driver sees it

    std::vector<LampModel> lamps;
    host::Ref<host::Transform> exhaust; // at the chassis' origin
    std::vector<host::Vector3> outlets;

    // Each of these turns about its own z, which points away from the driver, and rests at the identity.
    host::Ref<host::Transform> steeringWheel;
    host::Ref<host::Transform> speedNeedle;
    host::Ref<host::Transform> revNeedle;
    host::Ref<host::Transform> fuelNeedle;

    // The dashboard's lamps, made like the lenses.
    host::Ref<host::MeshRenderer> leftTelltale;
    host::Ref<host::MeshRenderer> rightTelltale;
    host::Ref<host::MeshRenderer> handbrakeTelltale;

    host::Vector3 hips; // of the driver, whose eyes are 0.62 m higher
    host::Vector3 pedals;
    host::Vector3 eyes;
    host::Vector3 bonnetView;
};

/// Fills the chassis with a body of the tuned size, from which the vehicle takes its bounds.
BodyModel AddBodyModel(const VehicleTuning& tuning, host::Transform& chassis);
/// Fills an object at the wing's mount.
void AddWingModel(const VehicleTuning& tuning, host::Transform& wing);
/// Fills an object on the ground with stands that reach up to the trailer's floor.
void AddStandsModel(const VehicleTuning& tuning, host::Transform& stands);
/// Fills the turning model and the calliper, both at the wheel's centre with the axle along x. `side` is -1 on the
/// left.
WheelModel AddWheelModel(const VehicleTuning& tuning, const AxleTuning& axle, float side, host::Transform& model,
                         host::Transform& calliper);

} // namespace content
