#pragma once

// The visible parts of a vehicle. None of them has a collider, and all are at unit scale.

#include "host/scene/Ref.h"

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

/// Fills the chassis with a body of the tuned size, from which the vehicle takes its bounds.
void AddBodyModel(const VehicleTuning& tuning, host::Transform& chassis);
/// Fills an object at the wing's mount.
void AddWingModel(const VehicleTuning& tuning, host::Transform& wing);
/// Fills an object on the ground with stands that reach up to the trailer's floor.
void AddStandsModel(const VehicleTuning& tuning, host::Transform& stands);
/// Fills the turning model and the calliper, both at the wheel's centre with the axle along x. `side` is -1 on the
/// left.
WheelModel AddWheelModel(const VehicleTuning& tuning, const AxleTuning& axle, float side, host::Transform& model,
                         host::Transform& calliper);

} // namespace content
