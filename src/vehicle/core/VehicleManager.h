#pragma once

#include "vehicle/core/ToolkitBehaviour.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace host {
class AudioLowPassFilter;
}

namespace Trevant {

namespace Core {
class Vehicle;
class VehicleGroundMapper;
} // namespace Core

/// The scene's registry: it lists the vehicles and the ground mappers, chooses the player's vehicle, runs the input
/// manager and muffles the listeners while the camera is in the cabin. Lives on the game-controller object; a second
/// one stays inert. Its lists are as of their last refresh, so an entry may have been destroyed since.
class VehicleManager final : public ToolkitBehaviour {
public:
    using Vehicles = std::vector<host::Ref<Core::Vehicle>>;
    using GroundMapperList = std::vector<host::Ref<Core::VehicleGroundMapper>>;

    static constexpr int executionOrder = -99;

    static const host::Ref<VehicleManager>& Instance() { return Manager(); }
    /// None while there are internal errors.
    static host::Ref<VehicleManager> GetOrCreateInstance();

    void Restart();
    void RefreshVehicles();
    void RefreshPlayer();
    void RefreshGroundMappers();

    /// The vehicles on active objects, trailers aside.
    const Vehicles& ActiveVehicles() const;
    void SetActiveVehicles(Vehicles value) { activeVehicles = std::move(value); }
    const Vehicles& AIVehicles() const;
    void SetAIVehicles(Vehicles value) { aiVehicles = std::move(value); }
    const GroundMapperList& GroundMappers();

    const host::Ref<Core::Vehicle>& PlayerVehicle() const { return playerVehicle; }
    void SetPlayerVehicle(host::Ref<Core::Vehicle> value) { playerVehicle = value; }
    /// The vehicle that the player should drive. Without a usable one, the first that has no AI is taken.
    const host::Ref<Core::Vehicle>& PlayerTarget() const { return playerTarget; }
    void SetPlayerTarget(host::Ref<Core::Vehicle> value);

    std::int8_t PlayerGamepadIndex() const;
    void SetPlayerGamepadIndex(std::int8_t value);
    bool ApplyPlayerGamepadIndexToInputsManagerAtRuntime() const {
        return applyPlayerGamepadIndexToInputsManagerAtRuntime;
    }
    void SetApplyPlayerGamepadIndexToInputsManagerAtRuntime(bool value);

    void Describe(host::Fields& fields) override;

    bool autoRefreshPlayer = true;   // choose the player's vehicle on a restart and on a new target
    bool autoRefreshVehicles = true; // collect the vehicles at the same moments
    bool nightMode = false;          // the scene says that it is night; lamps read it
    bool fogTime = false;            // the scene says that it is foggy; lamps and indicators read it

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    void Resign();
    bool CanRefresh() const;
    void TryApplyPlayerGamepadIndexToInputsManager() const;
    void AttachLowPassFilters();
    void MuffleListeners(bool cameraIsInside);

    std::optional<Vehicles> activeVehicles;
    std::optional<Vehicles> aiVehicles;
    std::optional<GroundMapperList> groundMappers;
    host::Ref<Core::Vehicle> playerVehicle;
    host::Ref<Core::Vehicle> playerTarget;
    std::int8_t playerGamepadIndex = 0; // -1: none
    bool applyPlayerGamepadIndexToInputsManagerAtRuntime = true;

    std::vector<host::Ref<host::AudioListener>> listeners;
    std::vector<host::Ref<host::AudioLowPassFilter>> listenerLowPassFilters;
    bool followerIsInsideVehicle = false;
    bool awaking = false; // a restart is under way
};

} // namespace Trevant
