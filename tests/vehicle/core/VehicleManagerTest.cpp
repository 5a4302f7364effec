/*
 * Checks how the vehicle manager keeps its lists, chooses the player's vehicle, and governs input,
 * ground mappers and settings problems. Most tests load one scene with a manager, a listener, an
 * AI car, a trailer and a plain car, then change one thing and read the manager again. Others let
 * GetOrCreateInstance make the manager, or load a small scene of their own.
 */
#include "support/Keys.h"
#include "vehicle/IdleDriver.h"
#include "vehicle/SettingsTest.h"

#include "content/vehicles/Vehicles.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/modules/BehaviourModule.h"
#include "vehicle/physics/wheel/VehicleGroundMapper.h"

#include "inputs/InputsManager.h"

#include "host/audio/AudioFilters.h"
#include "host/audio/AudioListener.h"
#include "host/physics/BoxCollider.h"

using testing::ElementsAre;
using Trevant::ToolkitBehaviour;
using Trevant::VehicleManager;
using Trevant::Core::Vehicle;
using Utilities::Inputs::InputsManager;

namespace {

class VehicleManagerTest : public SettingsTest {
protected:
    void LoadScene() {
        world->LoadScene([&] {
            registry = Make<VehicleManager>("_GameController");
            listener = Make<host::AudioListener>();
            // Spawned before the plain car, so a manager that simply took the first active vehicle
            // would choose wrongly.
            aiCar = content::SpawnVehicle("Coupe", {-10, 0, 0});
            aiCar->Owner().AddComponent<IdleDriver>();
            trailer = content::SpawnVehicle("Trailer", {10, 0, 0});
            car = content::SpawnVehicle("Coupe");
        });
    }

    /// Whether a press of the throttle key reaches the input manager's queries.
    bool InputWorks() {
        Press(host::Key::W);
        RunSeconds(0.2);
        const bool pressed = InputsManager::InputPress("Fuel Pedal");
        Release(host::Key::W);
        RunSeconds(0.5);
        // Both states are checked, since an input stuck on would otherwise pass for a press.
        return pressed && !InputsManager::InputPress("Fuel Pedal");
    }

    host::Ref<VehicleManager> registry;
    host::Ref<host::AudioListener> listener;
    host::Ref<Vehicle> aiCar;
    host::Ref<Vehicle> trailer;
    host::Ref<Vehicle> car;
};

TEST_F(VehicleManagerTest, ListsTheVehiclesAndPicksOneWithoutAI) {
    LoadScene();
    EXPECT_EQ(VehicleManager::GetOrCreateInstance(), registry);
    // The trailer is active as well but isn't listed, because it can't be driven.
    EXPECT_THAT(registry->ActiveVehicles(), ElementsAre(aiCar, car));
    EXPECT_THAT(registry->AIVehicles(), ElementsAre(aiCar));
    EXPECT_EQ(registry->PlayerVehicle(), car);
}

TEST_F(VehicleManagerTest, TargetIsTakenAtOnceIfItCanBeDriven) {
    LoadScene();
    registry->SetPlayerTarget(aiCar);
    EXPECT_EQ(registry->PlayerVehicle(), aiCar);
    // A target that can't be driven isn't just ignored: the choice is made anew, so it goes to the
    // car without AI instead of staying with the AI car.
    registry->SetPlayerTarget(trailer);
    EXPECT_EQ(registry->PlayerVehicle(), car);

    // With the plain car inactive, the AI car is the last one that can be driven, so it is chosen
    // in spite of its AI.
    car->Owner().SetActive(false);
    registry->SetPlayerTarget(car);
    EXPECT_EQ(registry->PlayerVehicle(), aiCar);
}

TEST_F(VehicleManagerTest, DestroyedVehiclesAreSkipped) {
    LoadScene();
    host::DestroyNow(car->Owner());
    // No frame has run since the car was destroyed, so the refresh must cope with a vehicle that
    // has only just gone.
    registry->RefreshPlayer();
    EXPECT_EQ(registry->PlayerVehicle(), aiCar);
}

TEST_F(VehicleManagerTest, InputOutlivesASecondRegistryAndASwitchOff) {
    LoadScene();
    const auto second = Make<VehicleManager>();
    EXPECT_FALSE(second->Awaken());
    // The second registry never awoke, so its end must not shut down the input that the first one
    // runs.
    host::DestroyNow(second->Owner());
    EXPECT_TRUE(InputWorks());

    registry->SetEnabled(false);
    EXPECT_FALSE(VehicleManager::Instance());
    registry->SetEnabled(true);
    EXPECT_EQ(VehicleManager::Instance(), registry);
    EXPECT_TRUE(InputWorks());
    // Switching the registry off and on must not add a second filter to the listener.
    EXPECT_EQ(listener->GetComponents<host::AudioLowPassFilter>().size(), 1u);
}

TEST_F(VehicleManagerTest, GamepadIndexReachesTheInputManager) {
    registry = VehicleManager::GetOrCreateInstance();
    registry->SetPlayerGamepadIndex(2);
    EXPECT_EQ(InputsManager::DefaultGamepadIndex(), 2);
    // The manager keeps -1 for anything lower, but doesn't pass it on: the input manager stays at
    // 2.
    registry->SetPlayerGamepadIndex(-5);
    EXPECT_EQ(registry->PlayerGamepadIndex(), -1);
    EXPECT_EQ(InputsManager::DefaultGamepadIndex(), 2);

    Settings().inputSystem = Trevant::InputSystem::LegacyInputManager;
    // The legacy input manager takes no other gamepad, so 1 is answered with a warning and index
    // 0.
    registry->SetPlayerGamepadIndex(1);
    EXPECT_THAT(TakeWarnings(), Once("legacy input manager"));
    EXPECT_EQ(registry->PlayerGamepadIndex(), 0);
}

TEST_F(VehicleManagerTest, KeepsOnlyTheGroundMappersThatMapSomething) {
    host::Ref<Trevant::Core::VehicleGroundMapper> usable;
    world->LoadScene([&] {
        registry = Make<VehicleManager>();
        Make<Trevant::Core::VehicleGroundMapper>("Nothing to map");
        usable = Make<host::BoxCollider>()->Owner().AddComponent<Trevant::Core::VehicleGroundMapper>();
        // An inactive mapper still counts if it has a collider, whereas the active one without a
        // collider is dropped.
        usable->Owner().SetActive(false);
    });
    EXPECT_THAT(registry->GroundMappers(), ElementsAre(usable));
}

TEST_F(VehicleManagerTest, SettingsProblemDisablesAVehicleWithAllThatIsUnderIt) {
    registry = VehicleManager::GetOrCreateInstance();
    // Shows that a vehicle awakens under the settings as they are, so the failure below comes from
    // the layers made equal.
    EXPECT_TRUE(content::SpawnVehicle("Coupe", {10, 0, 0})->Awaken());

    Settings().vehicleWheelsLayer = Settings().vehiclesLayer;
    car = content::SpawnVehicle("Coupe");
    for (const auto& component : car->GetComponentsInChildren<ToolkitBehaviour>())
        EXPECT_FALSE(component->Enabled()) << component->Name();
    // The game has no such panel, so a line first says what to change in which file.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr(
                                R"(Settings/TrevantSettings_Data.json: "vehicleWheelsLayer" must be neither 0 nor)"),
                            testing::AllOf(testing::HasSubstr("The " + car->Name() + "'s Trevant"),
                                           testing::HasSubstr("Panel's General foldout"))));
}

TEST_F(VehicleManagerTest, ExhaustClipsGoByTheVehiclesClass) {
    LoadScene();
    car->Behaviour()->carClass = Vehicle::CarClass::Super;
    EXPECT_EQ(Trevant::ExhaustBlowoutClips::GetGroup(*car), &Settings().exhaustClips.superCars);
    // Electric cars have no exhaust clips, and neither have trailers, so callers of GetGroup must
    // be ready for null.
    car->Behaviour()->carClass = Vehicle::CarClass::Electric;
    EXPECT_EQ(Trevant::ExhaustBlowoutClips::GetGroup(*car), nullptr);
    EXPECT_EQ(Trevant::ExhaustBlowoutClips::GetGroup(*trailer), nullptr);
}

} // namespace
