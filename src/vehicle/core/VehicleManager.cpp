/*
 * Runs the registry that knows the scene's vehicles, the player's vehicle, the ground mappers and
 * the audio listeners. A restart claims the shared manager reference, starts the inputs, and then
 * collects vehicles, player, mappers and filters in that order. From then on each frame updates
 * the inputs and muffles the listeners when the camera enters or leaves a vehicle. Only one
 * registry runs at a time: a second one stays unawakened and does no work, and disabling or
 * destroying the running one gives up the reference and disposes of the inputs.
 */
#include "vehicle/core/VehicleManager.h"

#include "vehicle/audio/AudioMixersModule.h"
#include "vehicle/camera/VehicleFollower.h"
#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/hud/VehicleUIController.h"
#include "vehicle/internal/ToolkitDebug.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"

#include "inputs/InputsManager.h"

#include "host/assets/Fields.h"
#include "host/audio/AudioFilters.h"
#include "host/audio/AudioListener.h"
#include "host/scene/Scene.h"
#include "host/system/Application.h"

#include <algorithm>

namespace Trevant {

using Core::Vehicle;
using Core::VehicleGroundMapper;
using ::Utilities::Inputs::InputsManager;

namespace {

// Lets callers loop without asking whether the list was ever built. The result refers to the
// stored list, so it should not be kept across a refresh or a restart.
template <class List>
const List& OrEmpty(const std::optional<List>& list) {
    static const List empty;
    return list ? *list : empty;
}

// Needs held settings, since it reads them without a test.
bool UsesLegacyInputs() {
    return Toolkit::Settings()->inputSystem == InputSystem::LegacyInputManager;
}

/// The first vehicle that has no AI, or failing that the first of all.
host::Ref<Vehicle> DefaultPlayer(const VehicleManager::Vehicles& vehicles) {
    // For an AI car followed by a car without AI the second is returned, for two AI cars the
    // first, and for an empty list none.
    host::Ref<Vehicle> first;
    for (const auto& vehicle : vehicles) {
        if (vehicle && !vehicle->IsAI())
            return vehicle;
        if (!first)
            first = vehicle;
    }
    return first;
}

} // namespace

host::Ref<VehicleManager> VehicleManager::GetOrCreateInstance() {
    // Has to come first: there is no game controller while there are internal errors, and the code
    // below uses it without a test.
    if (HasInternalErrors())
        return {};

    const auto controller = GetOrCreateGameController();
    Shared().manager = controller->GetComponent<VehicleManager>();
    if (!Instance())
        Shared().manager = controller->AddComponent<VehicleManager>();
    return Instance();
}

void VehicleManager::Restart() {
    SetAwaken(false);
    Initialize();
    // A second registry stops here with Awaken() still false, so its OnFrame() returns at once.
    if (HasInternalErrors() || (Instance() && Instance() != this))
        return;

    // The refreshes below ask CanRefresh(), which during play would turn them away because
    // Awaken() is not true yet. Without this flag the lists would stay unfilled.
    awaking = true;
    Shared().manager = this;
    InputsManager::Start();
    // The gamepad index is handed over only after the input manager has started.
    TryApplyPlayerGamepadIndexToInputsManager();
    Core::VehicleFollower::GetOrCreateInstance();

    if (autoRefreshVehicles) {
        RefreshVehicles();
    } else if (!activeVehicles || !aiVehicles) {
        // Initialize() leaves these lists alone, so with automatic refresh off, lists filled
        // earlier survive a restart. If either is missing, both start empty.
        activeVehicles.emplace();
        aiVehicles.emplace();
    }
    // The player is chosen from the active vehicles, so this has to follow their refresh.
    if (autoRefreshPlayer)
        RefreshPlayer();
    RefreshGroundMappers();
    AttachLowPassFilters();
    if (host::Scene::FindComponents<UI::VehicleUIController>().size() > 1)
        ToolkitDebug::Warning("There seem to be 2 active UI Controllers available on the same scene, this is "
                              "unnecessary as only both have the same purpose and may decrease performance!");

    awaking = false;
    SetAwaken(true);
}

// Undoes what an earlier restart attached. The filter list is emptied before the filters are
// destroyed, and the mapper list is reset to missing, which makes the next read look for mappers
// again.
void VehicleManager::Initialize() {
    for (const auto& filter : std::exchange(listenerLowPassFilters, {}))
        host::DestroyNow(filter);
    listeners.clear();
    groundMappers.reset();
    followerIsInsideVehicle = false;
    awaking = false;
}

// Appends one filter for each listener, and relies on Initialize() having emptied the filter list.
// Otherwise a restart would collect filters twice.
void VehicleManager::AttachLowPassFilters() {
    listeners = host::Scene::FindComponents<host::AudioListener>();
    for (const auto& listener : listeners)
        listenerLowPassFilters.push_back(listener->Owner().GetOrAddComponent<host::AudioLowPassFilter>());
}

// A player vehicle must exist when `cameraIsInside` is true. If that vehicle has no audio mixers,
// the cutoff goes to its highest value, as it does outside. The new state is recorded in either
// case, so the next frame does not repeat the work.
void VehicleManager::MuffleListeners(bool cameraIsInside) {
    const Core::AudioMixersModule* mixers = cameraIsInside ? playerVehicle->AudioMixers() : nullptr;
    for (const auto& filter : listenerLowPassFilters)
        if (filter)
            filter->SetCutoffFrequency(mixers ? mixers->InteriorLowPassFreq()
                                              : host::AudioLowPassFilter::highestCutoff);
    followerIsInsideVehicle = cameraIsInside;
}

// During play a refresh is allowed once the registry is awake or while it is waking. Outside play
// it depends on the settings and the setup instead.
bool VehicleManager::CanRefresh() const {
    if (host::Application::IsPlaying())
        return Awaken() || awaking;
    return !HasInternalErrors() && IsSetupDone();
}

void VehicleManager::RefreshVehicles() {
    if (!CanRefresh())
        return;

    // Both lists are built aside and stored together at the end. A scene with a car, an AI car and
    // a trailer gives two active vehicles, one of them driven by AI.
    Vehicles active;
    Vehicles drivenByAI;
    for (const auto& vehicle : host::Scene::FindComponents<Vehicle>()) {
        // The registry wakes before the vehicles, which do not know yet whether they have drivers.
        if (!vehicle->Awaken())
            vehicle->RefreshAIBehaviours();
        if (vehicle->IsTrailer())
            continue;
        active.push_back(vehicle);
        if (vehicle->IsAI())
            drivenByAI.push_back(vehicle);
    }
    activeVehicles = std::move(active);
    aiVehicles = std::move(drivenByAI);
}

void VehicleManager::RefreshPlayer() {
    if (!CanRefresh())
        return;

    // A usable target takes precedence over the current player. An inactive target or a trailer is
    // passed over, and the current player is then kept if it can still drive.
    if (playerTarget && playerTarget->Owner().ActiveInHierarchy() && !playerTarget->IsTrailer())
        playerVehicle = playerTarget;

    const Vehicles& vehicles = ActiveVehicles();
    // The player must also be on the active list. A target missing from it is replaced by the
    // default, and an empty list leaves no player at all.
    const bool canDrive = playerVehicle && playerVehicle->Owner().ActiveInHierarchy() &&
                          std::find(vehicles.begin(), vehicles.end(), playerVehicle) != vehicles.end();
    if (!canDrive)
        playerVehicle = DefaultPlayer(vehicles);
}

void VehicleManager::RefreshGroundMappers() {
    if (!CanRefresh())
        return;

    const auto isInvalid = [](const host::Ref<VehicleGroundMapper>& mapper) {
        return mapper->Type() == VehicleGroundMapper::GroundType::Invalid;
    };
    // Inactive mappers are included. Invalid ones get one restart, and those that are still
    // invalid afterwards are dropped.
    GroundMapperList mappers = host::Scene::FindComponents<VehicleGroundMapper>(host::Inactive::Include);
    for (const auto& mapper : mappers)
        if (isInvalid(mapper))
            mapper->Restart();
    std::erase_if(mappers, isInvalid);
    groundMappers = std::move(mappers);
}

const VehicleManager::Vehicles& VehicleManager::ActiveVehicles() const {
    return OrEmpty(activeVehicles);
}

const VehicleManager::Vehicles& VehicleManager::AIVehicles() const {
    return OrEmpty(aiVehicles);
}

const VehicleManager::GroundMapperList& VehicleManager::GroundMappers() {
    // Unlike the vehicle lists, this one is built on demand. If the refresh is not allowed yet,
    // the result is empty and the next call tries again.
    if (!groundMappers)
        RefreshGroundMappers();
    return OrEmpty(groundMappers);
}

void VehicleManager::SetPlayerTarget(host::Ref<Vehicle> value) {
    playerTarget = value;
    // The vehicles come first, so that a target new to the scene is on the list when the player is
    // chosen.
    if (autoRefreshVehicles)
        RefreshVehicles();
    if (autoRefreshPlayer) {
        // Without this the old player would be kept whenever the new target is missing or
        // unusable; now the default is chosen instead.
        playerVehicle = {};
        RefreshPlayer();
    }
}

std::int8_t VehicleManager::PlayerGamepadIndex() const {
    // The stored index is untouched by legacy inputs and shows again under another input system.
    return UsesLegacyInputs() ? 0 : playerGamepadIndex;
}

void VehicleManager::SetPlayerGamepadIndex(std::int8_t value) {
    if (UsesLegacyInputs()) {
        ToolkitDebug::Warning("Gamepads and joysticks cannot be set while the legacy input manager is in use. Please "
                              "consider another input system.");
        return;
    }
    // Values below -1 are stored as -1, so -5 becomes -1 and 2 stays 2. A negative index is not
    // passed on, and the input manager then keeps the default it had.
    playerGamepadIndex = std::max<std::int8_t>(value, -1);
    TryApplyPlayerGamepadIndexToInputsManager();
}

void VehicleManager::SetApplyPlayerGamepadIndexToInputsManagerAtRuntime(bool value) {
    applyPlayerGamepadIndexToInputsManagerAtRuntime = value;
    TryApplyPlayerGamepadIndexToInputsManager();
}

void VehicleManager::TryApplyPlayerGamepadIndexToInputsManager() const {
    if (host::Application::IsPlaying() && applyPlayerGamepadIndexToInputsManagerAtRuntime && playerGamepadIndex >= 0 &&
        !UsesLegacyInputs())
        InputsManager::SetDefaultGamepadIndex(playerGamepadIndex);
}

void VehicleManager::OnCreate() {
    if (!Awaken())
        Restart();
}

void VehicleManager::OnEnable() {
    // Does nothing right after a successful creation, but restarts a registry that resigned when
    // it was disabled. A second registry also gets another try here, and succeeds if the first has
    // gone.
    if (!Awaken())
        Restart();
}

void VehicleManager::OnFrame() {
    // Without a player vehicle the inputs are not updated either.
    if (!Awaken() || !playerVehicle)
        return;
    if (!UsesLegacyInputs())
        InputsManager::Update();
    // Acts only on a change. The recorded state differs from the follower's, so its opposite is
    // the new state.
    if (Follower() && Follower()->IsInsideVehicle() != followerIsInsideVehicle)
        MuffleListeners(!followerIsInsideVehicle);
}

void VehicleManager::OnDisable() {
    Resign();
}

void VehicleManager::OnDestroy() {
    Resign();
}

// Disabling and then destroying the registry calls this twice. The second call no longer finds
// itself in the shared reference, so the inputs are disposed of once.
void VehicleManager::Resign() {
    SetAwaken(false);
    // The input manager belongs to the running registry, and must outlive a second, inert one.
    if (Instance() == this) {
        Shared().manager = {};
        InputsManager::Dispose();
    }
}

// Only the options are listed. The vehicle lists, the current player and the mappers are run-time
// state that is collected from the scene.
void VehicleManager::Describe(host::Fields& fields) {
    fields("autoRefreshPlayer", autoRefreshPlayer);
    fields("autoRefreshVehicles", autoRefreshVehicles);
    fields("nightMode", nightMode);
    fields("fogTime", fogTime);
    fields("playerTarget", playerTarget);
    fields("playerGamepadIndex", playerGamepadIndex);
    fields("applyPlayerGamepadIndexToInputsManagerAtRuntime", applyPlayerGamepadIndexToInputsManagerAtRuntime);
}

} // namespace Trevant
