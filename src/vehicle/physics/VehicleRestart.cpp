// Building the vehicle's run-time state.

#include "vehicle/physics/Vehicle.h"

#include "vehicle/audio/SFXSheet.h"
#include "vehicle/catalogue/VehicleTireCompound.h"
#include "vehicle/cockpit/InteriorModule.h"
#include "vehicle/cockpit/VehicleIKPivot.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/effects/VehicleVFXSheet.h"
#include "vehicle/effects/VehicleWheelSpin.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/lights/VehicleLight.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/modules/TransmissionModule.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"
#include "vehicle/physics/wheel/VehicleWheel.h"
#include "vehicle/physics/wheel/WheelAccess.h"
#include "vehicle/physics/wheel/WheelModule.h"

#include "host/physics/HingeJoint.h"
#include "host/physics/RigidBody.h"

#include <fmt/format.h>

namespace Trevant::Core {

using Section = SettingsEditorFoldout;

// The vehicle stays asleep until the last check has passed, and each early return leaves it
// asleep. RestartAlone wakes it for a short while so that the AI drivers and the trailer link
// start on a live vehicle; then it sleeps again while the wheels, spin effects and interior
// restart.
void Vehicle::Restart() {
    SetAwaken(false);
    if (!IsSetupDone())
        return;
    GetOrCreateRigidbody();
    // TryRestart stands last because it can create a manager, which should not happen for a
    // vehicle that an earlier check has already turned down.
    if (Problems().DisableVehicleOnInternalErrors() || DisableOnProblemsIn(Section::General) ||
        DisableOnProblemsIn(Section::PlayerInputs) || DisableOnProblemsIn(Section::VFX) || !TryRestart())
        return;

    for (const auto& lamp : lights) {
        if (lamp)
            lamp->Restart();
    }
    if (chassis)
        chassis->Restart();
    // RestartAlone returns nothing, so its outcome is read from Awaken(): it wakes the vehicle as
    // one of its last steps and returns early without doing so.
    RestartAlone();
    if (!Awaken())
        return;

    // A behaviour may rebuild the list while it starts.
    for (const auto& driver : std::vector(aiBehaviours)) {
        driver->Restart();
        driver->OnStart();
    }
    if (trailerLink)
        trailerLink->Restart();

    // The wheels, spin effects and interior are rebuilt with the vehicle asleep, so that code
    // which tests Awaken() does not work with half of them renewed.
    SetAwaken(false);
    for (const auto& wheel : wheels) {
        if (wheel && wheel->Instance)
            wheel->Instance->Restart();
    }
    for (const auto& blur : WheelSpins())
        blur->Restart();
    if (!isTrailer)
        Interior()->Restart();
    if (FailsSetupChecks())
        return;

    // Issues that did not disable the vehicle are merely logged, after it is already awake.
    SetAwaken(true);
    if (Problems().HasIssues())
        ToolkitDebug::Log(fmt::format("The vehicle '{}' might have some issues that need to be fixed, for some "
                                      "features are currently unavailable unless they're fixed!",
                                      Name()),
                          *this);
}

// True only when the setup is sound and an enabled manager exists. Even when a missing manager is
// created here the answer is false, so the present restart is given up.
bool Vehicle::TryRestart() {
    if (HasInternalErrors() || !IsSetupDone() || DisableOnProblemsIn(Section::General))
        return false;

    if (!Manager()) {
        if (const auto created = VehicleManager::GetOrCreateInstance())
            ToolkitDebug::Log("The Vehicle Manager couldn't be found! The Vehicle behaviour created a new one.",
                              created);
        return false;
    }
    if (!Manager()->Enabled()) {
        ToolkitDebug::Warning(
            "The Vehicle Manager seems to be disabled! Therefore some features aren't going to work as expected.",
            Manager());
        return false;
    }
    return true;
}

bool Vehicle::DisableOnProblemsIn(SettingsEditorFoldout section) {
    return Settings()->Problems().DisableToolkitBehaviourOnProblems(section, *this);
}

// The check on errors runs only if the one on warnings has not disabled the vehicle already.
bool Vehicle::FailsSetupChecks() {
    return Problems().DisableVehicleOnWarnings() || Problems().DisableVehicleOnErrors();
}

// Rebuilds what belongs to the vehicle itself, leaving out the lamps, chassis, wheel instances and
// interior that Restart sees to. Initialize blanks the state first, so whatever is set below
// starts from nothing, and a return before the end leaves the vehicle asleep.
void Vehicle::RestartAlone() {
    SetAwaken(false);
    Initialize();
    if (Problems().DisableVehicleOnInternalErrors() || DisableOnProblemsIn(Section::General) ||
        DisableOnProblemsIn(Section::VFX) || !TryRestart())
        return;

    // The scale is reset before the wheels and bounds are refreshed, so that neither is measured
    // on a stretched vehicle.
    Transform().SetLocalScale(host::Vector3::one);
    RefreshWheels();
    RefreshBounds();
    RefreshAIBehaviours();
    trailerLink = GetComponent<Base::VehicleTrailerLink>();

    // From here on a trailer and a powered vehicle part ways: a trailer has no differentials,
    // gears or engine start to prepare.
    if (isTrailer)
        TrailerInstance()->Restart();
    else
        RestartDrivetrain();

    // For trailers, electric vehicles and a chassis without an exhaust, the joint stays null as
    // Initialize left it, and exhaustHadJoint becomes false.
    if (chassis && chassis->ExhaustModel() && !isTrailer && !IsElectric())
        exhaustJoint = chassis->ExhaustModel()->GetComponent<host::HingeJoint>();
    exhaustHadJoint = static_cast<bool>(exhaustJoint);
    sfx = std::make_shared<SFXSheet>(*this);

    vfx = std::make_shared<VFXSheet>(*this);

    // This replaces the whole of stats, so anything written there earlier in the restart would be
    // lost. That is why the running engine is not set until the end.
    RestartStats();
    MeasureMotorTires();
    WeightDistribution();
    RefreshLayersAndTags();
    if (interior && Settings()->useInterior)
        interior->RefreshLamps();
    if (FailsSetupChecks())
        return;

    // The copies are taken once the drivetrain, wheels and stats have been set up, so that they do
    // not start from the state before the restart.
    MakeJobCopies();
    if (!isTrailer) {
        RequestChangeGear(neutralGear, true);
        RefreshGearShiftRPMFactor();
    }

    // The vehicle is awake before the manager refreshes its lists, so the manager does not meet it
    // asleep.
    SetAwaken(true);
    if (Manager()->autoRefreshVehicles)
        Manager()->RefreshVehicles();
    if (Manager()->autoRefreshPlayer)
        Manager()->RefreshPlayer();
    // A vehicle driven by AI starts with its engine running whatever the start mode; a player's
    // does so only under Always.
    if (!isTrailer && (Settings()->engineStartMode == EngineStartMode::Always || isAI))
        stats.isEngineRunning = true;
}

// Puts the run-time state back to blank, so that a second restart carries nothing over from the
// first. It may run on a vehicle that was never started, hence the tests for null.
void Vehicle::Initialize() {
    SetAwaken(false);
    GetOrCreateRigidbody();
    sfx = nullptr;
    // The member is already null while the old sheet removes its exhaust effects, and this comes
    // before the effects' parent object is destroyed below.
    if (const auto effects = std::exchange(vfx, nullptr))
        effects->DestroyExhaustEffects();
    // The old parents go at once rather than later, because RestartAlone makes new sheets within
    // the same call.
    for (const auto& parent : {SFXParent, VFXParent}) {
        if (parent)
            host::DestroyNow(parent->Owner());
    }
    EndGhostPeriod();
    vehicleRenderers.clear();

    aiBehaviours.clear();
    // With the list empty, -1 cannot be mistaken for the index of a behaviour.
    lastActiveAIBehaviourIndex = -1;
    darknessWeatherZones.Clear();
    fogWeatherZones.Clear();
    trailerLink = nullptr;
    exhaustJoint = nullptr;
    exhaustHadJoint = false;
    inputs = {};
    stats = {};
    orgAverageMotorWheelsFrictionStiffnessSqr = 0;
    autoShutDownTimer = 0;
    NOSRegenerateTimer = 0;
    gearShiftRPMFactor = 0;
    heldPedal = speedGain = gainedFrom = 0;
    coastsPastItsGear = false;
    weightDistribution = 0;
    steerDirection = velocityDirection = {0, 0, 0, 0};
    canShiftDown = true;
    burnoutIntensity = 0;
}

// Fetches the body or adds one, then overwrites its mass, drag and motion, so a restart also
// brings a moving vehicle to a stop. With internal errors it returns null and leaves the member as
// it was.
host::Ref<host::RigidBody> Vehicle::GetOrCreateRigidbody() {
    if (HasInternalErrors())
        return nullptr;

    rigidbody = GetComponent<host::RigidBody>();
    if (!rigidbody) {
        rigidbody = Owner().AddComponent<host::RigidBody>();
        // Set only on a body made here; one that was already on the object keeps its own
        // interpolation.
        rigidbody->SetInterpolation(host::Interpolation::Interpolate);
    }

    const StabilityModule& module = *Stability();
    rigidbody->SetUseGravity(true);
    rigidbody->SetKinematic(false);
    rigidbody->SetMass(ChassisWeight());
    rigidbody->SetDrag(module.Drag());
    // The general scale applies to the turning drag too: a scale of 2 and an angular drag of 0.5
    // give 1.
    rigidbody->SetAngularDrag(module.DragScale() * module.AngularDrag());
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    return rigidbody;
}

void Vehicle::RestartDrivetrain() {
    TransmissionModule& gearbox = *Transmission();
    // A differential that the gearbox does not have comes back as null and is skipped.
    for (auto* differential : {gearbox.FrontDifferential(), gearbox.CenterDifferential(), gearbox.RearDifferential()}) {
        if (differential)
            differential->Initialize();
    }

    // Asking sizes the gear tables, which cannot be done once the vehicle is awake.
    if (float unused; Engine())
        gearbox.GetGearShiftOverrideSpeed(0, unused);
}

void Vehicle::RestartStats() {
    stats = StatsAccess(*this);
    // All bottles start full: two bottles of a capacity of 5 give 10.
    if (const BehaviourModule* module = Behaviour(); module && module->useNOS)
        stats.NOS = module->NOSCapacity() * module->NOSBottlesCount();
    RefillFuelTank();
}

// Fills the tank to capacity; a trailer's value is left alone.
void Vehicle::RefillFuelTank() {
    if (!isTrailer)
        stats.fuelTank = Behaviour()->FuelCapacity();
}

// Averages the grip of the driven tires. Without motor wheels it returns at once, which avoids a
// division by zero and keeps the zero set by Initialize.
void Vehicle::MeasureMotorTires() {
    if (MotorWheels().empty())
        return;

    float sum = 0;
    for (const auto& wheel : MotorWheels()) {
        if (!wheel->Instance || !wheel->Instance->TireCompound())
            continue;
        const Base::VehicleTireCompound& compound = *wheel->Instance->TireCompound();
        // Forward and sideways stiffness are multiplied together, so 1.2 and 1.5 give 1.8; this is
        // why the result is named a square.
        const float stiffness = compound.wheelColliderAccelerationFriction.GetStiffness(0) *
                                compound.wheelColliderSidewaysFriction.GetStiffness(0);
        sum += compound.GetStiffness(stiffness, wheel->Instance->Width() * 1000, 0);
    }
    orgAverageMotorWheelsFrictionStiffnessSqr = sum / MotorWheels().size();
}

// Each list is emptied and refilled in the order of its source, so entry i of wheelsAccess belongs
// to wheels[i]. The wheels are dereferenced untested, so the list must hold no null by now.
void Vehicle::MakeJobCopies() {
    grounds.clear();
    for (const GroundModule& ground : Settings()->Grounds())
        grounds.emplace_back(ground);
    wheelsAccess.clear();
    for (const auto& wheel : wheels)
        wheelsAccess.emplace_back(*wheel);

    behaviourAccess = BehaviourAccess(Behaviour());
    transmissionAccess = TransmissionAccess(Transmission());
    engineAccess = Base::VehicleEngineAccess(Engine());
}

void Vehicle::RefreshLayersAndTags() {
    if (HasInternalErrors())
        return;

    const ToolkitSettings& settings = *Settings();
    Owner().SetLayer(settings.vehiclesLayer);
    // A vehicle driven by AI keeps the tag it had, so that it is not taken for the player's.
    if (!isAI)
        Owner().SetTag(settings.playerVehicleTag);

    const int interfaceLayer = host::Layers::Find("UI");
    // Inactive parts are included, so one that is switched on later already has the right layer.
    // Parts on the interface layer stay there.
    for (const auto& part : GetComponentsInChildren<host::Transform>(host::Inactive::Include)) {
        if (part->Owner().Layer() != interfaceLayer)
            part->Owner().SetLayer(settings.vehiclesLayer);
    }
    // The wheels come after the general pass, which would otherwise put models lying under the
    // vehicle back on the vehicle layer.
    for (const auto& wheel : wheels) {
        if (!wheel || !wheel->Model())
            continue;
        for (const auto& part : wheel->Model()->GetComponentsInChildren<host::Transform>(host::Inactive::Include))
            part->Owner().SetLayer(settings.vehicleWheelsLayer);
    }
}

// Creates the holder under the chassis only when the vehicle has at least one pivot and no holder
// exists yet, so repeated calls add nothing.
void Vehicle::RefreshIKPivots() {
    if (isTrailer || !chassis || !GetComponentInChildren<IK::VehicleIKPivot>(host::Inactive::Include))
        return;
    if (!chassis->Transform().Find("IKPivots"))
        host::SceneObject::Create("IKPivots", chassis->Transform());
}

} // namespace Trevant::Core
