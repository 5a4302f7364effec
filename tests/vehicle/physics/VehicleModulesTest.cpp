/*
 * Sets values on a vehicle's gearbox, brake, behaviour and stability modules and compares what
 * they then report with figures worked out beforehand, without simulating a drive. The gearbox
 * cases share a coupe whose wheels, engine and top speed are pinned, because the expected tables
 * depend on them. The brake case needs no vehicle, and the rest spawn the ordinary one to check
 * its links to the catalogues, its weight and its stability module.
 */
#include "vehicle/VehicleTest.h"

#include "content/vehicles/VehicleTuning.h"

#include "vehicle/catalogue/VehicleCharger.h"

#include "host/assets/Json.h"

using namespace Trevant::Core;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The coupe with default gearing and an engine of round figures, not awake so that its tables can be rebuilt.
class TransmissionTest : public VehicleTest {
protected:
    // Wheels and driven axles go into the tuning before Spawn builds the vehicle from it.
    // ResetGears comes last so that the tables are built from the engine and top speed set here.
    TransmissionModule& SpawnGearbox(bool allWheelDrive = false) {
        Tuning().transmission = {};
        for (auto& axle : Tuning().axles) {
            axle.wheelRadius = 0.33f;
            axle.drives |= allWheelDrive;
        }
        Spawn().SetAwaken(false);
        host::ReadJson(R"({"minimumRPM": 800, "redlineRPM": 7000, "torque": 300})", *car->Engine(), "engine");
        car->Behaviour()->SetTorqueOutputScale(1);
        car->Behaviour()->SetTopSpeed(270);
        car->Transmission()->ResetGears();
        return *car->Transmission();
    }
};

TEST_F(TransmissionTest, GeneratesRatiosFromEvenlySpacedTargets) {
    TransmissionModule& gearbox = SpawnGearbox();
    // Five gears split the top speed of 270 evenly, 54 apart. Target times ratio stays near 217.7
    // (54 * 4.032, 270 * 0.806), and a minimum is close to its target times minimum over redline
    // RPM: 54 * 800 / 7000 is about 6.17.
    const struct {
        float target, ratio, minimum;
    } gears[] = {{54, 4.032f, 6.175f},
                 {108, 2.016f, 12.35f},
                 {162, 1.344f, 18.525f},
                 {216, 1.008f, 24.675f},
                 {270, 0.806f, 30.875f}};
    for (int gear = 0; gear < 5; ++gear) {
        EXPECT_FLOAT_EQ(gearbox.GetSpeedTarget(1, gear), gears[gear].target);
        EXPECT_FLOAT_EQ(gearbox.GetGearRatio(1, gear), gears[gear].ratio);
        EXPECT_FLOAT_EQ(gearbox.GetMinSpeedTarget(1, gear), gears[gear].minimum);
    }
    EXPECT_FLOAT_EQ(gearbox.GetGearRatio(-1, 0), 3.6824f);
    EXPECT_FLOAT_EQ(gearbox.GetSpeedTarget(-1, 0), 59.125f);
    EXPECT_FLOAT_EQ(gearbox.GetMinSpeedTarget(-1, 0), 6.75f);

    EXPECT_EQ(gearbox.GetSpeedTarget(-1, 7), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("speed target, it seems like the gear index is out of range!")));
}

TEST_F(TransmissionTest, EditsKeepTheGearsInOrder) {
    TransmissionModule& gearbox = SpawnGearbox();
    // A target can't pass its neighbours: 500 stops at the 216 of the gear above, and 10 at the
    // 108 of the gear below.
    gearbox.SetSpeedTarget(1, 2, 500);
    EXPECT_EQ(gearbox.GetSpeedTarget(1, 2), 216);
    gearbox.SetSpeedTarget(1, 2, 10);
    EXPECT_EQ(gearbox.GetSpeedTarget(1, 2), 108);
    // An override of 1 lies under the first gear's minimum speed, so the shift is held at that
    // minimum.
    gearbox.SetGearShiftOverrideSpeed(0, true, 1);
    EXPECT_FLOAT_EQ(gearbox.GetShiftUpSpeed(1, 0), 6.175f);

    gearbox.SetAutoGearRatios(false);
    // The ratio is capped at 20 and the speed target follows it: 217.7 / 20 is about 10.9.
    gearbox.SetGearRatio(1, 0, 25);
    EXPECT_EQ(gearbox.GetGearRatio(1, 0), 20);
    EXPECT_NEAR(gearbox.GetSpeedTarget(1, 0), 10.9f, 0.05f);
    gearbox.SetGearRatio(-1, 0, 0.5f);
    EXPECT_FLOAT_EQ(gearbox.GetGearRatio(-1, 0), 0.806f);
    gearbox.SetGearShiftOverrideSpeed(4, true, 400);
    EXPECT_EQ(car->TopSpeed(), 400);
}

TEST_F(TransmissionTest, SettersBuildTheTablesThatTheyNeed) {
    TransmissionModule& gearbox = SpawnGearbox();
    // This replaces the module that ResetGears had filled, so the setter has to create the table
    // itself before it can store a value.
    gearbox = TransmissionModule(car);
    gearbox.SetSpeedTarget(1, 1, 90);
    EXPECT_EQ(gearbox.GetSpeedTarget(1, 1), 90);

    gearbox = TransmissionModule(car);
    host::ReadJson(R"({"autoGearRatios": false})", gearbox, "gearbox");
    gearbox.SetGearRatio(1, 1, 3);
    EXPECT_EQ(gearbox.GetGearRatio(1, 1), 3);
}

TEST_F(TransmissionTest, OnlyAnAllWheelDriveAutomaticHasASecondGearbox) {
    TransmissionModule& gearbox = SpawnGearbox(true);
    gearbox.SetUseDoubleGearbox(true);
    EXPECT_FALSE(gearbox.UseDoubleGearbox());

    gearbox.SetGearbox(GearboxType::Automatic);
    gearbox.SetUseDoubleGearbox(true);
    EXPECT_FALSE(gearbox.AutoGearRatios());
    EXPECT_FLOAT_EQ(gearbox.GetGearRatio(1, 1, true, true), 2.016f * 4);
}

TEST_F(TransmissionTest, EfficiencyFallsWithTheLoad) {
    TransmissionModule& gearbox = SpawnGearbox();
    // The results fit 1.5 minus the load, held between 0 and 1, with the load being the engine's
    // 300 over the capacity: 300 / 400 gives 0.75, and 300 / 200 gives 0. A capacity of 0 must
    // also give 0, although the load can't be divided out.
    for (const auto& [capacity, efficiency] : {std::pair{600.0f, 1.0f}, {400, 0.75f}, {300, 0.5f}, {200, 0}, {0, 0}}) {
        gearbox.SetMaximumTorque(capacity);
        EXPECT_FLOAT_EQ(gearbox.Efficiency(), efficiency) << capacity;
    }
}

TEST(BrakeModuleTest, TorqueAndHeatThresholdFollowFromTheDesign) {
    BrakeModule brakes;
    EXPECT_NEAR(brakes.BrakeTorque(), 1583.36f, 0.01f);
    EXPECT_FLOAT_EQ(brakes.BrakeHeatThreshold(), 0.5f);

    brakes.SetBrakeTorque(5000);
    EXPECT_EQ(brakes.BrakeTorque(), 5000);
    // A change of type works the torque out anew, which drops the 5000 set by hand.
    brakes.SetType(BrakeType::CarbonCeramic);
    EXPECT_NEAR(brakes.BrakeTorque(), 1583.36f, 0.01f);
    EXPECT_NEAR(brakes.BrakeHeatThreshold(), 0.73793f, 1e-5f);

    brakes.SetType(BrakeType::Drum);
    EXPECT_NEAR(brakes.BrakeTorque(), 544.21f, 0.01f);
    EXPECT_NEAR(brakes.BrakeHeatThreshold(), 0.275f, 1e-6f);
}

using VehicleModulesTest = VehicleTest;

TEST_F(VehicleModulesTest, PartsAreFoundAgainByNameWhenTheCataloguesMove) {
    BehaviourModule& module = *Spawn().Behaviour();
    const auto* engine = module.Engine();
    const auto* charger = module.Supercharger();

    Settings().MoveEngine(module.EngineIndex(), module.EngineIndex() == 0 ? 1 : 0);
    Settings().MoveCharger(module.SuperchargerIndex(), module.SuperchargerIndex() == 0 ? 1 : 0);
    EXPECT_EQ(module.Engine(), engine);
    EXPECT_EQ(module.Supercharger(), charger);
}

TEST_F(VehicleModulesTest, ChargerWeighsFromItsChoiceUntilItsSlotGoes) {
    BehaviourModule& module = *Spawn().Behaviour();
    host::ReadJson(R"({"isStock": false, "massDifference": 20})", *module.Supercharger(), "charger");
    const int supercharger = module.SuperchargerIndex();
    module.SetCurbWeight(1600);
    EXPECT_EQ(module.CurbWeight(), 1600);

    EXPECT_THROW(module.SetTurbochargerIndex(supercharger), std::invalid_argument);
    EXPECT_THROW(module.SetSuperchargerIndex(99), std::out_of_range);

    module.SetAspiration(Aspiration::Natural);
    EXPECT_EQ(module.CurbWeight(), 1580);
    EXPECT_EQ(module.Supercharger(), nullptr);
    // Choosing an index counts the charger's 20 again at once, although Supercharger() stays null
    // while the aspiration is natural.
    module.SetSuperchargerIndex(supercharger);
    EXPECT_EQ(module.CurbWeight(), 1600);
    EXPECT_EQ(module.Supercharger(), nullptr);

    module.SetAspiration(Aspiration::Mix);
    EXPECT_EQ(module.CurbWeight(), 1600);
    EXPECT_EQ(module.Turbocharger()->Type(), Trevant::Base::ChargerType::Turbocharger);
}

TEST_F(VehicleModulesTest, UnboundStabilityIsReplacedByACopyWithoutItsAllowances) {
    auto stored = std::make_shared<StabilityModule>();
    stored->ESPAllowDonuts = false;
    stored->SetESPSpeedThreshold(30);
    stored->SetDragScale(3);
    // The stored module was made without a vehicle, so the car gets a valid copy instead, whose
    // threshold reads 60 and not the stored 30.
    Spawn().SetStability(stored);

    const StabilityModule& copy = *car->Stability();
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.DragScale(), 2);
    EXPECT_EQ(copy.ESPSpeedThreshold(), 60);
    EXPECT_THAT(copy.WeightHeight(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
}

} // namespace
