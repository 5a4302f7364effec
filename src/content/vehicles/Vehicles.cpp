#include "content/vehicles/Vehicles.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/vehicles/CameraPivots.h"
#include "content/vehicles/Cockpit.h"
#include "content/vehicles/Lamps.h"
#include "content/vehicles/VehicleEffects.h"
#include "content/vehicles/VehicleModels.h"
#include "content/vehicles/VehicleTuning.h"
#include "content/vehicles/bodies/SharedParts.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/MeshCollider.h"
#include "host/scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

using namespace Trevant::Core;
using host::Vector3;
using Trevant::Base::VehicleTrailer;
using Trevant::Base::VehicleTrailerLink;

namespace {

host::Transform& AddChild(std::string name, host::Transform& parent, Vector3 position = {}) {
    return AddObject(std::move(name), parent, position)->Transform();
}

/// A solid box over the object's origin, between two heights.
void AddBox(host::Transform& object, float width, float length, float bottom, float top) {
    const auto box = object.Owner().AddComponent<host::BoxCollider>();
    box->SetCenter({0, (bottom + top) / 2, 0});
    box->SetSize({width, top - bottom, length});
}

/// The body's solid: a box whose upright corners are cut off, so that a corner that clips a post or another car glances
/// off it rather than catching on it, and the vehicle drives on. Each cut takes a sixth of the width, as a rounded nose
/// does: a post that overlaps the side by less than that meets the cut, where a narrower cut would let it take the flat
/// of the nose and wrap round it. A wider one swings a car that is struck square on the nose so far that the next blow
/// lands on its flank. Its bounds, and so its inertia, are the box's.
void AddHull(host::Transform& object, const BodyTuning& body) {
    const float x = body.width / 2;
    const float z = body.length / 2;
    const float cut = std::min(body.width, body.length) / 6;
    const PartModel hull = SharedParts::Next([&] {
        MeshBuilder shape;
        shape.Extrusion({{-x + cut, body.height, z},
                         {x - cut, body.height, z},
                         {x, body.height, z - cut},
                         {x, body.height, -z + cut},
                         {x - cut, body.height, -z},
                         {-x + cut, body.height, -z},
                         {-x, body.height, -z + cut},
                         {-x, body.height, z - cut}},
                        Vector3::down * (body.height - body.groundClearance));
        return PartModel{shape.Build("Hull"), {}};
    });
    const auto collider = object.Owner().AddComponent<host::MeshCollider>();
    collider->SetConvex(true);
    collider->SetMesh(hull.mesh);
}

BodyModel AddChassis(const VehicleTuning& tuning, Vehicle& vehicle) {
    host::Transform& object = AddChild("Chassis", vehicle.Transform());
    const BodyModel model = AddBodyModel(tuning, object);
    AddHull(object, tuning.body);

    const auto chassis = object.Owner().AddComponent<VehicleChassis>();
    vehicle.SetChassis(chassis);
    chassis->SetEnginePosition(tuning.enginePosition);

    if (tuning.wing) {
        host::Transform& wing = AddChild("Wing", AddChild("WingMount", object, tuning.wing->mount));
        AddWingModel(tuning, wing);
        chassis->wings.emplace_back(tuning.wing->aerodynamics).transform = wing;
    }
    return model;
}

int TireCompoundIndex(const std::string& name) {
    if (Trevant::Toolkit::HasInternalErrors())
        return -1;
    const auto names = Trevant::Toolkit::Settings()->GetTireCompoundsNames(false);
    return static_cast<int>(std::ranges::find(names, name) - names.begin());
}

std::shared_ptr<WheelModule> AddWheel(const VehicleTuning& tuning, const AxleTuning& axle, float side, Vehicle& vehicle,
                                      host::Transform& parent) {
    const std::string name = fmt::format("{}{}", axle.position > 0 ? "Front" : "Rear", side < 0 ? "Left" : "Right");
    const Vector3 center{side * axle.track / 2, axle.wheelRadius, axle.position};
    host::Transform& model = AddChild(name + "Model", parent, center);
    host::Transform& calliper = AddChild(name + "Calliper", parent, center);
    const WheelModel parts = AddWheelModel(tuning, axle, side, model, calliper);

    auto entry = std::make_shared<WheelModule>(vehicle);
    entry->Instance = AddChild(name, parent, center).Owner().AddComponent<VehicleWheel>();
    entry->SetModel(model);
    entry->SetRim(parts.rim);
    entry->SetRimEdgeRenderer(parts.rimEdge);
    entry->SetTire(parts.tire);
    entry->SetBrakeDiscRenderer(parts.brakeDisc);
    entry->SetBrakeCalliper(calliper);
    entry->SetIsSteerWheel(axle.steers);
    entry->SetIsMotorWheel(axle.drives);

    entry->Instance->mass = axle.wheelMass;
    entry->Instance->SetDiameter(axle.rimDiameter);
    entry->Instance->SetTireCompoundIndex(TireCompoundIndex(axle.tireCompound));
    return entry;
}

void AddWheels(const VehicleTuning& tuning, Vehicle& vehicle) {
    host::Transform& parent = AddChild("Wheels", vehicle.Transform());
    WheelList wheels;
    for (const AxleTuning& axle : tuning.axles) {
        for (const float side : {-1.0f, 1.0f})
            wheels.push_back(AddWheel(tuning, axle, side, vehicle, parent));
    }
    vehicle.SetWheels(std::move(wheels));
}

template <class Module>
void Install(const Module& tuned, Module& module, Vehicle& vehicle) {
    module = tuned;
    module.BindTo(vehicle);
}

void AddPowertrain(const VehicleTuning& tuning, Vehicle& vehicle) {
    BehaviourModule& behaviour = *vehicle.Behaviour();
    Install(tuning.behaviour, behaviour, vehicle);
    // The setters derive what a file should not have to repeat: which chargers are fitted, and what they weigh.
    behaviour.SetAspiration(behaviour.Aspiration());
    behaviour.SetCurbWeight(behaviour.CurbWeight());

    TransmissionModule& transmission = *vehicle.Transmission();
    Install(tuning.transmission, transmission, vehicle);
    // Building the tables gives reverse twice the forward gears' mean ratio, so a file's own reverse speed follows.
    transmission.RefreshGears();
    transmission.SetSpeedTarget(-1, 0, tuning.transmission.StoredReverseSpeedTarget());
    Install(tuning.steering, *vehicle.Steering(), vehicle);
    *vehicle.FrontSuspension() = SuspensionModule(vehicle, tuning.frontSuspension);
}

void AddTrailerParts(const VehicleTuning& tuning, VehicleTrailer& trailer) {
    const TrailerTuning& parts = *tuning.trailer;
    trailer.Behaviour() = parts.behaviour;
    trailer.Joint() = parts.joint;
    trailer.FollowerModifier() = parts.followerModifier;
    trailer.useBrakes = parts.brakes.has_value();
    if (parts.brakes)
        *trailer.Brakes() = *parts.brakes;

    host::Transform& stands = AddChild("Stands", trailer.Chassis()->Transform(), {0, 0, parts.standsPosition});
    AddStandsModel(tuning, stands);
    AddBox(stands, tuning.body.width / 2, 0.2f, 0, tuning.body.groundClearance);
    trailer.SetStands(stands);
    trailer.SetStandsLiftedLocalPosition(stands.LocalPosition() + Vector3::up * parts.standsLift);
    trailer.SetStandsLiftTime(parts.standsLiftTime);
}

void AddHitch(const HitchTuning& hitch, Vehicle& vehicle) {
    const auto link = vehicle.Owner().AddComponent<VehicleTrailerLink>();
    link->SetLinkPoint(hitch.linkPoint);
    link->SetLinkRadius(hitch.linkRadius);
}

Vehicle& Build(const VehicleTuning& tuning, host::SceneObject& root) {
    Vehicle& vehicle = tuning.trailer ? *root.AddComponent<VehicleTrailer>() : *root.AddComponent<Vehicle>();
    const BodyModel body = AddChassis(tuning, vehicle);
    AddWheels(tuning, vehicle);
    if (tuning.trailer)
        AddTrailerParts(tuning, *vehicle.TrailerInstance());
    else
        AddPowertrain(tuning, vehicle);
    AddLamps(body, vehicle);
    if (!tuning.trailer) {
        AddCameraPivots(body, vehicle.Chassis()->Transform());
        AddCockpit(body, vehicle);
    }
    AddVehicleEffects(body, vehicle);
    if (tuning.hitch)
        AddHitch(*tuning.hitch, vehicle);

    *vehicle.RearSuspension() = SuspensionModule(vehicle, tuning.rearSuspension);
    // Last, as it may have to derive the centre of mass from the finished shape.
    Install(tuning.stability, *vehicle.Stability(), vehicle);
    return vehicle;
}

} // namespace

host::Ref<Vehicle> SpawnVehicle(std::string_view name, Vector3 position, float heading) {
    const auto tuning = VehicleTuning::Load(name);
    return tuning ? SpawnVehicle(*tuning, position, heading) : nullptr;
}

host::Ref<Vehicle> SpawnVehicle(const VehicleTuning& tuning, Vector3 position, float heading) {
    host::Ref<Vehicle> vehicle;
    const SharedParts parts(tuning);
    host::Assemble([&] {
        const auto root = host::SceneObject::Create(tuning.displayName);
        vehicle = Build(tuning, *root);
        root->Transform().SetPositionAndRotation(position, host::Quaternion::Euler(0, heading, 0));
    });
    return vehicle;
}

} // namespace content
