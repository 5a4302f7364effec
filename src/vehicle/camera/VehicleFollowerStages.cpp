/*
 * Moves a chase camera after one vehicle in stages, with most of the work done by jobs that are
 * built from the follower's state and executed on the spot. A physics step turns hard landings
 * into jolts, a frame takes in the inputs, and the late frame orbits, calculates, aims the cameras
 * and writes the outcome to the scene. `stats` is handed to each job built here and carries state
 * from one stage to the next. The stages test IsFollowing() before they touch the vehicle.
 */
#include "vehicle/audio/SFXSheet.h"
#include "vehicle/camera/FollowerJobs.h"
#include "vehicle/camera/VehicleFollowerPivotAccess.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/records/SteeringAccess.h"
#include "vehicle/physics/trailer/VehicleTrailer.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "host/audio/AudioListener.h"
#include "host/graphics/Camera.h"
#include "host/math/Random.h"

namespace Trevant::Core {

namespace {

// A change of 8 m/s makes a jolt of 1, and one of 16 m/s reaches `strongestJolt`.
constexpr float joltPerVelocity = 0.125f; // s/m
constexpr float strongestJolt = 2;
constexpr float spentJolt = 0.25f; // what may be left of a jolt when the next one is taken

// EaseTrailerRoom() takes its address, so it has to live as long as the program does.
const Base::FollowerModifierModule noTrailer; // its defaults make no room

} // namespace

// The order matters: the vehicle is tested for null before it is asked whether it is active.
bool VehicleFollower::IsFollowing() const {
    return Awaken() && vehicleInstance && vehicleInstance->IsActiveAndEnabled() && HasCameras();
}

// Reads the vehicle without a null test, so callers must have passed IsFollowing() first.
host::Ref<Base::VehicleTrailer> VehicleFollower::ConnectedTrailer() const {
    const auto link = vehicleInstance->TrailerLink();
    return link ? link->ConnectedTrailer : nullptr;
}

/// The room that a hitched trailer asks for is eased in and out at the rate of the chase height, rather than taken
/// in the frame of the hitch: the trailer's factors would otherwise move the camera by metres at once.
Base::FollowerModifierAccess VehicleFollower::EaseTrailerRoom() {
    const auto trailer = ConnectedTrailer();
    const Base::FollowerModifierAccess target(trailer ? &trailer->FollowerModifier() : &noTrailer);
    // The first call has nothing to ease from and takes the target whole, so a vehicle that
    // already has a trailer starts out with its full room.
    if (!trailerRoom)
        return *(trailerRoom = target);

    // A damping of 5 over a frame of 0.02 s closes a tenth of the gap. The clamp keeps a long
    // frame from overshooting: 0.3 s would otherwise give 1.5.
    const float share = Utility::Clamp01(HeightDamping() * host::Time::DeltaTime());
    trailerRoom->distance = Utility::Lerp(trailerRoom->distance, target.distance, share);
    trailerRoom->height = Utility::Lerp(trailerRoom->height, target.height, share);
    return *trailerRoom;
}

host::Vector3 VehicleFollower::LookPivot(const VehicleCameraAccess& camera, float side) const {
    host::Vector3 point{LookPointOffset().x, 0, LookPointOffset().z};
    if (vehicleInstance) {
        // The sign of the orbit angle does not count. The factor is -1 at 0 degrees, 0 at 90 and 1
        // at 180, so the point slides from one end of the vehicle to the other as the camera goes
        // round.
        const float along = side * Utility::Lerp(-1, 1, std::abs(stats.xOrbitAngle) / 180);
        point.x += vehicleInstance->Bounds().extents.x * static_cast<float>(camera.pivotPoint.x);
        // With a wheel base of 2.6 m, `along` at 1 and a pivot point of 1, this adds 1.3 m, half
        // the wheel base.
        point.z += along * static_cast<float>(camera.pivotPoint.z) * vehicleInstance->WheelBase() * 0.5f;
    }
    return point;
}

void VehicleFollower::ApplyCollisionShaking(host::Vector2 velocity) {
    using enum VehicleCamera::ImpactAxis;
    // A new jolt is taken only when it has a length of at least 1 and the last one has died down
    // to `spentJolt` or less, so a series of contacts does not restart the shake each time.
    // Squared lengths save the roots.
    if (!Cameras() || stats.currentCamera.impactAxes == None || velocity.SqrMagnitude() < 1 ||
        stats.impactVelocity.SqrMagnitude() > Utility::Square(spentJolt))
        return;
    // The length was tested with both axes, so a hit along an axis that this camera ignores can
    // pass and still store zero.
    stats.impactVelocity = {stats.currentCamera.HasImpactAxis(HorizontalX) ? velocity.x : 0,
                            stats.currentCamera.HasImpactAxis(VerticalY) ? velocity.y : 0};
}

/// Watches for hard landings, which the wheels take without any contact of the body.
void VehicleFollower::OnPhysicsStep() {
    if (!Awaken() || !Cameras() || !IsFollowing())
        return;

    Vehicle& vehicle = *vehicleInstance;
    // The exchange stores the new velocity and hands back the one from the step before, so both
    // are at hand for the comparison.
    stats.lastVehicleLocalVelocity = std::exchange(stats.vehicleLocalVelocity, vehicle.Stats().localVelocity);
    const float change = std::abs(stats.lastVehicleLocalVelocity.y - stats.vehicleLocalVelocity.y);
    if (change > Utility::Average(Settings()->damageLowVelocity, Settings()->damageMediumVelocity)) {
        // The jolt cannot exceed the time spent in the air: a change of 12 m/s asks for 1.5, but
        // after 1.2 s aloft it gets 1.2. As ApplyCollisionShaking() drops anything below 1,
        // shorter hops do not shake the camera.
        const float limit = Utility::Min(vehicle.Stats().lastAirTime, strongestJolt);
        ApplyCollisionShaking({0, Utility::Clamp(change * joltPerVelocity, 0.0f, limit)});
        // The sound grows with the square of the change and is not held by `limit`, so it can play
        // for a landing that leaves the camera still.
        if (vehicle.sfx)
            vehicle.sfx->WallImpact(change * change * joltPerVelocity, vehicle.Transform().Position());
    }
}

void VehicleFollower::OnFrame() {
    if (!Awaken() || !Cameras() || !IsFollowing())
        return;

    Inputs().Update();
    // Taken after the update, and kept because Orbit() reads the same snapshot later in the frame.
    inputsAccess = Inputs();
    UpdateJob{.stats = stats,
              .options = *this,
              .inputs = inputsAccess,
              .cameras = camerasAccess,
              .followerPivotsIndexes = followerPivotsIndexes,
              .vehicleStats = vehicleInstance->Stats(),
              .vehicleTransform = vehicleInstance->Transform(),
              .vehicleExtents = vehicleInstance->Bounds().extents,
              .deltaTime = host::Time::DeltaTime(),
              .time = host::Time::Now()}
        .Execute();
}

// The order is binding. Calculations() refreshes the pivots and the trailer room that
// UpdateCameras() reads, and ApplyTargets() works from the same rotations and positions that
// UpdateCameras() hands to its job.
void VehicleFollower::OnLateFrame() {
    Orbit();
    Calculations();
    UpdateCameras();
    ApplyTargets();
    ShakingAndObstaclesDetection();
}

void VehicleFollower::Orbit() {
    if (!IsFollowing())
        return;

    OrbitJob{.stats = stats,
             .options = *this,
             .inputs = inputsAccess,
             .deltaTime = host::Time::DeltaTime(),
             .legacyInputs = Settings()->inputSystem == InputSystem::LegacyInputManager}
        .Execute();
    // Off while a distant orbit is skipped. ApplyTargets() switches it on again once the transform
    // has its new place.
    if (Listener())
        Listener()->SetEnabled(!stats.skippingDistantOrbit);
}

void VehicleFollower::Calculations() {
    if (!IsFollowing())
        return;

    Vehicle& vehicle = *vehicleInstance;
    // Rebuilt each time, and cleared first so that a vehicle without a chassis or pivot list
    // leaves no old entries. A pivot that is gone still fills its place with zeros, which keeps
    // the positions in step with the chassis's list.
    pivotsAccess.clear();
    if (const PivotList* pivots = vehicle.Chassis() ? vehicle.Chassis()->FollowerPivots() : nullptr)
        pivotsAccess.assign(pivots->begin(), pivots->end());

    // EaseTrailerRoom() moves the room on by one frame's share, so it must run once a frame;
    // UpdateCameras() reads the stored result instead of calling it again.
    CalculationsJob{.stats = stats,
                    .options = *this,
                    .vehicleInputs = vehicle.Inputs(),
                    .vehicleStats = vehicle.Stats(),
                    .vehicleTransform = vehicle.Transform(),
                    .vehicleExtents = vehicle.Bounds().extents,
                    .vehicleLastPivotPoint = VehicleLastPivotPoint(),
                    .vehiclePivotPoint = VehiclePivotPoint(),
                    .maximumSteerAngle = SteeringAccess(vehicle.Steering()).maximumSteerAngle,
                    .enginePower = vehicle.engineAccess.power,
                    .vehicleWheelsCount = static_cast<int>(vehicle.Wheels().size()),
                    .trailerFollowerModifier = EaseTrailerRoom(),
                    .randomInsideUnitSphere = host::Random::InsideUnitSphere(),
                    .shakingSpeed = ShakeSpeed() * ShakeSpeedMultiplier(),
                    .deltaTime = host::Time::DeltaTime(),
                    .time = host::Time::Now()}
        .Execute();
}

void VehicleFollower::UpdateCameras() {
    if (!IsFollowing())
        return;

    UpdateCameraJob{.stats = stats,
                    .pivots = pivotsAccess,
                    .followerPivotsIndexes = followerPivotsIndexes,
                    .targetRotations = targetRotations,
                    .currentRotations = currentRotations,
                    .targetPositions = targetPositions,
                    .vehicleTransform = vehicleInstance->Transform(),
                    .trailerFollowerModifier = trailerRoom,
                    .rotationDamping = RotationDamping(),
                    .deltaTime = host::Time::DeltaTime()}
        .Execute();
}

void VehicleFollower::ApplyTargets() {
    if (!IsFollowing())
        return;

    // Must come first: the loops below use each camera without a null test, and both lists have to
    // agree in length and order.
    std::erase_if(cameraInstances, [](const auto& camera) { return !camera; });
    camerasFieldOfView.clear();
    for (const auto& camera : cameraInstances)
        camerasFieldOfView.push_back(camera->FieldOfView());
    // The job works on these copies, and the scene is written once, after it has finished.
    host::Vector3 position = Transform().Position();
    host::Quaternion rotation = Transform().Rotation();

    ApplyTargetsJob{.position = position,
                    .rotation = rotation,
                    .camerasFieldOfView = camerasFieldOfView,
                    .stats = stats,
                    .options = *this,
                    .currentRotations = currentRotations,
                    .targetPositions = targetPositions,
                    .userFieldOfView = setUserFieldOfView ? std::optional(userFieldOfView) : std::nullopt}
        .Execute();

    for (std::size_t index = 0; index < cameraInstances.size(); ++index)
        cameraInstances[index]->SetFieldOfView(camerasFieldOfView[index]);
    Transform().SetPositionAndRotation(position, rotation);
    if (Listener())
        Listener()->SetEnabled(true);
}

} // namespace Trevant::Core
