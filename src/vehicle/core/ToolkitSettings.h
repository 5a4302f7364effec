#pragma once

#include "vehicle/core/ToolkitScriptableObject.h"
#include "vehicle/core/settings/AIOptions.h"
#include "vehicle/core/settings/BehaviourOptions.h"
#include "vehicle/core/settings/DamageOptions.h"
#include "vehicle/core/settings/EditorOptions.h"
#include "vehicle/core/settings/GeneralOptions.h"
#include "vehicle/core/settings/PlayerInputOptions.h"
#include "vehicle/core/settings/SettingsProblemsSheet.h"
#include "vehicle/core/settings/SoundOptions.h"
#include "vehicle/core/settings/VisualOptions.h"
#include "vehicle/physics/wheel/GroundModule.h"

#include "utilities/RenderPipeline.h"

#include "host/math/IntVectors.h"

#include <functional>
#include <memory>

namespace Trevant {

namespace AI {
class VehicleAILayer;
}
namespace Base {
class VehicleCharger;
class VehicleEngine;
class VehicleTireCompound;
} // namespace Base
namespace Core {
class VehicleCamera;
}

enum class PhysicsType { WheelCollider };
HOST_ENUM(PhysicsType, WheelCollider)

/// The package's one settings asset: every package-wide option, a base class per section, and the six catalogues
/// whose entries vehicles, wheels, cameras and drivers refer to by index. It is loaded from the resources before the
/// first scene, is never created or saved at run time, and is held until the world ends.
class ToolkitSettings final : public ToolkitScriptableObject,
                              public GeneralOptions,
                              public AIOptions,
                              public BehaviourOptions,
                              public DamageOptions,
                              public PlayerInputOptions,
                              public SoundOptions,
                              public VisualOptions,
                              public EditorOptions {
public:
    using PhysicsType = Trevant::PhysicsType;
    using ProblemsSheet = SettingsProblemsSheet;
    template <class Entry>
    using Catalogue = std::vector<std::shared_ptr<Entry>>;

    static constexpr std::string_view AssetPath = "Settings/TrevantSettings_Data";
    static constexpr std::string_view AssetOldPath = "ScriptableObjects/TrevantSettings_Data";

    /// The held asset, which may be none. Never loads it.
    static const host::Ref<ToolkitSettings>& Instance() { return Settings(); }
    /// The held asset, which is loaded first when forced or when none is held.
    static host::Ref<ToolkitSettings> LoadData(bool forceReload = false);
    /// The settings at a resource path, or none.
    static host::Ref<ToolkitSettings> LoadData(std::string_view path);
    static host::Ref<ToolkitSettings> LoadData(const char* path) { return LoadData(std::string_view(path)); }

    /// True when no asset loads, or when its stored error flag is set.
    static bool HasInternalErrors();
    /// Reloads, and sets the stored flag by whether any catalogue but the chargers' is empty.
    static void RefreshInternalErrors();

    static bool UsingWheelColliderPhysics();
    static bool UsingStandardRenderPipeline();
    static bool UsingUniversal();
    static bool UsingHighDefinition();
    static bool UsingCustomRenderPipeline();

    PhysicsType Physics() const { return physics; }
    void SetPhysics(PhysicsType value);
    Utility::RenderPipeline RenderPipeline();
    const ProblemsSheet& Problems();

    // Reading an empty catalogue, the chargers' aside, refreshes the error flag. The editing operations log what is
    // wrong with a request and then change nothing.

    const Catalogue<AI::VehicleAILayer>& AILayers();
    /// Ignores an empty list.
    void SetAILayers(Catalogue<AI::VehicleAILayer> layers);
    std::vector<std::string> GetAILayersNames(bool useNumbers);
    /// The new layer may chase the player and every other layer, and be chased by them.
    void AddAILayer(std::shared_ptr<AI::VehicleAILayer> layer);
    void MoveAILayer(int index, int newIndex);
    void RemoveAILayer(int index);
    void ResetAILayers();

    // The chase rules throw on an index that names no layer, and cannot be edited while playing.
    bool CanAILayerChasePlayer(int layer);
    bool CanAIChasePlayer(std::string_view layer);
    bool CanAILayersChase(int layer1, int layer2);
    bool CanAILayersChase(std::string_view layer1, std::string_view layer2);
    void SetAILayerChasePlayer(int layer, bool state);
    void SetAILayerChasePlayer(std::string_view layer, bool state);
    void SetAILayerPairChase(int layer1, int layer2, bool state);
    void SetAILayerPairChase(std::string_view layer1, std::string_view layer2, bool state);

    const Catalogue<Core::VehicleCamera>& Cameras();
    std::vector<std::string> GetCamerasNames(bool useNumbers);
    void AddCamera(std::shared_ptr<Core::VehicleCamera> camera);
    void MoveCamera(int index, int newIndex);
    void RemoveCamera(int index);
    void ResetCameras();

    const Catalogue<Base::VehicleEngine>& Engines();
    std::vector<std::string> GetEnginesNames(bool useNumbers);
    void AddEngine(std::shared_ptr<Base::VehicleEngine> engine);
    void MoveEngine(int index, int newIndex);
    void RemoveEngine(int index);
    void ResetEngines();

    const Catalogue<Base::VehicleCharger>& Chargers() const { return chargers; }
    std::vector<std::string> GetChargersNames(bool useNumbers) const;
    void AddCharger(std::shared_ptr<Base::VehicleCharger> charger);
    void MoveCharger(int index, int newIndex);
    void RemoveCharger(int index);
    void ResetChargers();

    const Catalogue<Base::VehicleTireCompound>& TireCompounds();
    std::vector<std::string> GetTireCompoundsNames(bool useNumbers);
    void AddTireCompound(std::shared_ptr<Base::VehicleTireCompound> tireCompound);
    void MoveTireCompound(int index, int newIndex);
    void RemoveTireCompound(int index);
    void ResetTireCompounds();

    const std::vector<Core::GroundModule>& Grounds();
    std::vector<std::string> GetGroundsNames(bool useNumbers);
    void AddGround(const Core::GroundModule& ground);
    void MoveGround(int index, int newIndex);
    void RemoveGround(int index);
    void ResetGrounds();

    void Describe(host::Fields& fields) override;
    void OnFieldsLoaded() override;

protected:
    void Read(std::string_view contents, std::string_view source) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void RenumberChaseRules(const std::function<int(int)>& newIndexOf);

    Catalogue<AI::VehicleAILayer> aiLayers;
    std::vector<int> aiChasePlayerLayers;
    std::vector<host::Vector2Int> aiChaseLayerPairs; // layer x may chase layer y
    Catalogue<Core::VehicleCamera> cameras;
    Catalogue<Base::VehicleEngine> engines;
    Catalogue<Base::VehicleCharger> chargers;
    Catalogue<Base::VehicleTireCompound> tireCompounds;
    std::vector<Core::GroundModule> grounds;

    bool hasInternalErrors = false;
    PhysicsType physics = PhysicsType::WheelCollider;
    Utility::RenderPipeline renderPipeline = Utility::RenderPipeline::Unknown; // asked for on first read
    ProblemsSheet problems;                                                    // bound on first read
};

} // namespace Trevant
