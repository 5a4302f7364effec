/*
 * Runs the rig's life cycle and keeps its list of views. Restart clears the state, claims the
 * shared slot, collects the child cameras and selects an entry; OnCreate and OnEnable call it
 * until it has run to its end. The list is built on the first look after it was emptied, from the
 * settings' presets and the vehicle's pivots. Lookups go through VehicleInstance, which can itself
 * restart the rig, so an index taken earlier may no longer fit afterwards.
 */
#include "vehicle/camera/VehicleFollower.h"

#include "vehicle/camera/VehicleFollowerPivotAccess.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "host/audio/AudioListener.h"
#include "host/graphics/Camera.h"
#include "host/scene/Scene.h"

namespace Trevant::Core {

namespace {

constexpr std::size_t mostObstacleHits = 30;

/// Two enabled listeners must never coexist, not even for the length of this call.
void AddListener(host::SceneObject& object) {
    const bool isSpare = static_cast<bool>(host::Scene::FindComponent<host::AudioListener>());
    object.SetActive(!isSpare);
    object.AddComponent<host::AudioListener>()->SetEnabled(!isSpare);
    object.SetActive(true);
}

} // namespace

VehicleFollower::VehicleFollower() = default;
VehicleFollower::~VehicleFollower() = default;

host::Ref<VehicleFollower> VehicleFollower::GetOrCreateInstance() {
    if (HasInternalErrors())
        return {};
    if (!Instance())
        Shared().follower = host::Scene::FindComponent<VehicleFollower>(host::Inactive::Include);
    if (Instance())
        return Instance();

    const auto object = host::SceneObject::Create("VehicleFollower");
    // Restart turns down a rig without a child camera, and OnCreate calls Restart, so the camera
    // has to exist before the rig component is added.
    host::SceneObject::Create("Camera", object->Transform())->AddComponent<host::Camera>();
    const auto rig = object->AddComponent<VehicleFollower>();
    AddListener(*object);
    return Shared().follower = rig;
}

void VehicleFollower::Restart() {
    // With the flag down, the calls to VehicleInstance() further on just store the vehicle and do
    // not start another restart.
    SetAwaken(false);
    Initialize();
    if (HasInternalErrors() || !IsSetupDone() || (Instance() && Instance() != this) || !Enabled())
        return;

    Shared().follower = this;
    if (!CollectCameraInstances())
        return;

    // The late pass may come before the next frame pass, and must already show the first camera.
    stats.cameraChangeTimer = CameraChangeTime();
    stats.cameraChangeFactor = 1;
    if (Settings()->Problems().DisableToolkitBehaviourOnProblems(SettingsEditorFoldout::PlayerInputs, *this))
        return;

    // Initialize has emptied the list and the vehicle. This call fetches both again and selects
    // the entry, which the next lines read from stats.
    RefreshCurrentCamera();
    stats.followerPivotChangeFactor = stats.currentCamera.isPivotCamera ? 1 : 0;
    if (VehicleInstance() && vehicleInstance->IsActiveAndEnabled())
        MoveToVehicle();
    stats.vehiclesLayerMask = host::LayerMask::Of(Settings()->vehiclesLayer);
    obstacleHits.resize(mostObstacleHits);
    Transform().SetParent({});
    // Raised last: each early return above leaves the flag down, so that the next OnEnable tries
    // again.
    SetAwaken(true);
}

void VehicleFollower::Initialize() {
    DisposeNativeArrays();
    cameraInstances.clear();
    obstacleHits.clear();
    vehicleInstance = {};
    inputs.reset();
    inputsAccess = {};
    trailerRoom.reset();
    stats = {};
}

void VehicleFollower::DisposeNativeArrays() {
    // The list goes with its arrays, so that the next look at it builds them anew.
    cameras.clear();
    camerasAccess.clear();
    followerPivotsIndexes.clear();
    targetRotations.clear();
    currentRotations.clear();
    targetPositions.clear();
    pivotsAccess.clear();
}

/// Tells whether they are fit for use: the stages move each camera against the rig, which takes a child object.
bool VehicleFollower::CollectCameraInstances() {
    cameraInstances = GetComponentsInChildren<host::Camera>();
    return !cameraInstances.empty() && !GetComponent<host::Camera>();
}

// Expects a stored vehicle. Weight() sets how far the rig jumps: at 1 it lands on the vehicle, and
// at 0.5 a field of view of 60 with a minimum of 50 becomes 55.
void VehicleFollower::MoveToVehicle() {
    if (HasCameras())
        for (const auto& camera : cameraInstances)
            camera->SetFieldOfView(
                Utility::LerpUnclamped(camera->FieldOfView(), stats.currentCamera.fieldOfViewInterval.Min(), Weight()));

    const host::Transform& vehicle = vehicleInstance->Transform();
    Transform().SetPositionAndRotation(host::LerpUnclamped(Transform().Position(), vehicle.Position(), Weight()),
                                       host::LerpUnclamped(Transform().Rotation(), vehicle.Rotation(), Weight()));
}

const host::Ref<Vehicle>& VehicleFollower::VehicleInstance() {
    if (Manager() && Manager()->PlayerVehicle() != vehicleInstance) {
        vehicleInstance = Manager()->PlayerVehicle();
        if (Awaken())
            Restart();
    }
    return vehicleInstance;
}

const VehicleFollower::PivotList* VehicleFollower::Pivots() {
    return VehicleInstance() && vehicleInstance->Chassis() ? vehicleInstance->Chassis()->FollowerPivots() : nullptr;
}

const VehicleFollower::CameraList* VehicleFollower::Cameras() {
    if (HasInternalErrors() || !VehicleInstance())
        return nullptr;
    // Emptiness is the sign that the list is due, so clearing it is enough to have it rebuilt.
    // When no entry fits, each call tries again.
    if (!HasCameras())
        BuildCameraList();
    return HasCameras() ? &cameras : nullptr;
}

// Adds one element to each parallel list per entry. With presets follower, pivot, follower and two
// pivots bound to preset 1, the entries get the pivot indexes -1, 0, 1, -1, so entry 3 is preset
// 2. A pivot preset that no pivot is bound to gives no entry.
void VehicleFollower::BuildCameraList() {
    const auto add = [this](const std::shared_ptr<VehicleCamera>& preset, int pivotIndex) {
        cameras.push_back(preset);
        camerasAccess.emplace_back(preset);
        followerPivotsIndexes.push_back(pivotIndex);
    };
    const PivotList* pivots = Pivots();
    const auto& presets = Settings()->Cameras();
    for (int preset = 0; preset < std::ssize(presets); ++preset) {
        if (presets[preset]->Type() == VehicleCamera::CameraType::Follower) {
            add(presets[preset], -1);
            continue;
        }
        for (int index = 0; pivots && index < std::ssize(*pivots); ++index)
            if (const auto& pivot = (*pivots)[index]; pivot && pivot->CameraIndex() == preset)
                add(presets[preset], index);
    }

    constexpr host::Quaternion unset{0, 0, 0, 0};
    targetRotations.assign(cameras.size(), unset);
    currentRotations.assign(cameras.size(), unset);
    targetPositions.assign(cameras.size(), {});
    SelectNearestCamera(stats.currentCameraIndex);
}

// Looks at the stored list only. BuildCameraList ends here, so a call to Cameras() would recurse
// without end whenever the list came out empty. With four entries, 9 selects 3 and -2 selects 0.
void VehicleFollower::SelectNearestCamera(int index) {
    if (HasCameras())
        stats.SelectCamera(Utility::Clamp(index, 0, static_cast<int>(cameras.size()) - 1), camerasAccess,
                           followerPivotsIndexes);
}

void VehicleFollower::RefreshCurrentCamera() {
    if (Cameras())
        SelectNearestCamera(stats.currentCameraIndex);
}

int VehicleFollower::CurrentCameraIndex() const {
    return HasInternalErrors() ? -1 : stats.currentCameraIndex;
}

void VehicleFollower::SetCurrentCameraIndex(int value) {
    // A changed vehicle restarts the rig at this point, so the value is applied to the new list.
    if (Cameras())
        SelectNearestCamera(value);
}

int VehicleFollower::CurrentPivotIndex() {
    const PivotList* pivots = Pivots();
    return pivots && !pivots->empty() ? stats.currentPivotIndex : -1;
}

bool VehicleFollower::IsInsideVehicle() {
    if (!Cameras() || !stats.currentCamera.isPivotCamera)
        return false;
    const PivotList* pivots = Pivots();
    if (!pivots || stats.currentPivotIndex >= std::ssize(*pivots))
        return false;
    const auto& pivot = (*pivots)[stats.currentPivotIndex];
    return pivot && pivot->IsInsideVehicle();
}

// The sheet is made on first use and destroyed by Initialize, so a reference to it must not
// outlive a restart.
VehicleFollower::InputsSheet& VehicleFollower::Inputs() {
    return inputs ? *inputs : inputs.emplace(this);
}

void VehicleFollower::SetFieldOfView(float angle, bool state) {
    userFieldOfView = Utility::Max(angle, 0.0f);
    setUserFieldOfView = state;
}

bool VehicleFollower::GetFieldOfView(float& angle) const {
    angle = userFieldOfView;
    return setUserFieldOfView;
}

void VehicleFollower::OnCreate() {
    if (!Awaken())
        Restart();
}

// OnDisable gives up the shared slot but keeps the rig's state, so a rig that is already set up
// just takes the slot back, and only if it is free.
void VehicleFollower::OnEnable() {
    if (!Awaken())
        Restart();
    else if (!Instance())
        Shared().follower = this;
}

void VehicleFollower::OnDisable() {
    Resign();
}

void VehicleFollower::OnDestroy() {
    Resign();
    DisposeNativeArrays();
}

// A second rig that goes away must leave the slot of the first alone.
void VehicleFollower::Resign() {
    if (Instance() == this)
        Shared().follower = {};
}

void VehicleFollower::Describe(host::Fields& fields) {
    FollowerOptions::Describe(fields);
}

} // namespace Trevant::Core
