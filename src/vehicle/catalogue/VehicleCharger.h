#pragma once

#include "vehicle/core/ToolkitComponent.h"

#include "host/assets/Enum.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class AudioClip;
} // namespace host

namespace Trevant::Base {

class VehicleEngine;

enum class ChargerType { Turbocharger, Supercharger };
HOST_ENUM(ChargerType, Turbocharger, Supercharger)

enum class TurbochargerCount { Single = 1, Twin = 2, Quad = 4 };
HOST_ENUM(TurbochargerCount, Single, Twin, Quad)

enum class SuperchargerKind { Centrifugal, Roots, TwinScrew };
HOST_ENUM(SuperchargerKind, Centrifugal, Roots, TwinScrew)

/// One entry of the settings' charger catalogue: a turbocharger or a supercharger, and the engines that it fits. It
/// is judged against bounds taken from those engines; the bounds and the verdicts are worked out when first read.
class VehicleCharger final : public ToolkitComponent {
public:
    using ChargerType = Base::ChargerType;
    using TurbochargerCount = Base::TurbochargerCount;
    using Supercharger = SuperchargerKind;

    struct AudioModule {
        host::Ref<host::AudioClip> idleClip;
        host::Ref<host::AudioClip> activeClip;
        host::Ref<host::AudioClip> fuelBlowoutClip;
        host::Ref<host::AudioClip> gearBlowoutClip;
        host::Ref<host::AudioClip> revBlowoutClip;

        void Describe(host::Fields& fields);
    };

    /// An unnamed charger, to be loaded into. Does not touch the catalogues.
    VehicleCharger() = default;
    explicit VehicleCharger(std::string_view name);

    /// A duplicate under the next free numbered name.
    static std::shared_ptr<VehicleCharger> CopyOf(const VehicleCharger& source);

    const std::string& Name() const { return name; }
    void SetName(std::string_view value);
    bool IsStock() const { return isStock; }
    void SetIsStock(bool value);
    float MassDifference() const { return massDifference; }
    void SetMassDifference(float value);
    float WeightDistributionDifference() const { return isStock ? 0 : weightDistributionDifference; }
    void SetWeightDistributionDifference(float value);
    ChargerType Type() const { return type; }
    void SetType(ChargerType value);
    TurbochargerCount TurboCount() const { return turboCount; }
    void SetTurboCount(TurbochargerCount value);
    Supercharger SuperchargerType() const { return superchargerType; }
    void SetSuperchargerType(Supercharger value);
    float MinimumBoost() const { return minimumBoost; }
    void SetMinimumBoost(float value);
    float MaximumBoost() const { return maximumBoost; }
    void SetMaximumBoost(float value);
    float InertiaRPM() const { return inertiaRPM; }
    void SetInertiaRPM(float value);
    float ChargerSize() const { return chargerSize; }
    void SetChargerSize(float value);
    const AudioModule& Audio() const { return audio; }
    void SetAudio(const AudioModule& value) { audio = value; }

    bool IsValid();
    bool IsCompatible();
    bool HasIssues();
    void RefreshValidity();

    /// Positions in the engine catalogue. With none listed the charger fits any engine, unless it is stock.
    const std::vector<int>& CompatibleEngineIndexes() const { return compatibleEngineIndexes; }
    /// Throws when a stored index lies outside the engine catalogue.
    const std::vector<std::shared_ptr<VehicleEngine>>& CompatibleEngines();
    bool HasCompatibleEngine(int engineIndex) const { return GetCompatibleEngineIndex(engineIndex) >= 0; }
    int GetCompatibleEngineIndex(int engineIndex) const;
    void AddCompatibleEngine(int engineIndex);
    void SetCompatibleEngine(int index, int engineIndex);
    void RemoveCompatibleEngineAtIndex(int index);
    void ResetCompatibleEngines();
    /// Follows a change in the engine catalogue. `newIndexOf` gives an engine's new position, or -1 when it is gone.
    void RenumberCompatibleEngines(const std::function<int(int)>& newIndexOf);
    void RefreshEngines();

    float MinimumEnginesMass() { return LowerBound(minimumEnginesMass); }
    float MaximumEnginesMass() { return UpperBound(maximumEnginesMass); }
    float MinimumEnginesRPM() { return LowerBound(minimumEnginesRPM); }
    float RedlineEnginesRPM() { return UpperBound(redlineEnginesRPM); }
    float OverRevEnginesRPM() { return UpperBound(overRevEnginesRPM); }
    float MaximumEnginesRPM() { return UpperBound(maximumEnginesRPM); }

    void Describe(host::Fields& fields);

private:
    float LowerBound(const float& bound);
    float UpperBound(const float& bound);
    void RefreshBoundsIf(bool boundIsMissing);
    void RefreshListedEngines();
    void Judge(float idleRPM, float redlineRPM, float overRevRPM);

    std::string name;
    bool isStock = false;                   // came with the engine: adds no mass, and boosts to 1 at most
    float massDifference = 0;               // kg added to the curb weight
    float weightDistributionDifference = 0; // -1 to 1, shift of the front/rear balance
    ChargerType type = ChargerType::Turbocharger;
    TurbochargerCount turboCount = TurbochargerCount::Single;
    Supercharger superchargerType = Supercharger::Roots;
    float minimumBoost = 0.75f; // torque factor at idle, 0 to 2
    float maximumBoost = 1.25f; // torque factor from inertiaRPM up, 1 to 3
    float inertiaRPM = 2000;    // where the boost is full
    float chargerSize = 1;      // 0 to 5; a larger charger spools more slowly
    AudioModule audio;
    std::vector<int> compatibleEngineIndexes;

    // The rest is derived. A bound of 0, or an infinite upper one, is worked out again when it is read.
    std::vector<std::shared_ptr<VehicleEngine>> compatibleEngines;
    float minimumEnginesMass = 0;           // kg, the lightest engine
    float maximumEnginesMass = 0;           // kg, the heaviest
    float minimumEnginesRPM = 0;            // the highest idle speed
    float redlineEnginesRPM = 0;            // the lowest red line
    float overRevEnginesRPM = 0;            // the lowest over-rev limit
    float maximumEnginesRPM = 0;            // the lowest maximum speed
    std::size_t compatibleEnginesCount = 0; // how many engines were listed when the bounds were taken

    // Only a good verdict is trusted, so these start out bad.
    bool isValid = false;
    bool isCompatible = false;
    bool hasIssues = true;
};

} // namespace Trevant::Base
