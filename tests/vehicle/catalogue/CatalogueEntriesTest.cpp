/*
 * Checks engines, chargers and tire compounds one entry at a time, through their setters, through
 * loaded JSON and through the curves built from them. Setters correct or limit what they are
 * given, while a loaded entry can hold a combination that IsValid then rejects. Chargers take
 * their bounds from the engines in the shared settings, so the charger fixture replaces that list
 * before its tests run. Torque curves come either free or derived from the power curve, and both
 * must meet the engine's stated peak.
 */
#include "vehicle/SettingsTest.h"

#include "vehicle/catalogue/EngineCurves.h"
#include "vehicle/catalogue/VehicleChargerAccess.h"
#include "vehicle/catalogue/VehicleTireCompound.h"

using namespace Trevant::Base;
using host::AnimationCurve;
using testing::ElementsAre;

namespace {

using EngineTest = SettingsTest;
using TireCompoundTest = SettingsTest;

AnimationCurve PowerCurveOf(VehicleEngine& engine) {
    return EngineCurves::Power(engine, {engine.PeakPowerRPM(), engine.Power()});
}

AnimationCurve TorqueCurveOf(VehicleEngine& engine, bool linked) {
    const CurvePeak peak{engine.PeakTorqueRPM(), engine.Torque()};
    return linked ? EngineCurves::TorqueFromPower(engine, peak, PowerCurveOf(engine))
                  : EngineCurves::Torque(engine, peak);
}

TEST_F(EngineTest, SettersKeepTheSpeedsInOrder) {
    VehicleEngine engine;
    engine.SetType(EngineType::Electric);
    EXPECT_EQ(engine.MinimumRPM(), 0);
    EXPECT_TRUE(engine.IsValid());

    // The minimum may not pass the redline, so with a redline of 800 it reads 800 once the engine
    // is no longer electric. A rotary engine does not take diesel and reads as gas.
    engine.SetRedlineRPM(800);
    engine.SetType(EngineType::Rotary);
    engine.SetFuelType(EngineFuelType::Diesel);
    EXPECT_EQ(engine.MinimumRPM(), 800);
    EXPECT_EQ(engine.FuelType(), EngineFuelType::Gas);
    EXPECT_FALSE(engine.IsValid());

    // NaN fails every ordered comparison, so a plain clamp could let it through. The setter has to
    // replace it with a usable speed, here 6000.
    engine.SetRedlineRPM(NAN);
    EXPECT_EQ(engine.RedlineRPM(), 6000);
    engine.SetOverRevRPM(6500);
    EXPECT_TRUE(engine.IsValid());
}

TEST_F(EngineTest, LoadedValuesAreJudgedAndUnsetPeaksDerived) {
    VehicleEngine engine;
    Load(engine, R"({"type": "Rotary", "fuelType": "Diesel", "peakPowerRPM": 0, "peakTorqueRPM": 0})");
    EXPECT_FALSE(engine.IsValid());

    // A peak speed of 0 in the JSON counts as unset, and the access copy carries a derived speed
    // in its place.
    const VehicleEngineAccess copy(&engine);
    EXPECT_NEAR(copy.peakPowerRPM, 5164.887f, 0.01f);
    EXPECT_NEAR(copy.peakTorqueRPM, 5282.285f, 0.01f);
}

TEST_F(EngineTest, ShippedCurvesPassThroughTheirPeaks) {
    for (const auto& engine : Settings().Engines()) {
        SCOPED_TRACE(engine->Name());
        EXPECT_TRUE(host::Approximately(PowerCurveOf(*engine).Evaluate(engine->PeakPowerRPM()), engine->Power()));
        for (const bool linked : {false, true})
            EXPECT_TRUE(host::Approximately(TorqueCurveOf(*engine, linked).Evaluate(engine->PeakTorqueRPM()),
                                            engine->Torque()));
    }
}

TEST_F(EngineTest, DefaultCurvesHaveTheirKeys) {
    VehicleEngine engine;
    const AnimationCurve free = TorqueCurveOf(engine, false);
    ASSERT_EQ(free.Length(), 5);
    EXPECT_EQ(free.Evaluate(1000), 200);
    EXPECT_GT(free.Evaluate(6000), 200);
    EXPECT_LT(free.Evaluate(6000), 300);

    // The samples are 500 rpm apart. Moving the peak from 2500 to 3500 stretches the part below it
    // by 1.4, so 500 lands on 700. The last key stays at 7000 instead of going to 9800, which
    // squeezes the part above the peak into 3500 to 7000.
    const AnimationCurve linked = TorqueCurveOf(engine, true);
    ASSERT_EQ(linked.Length(), 15);
    // The strongest sample, at 2500, is stretched to 3500.
    EXPECT_FLOAT_EQ(linked[1].time, 700);
    EXPECT_EQ(linked[5].time, 3500);
    EXPECT_EQ(linked[14].time, 7000);
    EXPECT_FLOAT_EQ(linked[2].inTangent, (linked[1].value - linked[2].value) / 700);
}

TEST_F(EngineTest, ElectricTorqueHoldsUpToItsPeakWhateverTheRounding) {
    VehicleEngine engine;
    engine.SetType(EngineType::Electric);
    // Electric torque is level up to the sample at 5000, so rounding alone could make any of those
    // samples the strongest. The last level one, key 10, must be the one moved to 3500 at each
    // power tried. Beyond it torque falls with speed, giving 400 * 5000 / 7000, about 285.7, at
    // 7000.
    for (float power = 100; power < 700; power += 37) {
        engine.SetPower(power);
        const AnimationCurve curve = TorqueCurveOf(engine, true);
        EXPECT_EQ(curve[10].time, 3500) << power;
        EXPECT_NEAR(curve.Evaluate(7000), 400.0f * 5000 / 7000, 0.01f) << power;
    }
}

TEST_F(EngineTest, DegenerateCurvesAreSound) {
    VehicleEngine engine;
    engine.SetType(EngineType::Electric);
    // A peak at 0 rpm leaves no rising part, hence only two keys. The slope of -0.05 is 350 spread
    // over 7000 rpm.
    const AnimationCurve fromStandstill = EngineCurves::Torque(engine, {0, 350});
    EXPECT_EQ(fromStandstill.Length(), 2);
    EXPECT_FLOAT_EQ(fromStandstill[0].outTangent, -0.05f);

    engine.SetPower(0);
    EXPECT_EQ(TorqueCurveOf(engine, true).Length(), 0);
    // Power is restored first, so that the infinite maximum alone accounts for the second empty
    // curve.
    engine.SetPower(100);
    engine.SetMaximumRPM(host::infinity);
    EXPECT_EQ(TorqueCurveOf(engine, true).Length(), 0);
}

// The electric engine has the lowest mass and minimum speed of the three, so counting it by
// mistake would shift the bounds and show up in the tests.
class ChargerTest : public SettingsTest {
protected:
    ChargerTest() {
        Load(Settings(), R"({"chargers": [], "engines": [
            {"name": "Small", "mass": 100, "minimumRPM": 1500},
            {"name": "Racing", "mass": 300, "minimumRPM": 3000, "redlineRPM": 9000, "overRevRPM": 9500, "maximumRPM": 9900},
            {"name": "Motor", "type": "Electric", "mass": 20, "minimumRPM": 0}]})");
    }

    VehicleCharger charger;
};

TEST_F(ChargerTest, WithoutAListItIsJudgedOnEveryCombustionEngine) {
    EXPECT_TRUE(charger.IsValid() && charger.IsCompatible() && !charger.HasIssues());
    EXPECT_EQ(charger.MinimumEnginesRPM(), 2000);
    // A charger cannot take off more mass than the lightest engine it is judged on has. That is
    // Small with 100; had Motor counted, the limit would be -20.
    charger.SetMassDifference(-5000);
    EXPECT_EQ(charger.MassDifference(), -100);

    // The same 5500 is too high for the default type and fine for a supercharger, so validity
    // depends on the type as it is now.
    charger.SetInertiaRPM(5500);
    EXPECT_FALSE(charger.IsValid());
    charger.SetType(ChargerType::Supercharger);
    EXPECT_TRUE(charger.IsValid());
    charger.SetIsStock(true);
    EXPECT_FALSE(charger.IsCompatible());
}

TEST_F(ChargerTest, BoundsFollowTheListedEngines) {
    charger.AddCompatibleEngine(0);
    charger.SetInertiaRPM(3800);
    EXPECT_TRUE(charger.HasIssues());
    charger.SetInertiaRPM(3700);
    EXPECT_FALSE(charger.HasIssues());

    // The first argument is the place in the charger's list, the second the engine's index. The
    // copy is taken after the swap and must carry the figures of Racing, not those worked out for
    // Small.
    charger.SetCompatibleEngine(0, 1);
    const VehicleChargerAccess copy(&charger);
    EXPECT_EQ(copy.minimumEnginesRPM, 3000);
    EXPECT_EQ(copy.compatibleEngines.at(0).mass, 300);
}

TEST_F(ChargerTest, ListRefusesWhatCannotBeCharged) {
    charger.AddCompatibleEngine(0);
    // A repeated engine is dropped, which is why removing at index 1 further down is out of range.
    charger.AddCompatibleEngine(0);
    charger.AddCompatibleEngine(2);
    EXPECT_THAT(TakeWarnings(), Once("since it is electric!"));
    charger.SetCompatibleEngine(0, 3);
    EXPECT_THAT(TakeErrors(), Once("due to it's in-existence!"));
    charger.RemoveCompatibleEngineAtIndex(1);
    EXPECT_THAT(TakeErrors(), Once("the index is out of range!"));
    EXPECT_THAT(charger.CompatibleEngineIndexes(), ElementsAre(0));
}

TEST_F(ChargerTest, LoadedListIsResolvedOnFirstUse) {
    Load(charger, R"({"compatibleEngineIndexes": [0, 1]})");
    // Nothing has read the loaded list yet, so the removal has to work on unresolved indexes. Only
    // Racing is left, with its redline of 9000.
    charger.RemoveCompatibleEngineAtIndex(0);
    EXPECT_EQ(charger.RedlineEnginesRPM(), 9000);

    VehicleCharger stray;
    // With three engines, index 3 does not exist. Loading accepts it and the exception comes on
    // first use.
    Load(stray, R"({"compatibleEngineIndexes": [3]})");
    EXPECT_THROW(stray.IsValid(), std::out_of_range);
}

TEST_F(ChargerTest, OnlyElectricEnginesLeaveTheBoundsOpen) {
    Load(Settings(), R"({"engines": [{"type": "Electric"}]})");
    EXPECT_TRUE(charger.IsValid());
    EXPECT_EQ(charger.MinimumEnginesRPM(), 0);
    EXPECT_EQ(charger.RedlineEnginesRPM(), host::infinity);
}

TEST_F(TireCompoundTest, GripGoesByWidthWetnessAndSpeed) {
    VehicleTireCompound compound;
    // Widths below the first modifier, 150, keep its factor, so 100 gives 0.8625. Between
    // modifiers the factor runs in a straight line: 275 is halfway from 150 to 400, and (0.8625 +
    // 1.03125) / 2 = 0.946875.
    const struct {
        float width, wetness, factor;
    } cases[] = {
        {100, 0, 0.8625f}, {275, 0, 0.946875f}, {400, 0, 1.03125f}, {800, 0, 1.3476f}, {150, 7, 0.8625f * 0.955f}};
    for (const auto& [width, wetness, factor] : cases)
        EXPECT_FLOAT_EQ(compound.GetStiffness(2, width, wetness), 2 * factor) << width;

    WheelColliderFrictionCurve curve = compound.wheelColliderBrakeFriction;
    EXPECT_EQ(curve.GetStiffness(200), 1);
    curve.stiffnessComplexity = FrictionComplexity::Complex;
    EXPECT_FLOAT_EQ(curve.GetStiffness(36), 0.95f);
    EXPECT_FLOAT_EQ(curve.GetStiffness(200), 0.9f);
}

TEST_F(TireCompoundTest, CopyOwnsItsWidthsWhichMustAscend) {
    VehicleTireCompound source("");
    EXPECT_EQ(source.Name(), "New Tire Compound");
    EXPECT_TRUE(source.IsValid());

    const auto copy = VehicleTireCompound::CopyOf(source);
    // Raising the first width to 500 breaks the ascending order in the copy. The source still
    // reading 150 shows that the two do not share their list.
    copy->widthFrictionModifiers[0].width = 500;
    EXPECT_FALSE(copy->IsValid());
    EXPECT_EQ(source.widthFrictionModifiers[0].width, 150);
}

} // namespace
