// The vehicle's life in the scene: its callbacks, and the order of its steps.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/AudioMixersModule.h"
#include "vehicle/audio/SFXSheet.h"
#include "vehicle/cockpit/DriverIKModule.h"
#include "vehicle/cockpit/InteriorModule.h"
#include "vehicle/effects/VehicleExhaust.h"
#include "vehicle/effects/VehicleVFXSheet.h"
#include "vehicle/lights/VehicleLight.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/SteeringModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"
#include "vehicle/physics/wheel/GroundModule.h"
#include "vehicle/physics/wheel/SuspensionModule.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelAccess.h"
#include "vehicle/physics/wheel/WheelModule.h"
#include "vehicle/physics/wheel/WheelStatsAccess.h"

#include "host/assets/Fields.h"
#include "host/physics/RigidBody.h"
#include "host/physics/WheelCollider.h"
#include "host/system/Prefetch.h"

namespace Trevant::Core {

using UpdateType = AI::VehicleAIBehaviour::UpdateType;

// Turns the scene's callbacks into the vehicle's steps and cleans up when it is switched off.
// Creating and enabling restart a vehicle that Awaken() reports as not awake, while the frame,
// physics and late passes then do nothing. In each pass the inputs are read before the steps that
// use them, and the steps hand results on through shared members such as inputs and stats.
// Disabling has to leave that state consistent, because an awake vehicle resumes with it.
Vehicle::Vehicle() = default;

// The only place where isTrailer becomes true; it is const, so a vehicle can't change its kind
// later. The tag is protected, which keeps this constructor for derived classes.
Vehicle::Vehicle(AsTrailer) : isTrailer(true) {}

// Defaulted here and not in the header, which only declares types such as VehicleExhaust and
// WheelAccess that its vectors hold by value. Destroying those vectors needs the complete types.
Vehicle::~Vehicle() = default;

void Vehicle::OnCreate() {
    if (!Awaken())
        Restart();
}

void Vehicle::OnEnable() {
    if (!Awaken())
        Restart();
}

void Vehicle::OnFrame() {
    if (!Awaken())
        return;

    // The update type selects which AI behaviours run in this pass. The physics step and the late
    // frame make the same call with their own type.
    ReadInputs(UpdateType::NormalUpdate);
    StartOrShutEngine();
    LaunchControl();
    GearBox();
    LightInputs();
    VehicleReset();
}

void Vehicle::OnPhysicsStep() {
    if (!Awaken())
        return;

    ReadInputs(UpdateType::FixedUpdate);
    // Comes before the forces and torques so that they work from this step's measurements.
    stats.FixedUpdate(*this);
    WeightDistribution();
    UpdateEngine();

    CounterSteer();
    Steer();
    ArcadeSteerHelpers();
    Burnouts();

    AntiSwayBars();
    Brakes();
    ABS();
    ESP();
    Aerodynamics();

    Donuts();
    Drift();
}

// The step reads the body, the chassis, the main modules, and each wheel with its collider and their objects. With
// many cars in the scene they are no longer in the cache when this car's turn comes.
void Vehicle::Anticipate(host::Callback pass) const {
    if (pass != host::Callback::PhysicsStep)
        return;
    if (rigidbody)
        host::Prefetch(rigidbody.Get(), sizeof(host::RigidBody));
    host::Prefetch(&Owner(), sizeof(host::SceneObject));
    if (chassis)
        host::Prefetch(chassis.Get(), sizeof(VehicleChassis));
    // Reads the members and not the accessors, since Behaviour() and its like make a missing
    // module on first use, and this const method must not create anything.
    host::Prefetch(behaviour.get(), sizeof(BehaviourModule));
    host::Prefetch(transmission.get(), sizeof(TransmissionModule));
    host::Prefetch(steering.get(), sizeof(SteeringModule));
    host::Prefetch(stability.get(), sizeof(StabilityModule));
    host::Prefetch(frontSuspension.get(), sizeof(SuspensionModule));
    host::Prefetch(rearSuspension.get(), sizeof(SuspensionModule));
    for (const auto& wheel : wheels) {
        // A gap in the list, or a wheel without its component, has nothing to fetch and is
        // skipped.
        const VehicleWheel* instance = wheel ? wheel->Instance.Get() : nullptr;
        if (!instance)
            continue;
        host::Prefetch(instance, sizeof(VehicleWheel));
        host::Prefetch(&instance->Owner(), sizeof(host::SceneObject));
        if (const host::WheelCollider* collider = instance->Collider().Get()) {
            host::Prefetch(collider, sizeof(host::WheelCollider));
            host::Prefetch(&collider->Owner(), sizeof(host::SceneObject));
        }
    }
}

void Vehicle::OnLateFrame() {
    if (!Awaken())
        return;

    RefreshWeatherZones();
    // A trailer has no driver, engine sounds or cockpit to update here, but its weather zones and
    // effects are kept up like any other vehicle's.
    if (!isTrailer) {
        ReadInputs(UpdateType::LateUpdate);
        sfx->Update();
        Interior()->Update();
    }
    vfx->Update();
}

void Vehicle::OnDisable() {
    // The vehicle comes back without a restart, so nothing may be left waiting for a routine that has ended.
    StopAllRoutines();
    // Stopping the routine may have cut a gear change short. Finishing it here keeps
    // isChangingGear from staying set with no routine left to clear it.
    if (stats.isChangingGear)
        FinishGearChange();
    // WaitForShiftDown() may have been among the stopped routines; left false, this would go on
    // barring shifts down. The nitrous flag below is cleared for the same reason.
    canShiftDown = true;
    isNOSGettingReady = false;
    // Has to run before isEngineStarting is cleared, as it tells whether the engine was caught
    // mid-start. The sounds may be null, because a vehicle can be disabled before any restart has
    // succeeded.
    if (stats.isEngineStarting && !stats.isEngineRunning && sfx && sfx->engineStartingSource)
        sfx->engineStartingSource->StopAndDisable();
    stats.isEngineStarting = false;

    if (vfx)
        vfx->DestroyAllCollisionSparks();
    // Keeps a vehicle disabled during the blinking after a reset from coming back still in its
    // ghost period.
    EndGhostPeriod();
    inputs.StopRumble();
}

void Vehicle::OnDestroy() {
    host::Destroy(rigidbody);
}

// Lists the parts and modules that make up the vehicle's setup. Run-time state such as groups,
// inputs and stats is left out, as is isTrailer, which the constructor fixes.
void Vehicle::Describe(host::Fields& fields) {
    fields("wheels", wheels);
    fields("rigidbody", rigidbody);
    fields("chassis", chassis);
    fields("exhausts", exhausts);
    fields("aiBehaviours", aiBehaviours);
    fields("activeAIBehaviourIndex", activeAIBehaviourIndex);
    fields("behaviour", behaviour);
    fields("transmission", transmission);
    fields("steering", steering);
    fields("frontSuspension", frontSuspension);
    fields("rearSuspension", rearSuspension);
    fields("stability", stability);
    fields("interior", interior);
    fields("driverIK", driverIK);
    fields("lights", lights);
    fields("audioMixers", audioMixers);
}

} // namespace Trevant::Core
