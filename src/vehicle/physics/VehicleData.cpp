// What the vehicle holds, and what it can tell about itself.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/AudioMixersModule.h"
#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/cockpit/DriverIKModule.h"
#include "vehicle/cockpit/InteriorModule.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/effects/VehicleWheelSpin.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/SteeringModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"
#include "vehicle/physics/wheel/SuspensionModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "host/system/Application.h"

namespace Trevant::Core {

namespace {

/// A module that belongs to no vehicle gives way to a new one with the defaults.
template <class Module>
Module* BoundOrNew(std::shared_ptr<Module>& module, Vehicle& vehicle) {
    // The replacement goes into the vehicle's own pointer, so a raw pointer from an earlier call
    // may dangle once its module has given way.
    if (!module || !module->IsValid())
        module = std::make_shared<Module>(vehicle);
    return module.get();
}

/// A suspension that belongs to no vehicle gives way to a copy of itself that does.
SuspensionModule* BoundOrCopied(std::shared_ptr<SuspensionModule>& module, Vehicle& vehicle) {
    // Copying keeps the suspension's values, which BoundOrNew would replace with defaults. A null
    // one falls through to it and does get the defaults.
    if (module && !module->IsValid())
        module = std::make_shared<SuspensionModule>(vehicle, *module);
    return BoundOrNew(module, vehicle);
}

} // namespace

// Null on a trailer, so code that may run for one must check before it uses the result. The other
// getters with the same test behave alike.
BehaviourModule* Vehicle::Behaviour() {
    return isTrailer ? nullptr : BoundOrNew(behaviour, *this);
}

TransmissionModule* Vehicle::Transmission() {
    return isTrailer ? nullptr : BoundOrNew(transmission, *this);
}

AudioMixersModule* Vehicle::AudioMixers() {
    return isTrailer ? nullptr : BoundOrNew(audioMixers, *this);
}

SteeringModule* Vehicle::Steering() {
    return isTrailer ? nullptr : BoundOrNew(steering, *this);
}

SuspensionModule* Vehicle::FrontSuspension() {
    return isTrailer ? nullptr : BoundOrCopied(frontSuspension, *this);
}

// Trailers have a rear suspension too, so there is no null case here.
SuspensionModule* Vehicle::RearSuspension() {
    return BoundOrCopied(rearSuspension, *this);
}

StabilityModule* Vehicle::Stability() {
    // As with a suspension, an unbound module is copied to keep its values. Trailers have this
    // module as well.
    if (stability && !stability->IsValid())
        stability = std::make_shared<StabilityModule>(StabilityModule::CopyOf(*this, *stability));
    return BoundOrNew(stability, *this);
}

void Vehicle::SetStability(std::shared_ptr<StabilityModule> module) {
    // Null is ignored, so this cannot clear the module. One that is not valid is replaced by a
    // bound copy at the next call to Stability.
    if (module)
        stability = std::move(module);
}

InteriorModule* Vehicle::Interior() {
    return isTrailer ? nullptr : BoundOrNew(interior, *this);
}

DriverIKModule* Vehicle::DriverIK() {
    return isTrailer ? nullptr : BoundOrNew(driverIK, *this);
}

Base::VehicleEngine* Vehicle::Engine() {
    // The trailer test has to come first, as Behaviour returns null there.
    return isTrailer ? nullptr : Behaviour()->Engine();
}

Base::VehicleCharger* Vehicle::Turbocharger() {
    return isTrailer ? nullptr : Behaviour()->Turbocharger();
}

Base::VehicleCharger* Vehicle::Supercharger() {
    return isTrailer ? nullptr : Behaviour()->Supercharger();
}

ProblemsAccess Vehicle::Problems() {
    return ProblemsAccess(*this);
}

void Vehicle::SetChassis(host::Ref<VehicleChassis> value) {
    // A chassis outside this vehicle's hierarchy is refused without notice, and so is null: the
    // one already held stays.
    if (value && value->Transform().LiesUnder(Transform()))
        chassis = value;
}

host::Ref<Base::VehicleTrailerLink> Vehicle::TrailerLink() {
    // The component is looked up only outside play. During play this returns whatever is already
    // held, which may be null.
    if (!trailerLink && !host::Application::IsPlaying())
        trailerLink = GetComponent<Base::VehicleTrailerLink>();
    return trailerLink;
}

host::Ref<Base::VehicleTrailer> Vehicle::TrailerInstance() {
    // The cast is unchecked, so isTrailer may be true only for an object that really is a
    // VehicleTrailer.
    return isTrailer ? static_cast<Base::VehicleTrailer*>(this) : nullptr;
}

void Vehicle::SetExhausts(std::vector<Base::VehicleExhaust> list) {
    if (!isTrailer)
        exhausts = std::move(list);
}

host::Ref<Vehicle> Vehicle::TowingVehicle() {
    // Null for anything but a trailer, and callers also allow for a trailer that has nothing
    // towing it.
    return isTrailer ? TrailerInstance()->Joint().ConnectedVehicle() : nullptr;
}

bool Vehicle::IsElectric() {
    // A trailer takes the answer from whatever tows it, and counts as not electric when nothing
    // does.
    if (isTrailer)
        return TowingVehicle() && TowingVehicle()->IsElectric();
    const BehaviourModule& module = *Behaviour();
    return module.vehicleType == VehicleType::Car ? module.carClass == CarClass::Electric
                                                  : module.heavyTruckClass == HeavyTruckClass::Electric;
}

bool Vehicle::IsPrefab() const {
    return Owner().IsTemplate();
}

const InputsAccess& Vehicle::Inputs() {
    // A trailer refreshes its copy of the towing vehicle's inputs at each call. Code that reads
    // the member directly sees them as of the last call, and without a towing vehicle they stay as
    // they were.
    if (const auto tow = TowingVehicle())
        inputs = tow->Inputs();
    return inputs;
}

float Vehicle::TopSpeed() {
    // Zero marks a speed not yet worked out. Once found it is kept, so a change to the gearbox
    // shows only after topSpeed is set to 0 again.
    if (topSpeed == 0 && !isTrailer) {
        TransmissionModule& gearbox = *Transmission();
        // With automatic ratios the speed is given by the behaviour module; otherwise it follows
        // from the last gear, index 5 in a gearbox of six.
        topSpeed =
            gearbox.AutoGearRatios() ? Behaviour()->TopSpeed() : gearbox.GetShiftUpSpeed(0, gearbox.GearsCount() - 1);
    }
    return topSpeed;
}

float Vehicle::ChassisWeight() {
    // Vehicle's own Behaviour is null on a trailer, so the weight comes from the trailer's module.
    return isTrailer ? TrailerInstance()->Behaviour().CurbWeight() : Behaviour()->CurbWeight();
}

float Vehicle::WheelsWeight() const {
    float weight = 0;
    for (const auto& wheel : wheels) {
        // Empty entries and wheels without an instance add nothing.
        if (wheel && wheel->Instance)
            weight += wheel->Instance->mass;
    }
    return weight;
}

float Vehicle::AdditionalWeight() {
    // The check comes before the settings and the wheels are read, as neither can be relied on
    // while there are errors.
    if (HasInternalErrors())
        return 0;
    const float wheelsWeight = Settings()->useWheelsMass ? WheelsWeight() : 0;
    const float engineWeight = Settings()->useEngineMass && Engine() ? Engine()->Mass() : 0;
    // Four wheels of 20 and an engine of 150 add 230. A part whose setting is off adds 0, and so
    // does the engine of a trailer.
    return wheelsWeight + engineWeight;
}

void Vehicle::SetWheels(WheelList list) {
    wheels = std::move(list);
    // The groups are derived from the list, so they are rebuilt at once.
    RefreshWheels();
}

void Vehicle::RefreshWheels() {
    // With errors the old groups and wheel spins stay. Groups that were never built remain marked
    // so, and the getters below try again at their next call.
    if (HasInternalErrors())
        return;
    groups = WheelGroups(wheels, Transform());
    wheelSpins = GetComponentsInChildren<VFX::VehicleWheelSpin>();
}

void Vehicle::RefreshWheelsRenderers() {
    // Renderers are refreshed only outside play.
    if (host::Application::IsPlaying())
        return;
    RefreshWheels();
    for (const auto& wheel : wheels) {
        if (wheel && wheel->Instance)
            wheel->Instance->RefreshRenderers();
    }
}

const WheelGroups& Vehicle::Groups() {
    if (!groups.isBuilt)
        RefreshWheels();
    return groups;
}

const std::vector<host::Ref<VFX::VehicleWheelSpin>>& Vehicle::WheelSpins() {
    // The wheel spins are collected together with the groups, so one flag serves for both. An
    // empty list would not do as a sign, as a vehicle may have none.
    if (!groups.isBuilt)
        RefreshWheels();
    return wheelSpins;
}

Train Vehicle::Drivetrain() {
    // None is taken as not known yet. If the wheels still give None after a refresh, each further
    // call builds the groups again.
    if (groups.drivetrain == Train::None)
        RefreshWheels();
    return groups.drivetrain;
}

Train Vehicle::Steertrain() {
    if (groups.steertrain == Train::None)
        RefreshWheels();
    return groups.steertrain;
}

host::Vector3 Vehicle::ToWorld(const host::Vector3& point) const {
    return Transform().TransformPoint(point);
}

} // namespace Trevant::Core
