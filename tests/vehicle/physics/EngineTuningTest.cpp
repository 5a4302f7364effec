/*
 * Sets offsets, peaks and curves on a spawned car's behaviour module and checks the curves it then
 * gives, and lastly the torque that the car reports.
 */
#include "vehicle/VehicleTest.h"

#include "vehicle/catalogue/VehicleEngine.h"
#include "vehicle/physics/modules/BehaviourModule.h"

namespace {

using EngineTuningTest = VehicleTest;

TEST_F(EngineTuningTest, CurvesFollowTheOffsetsAndTheOverriddenPeaks) {
    auto& module = *Spawn().Behaviour();
    const auto& engine = *car->Engine();
    module.SetPowerOffset(40);
    module.SetOverridePeakPowerRPM(true);
    // Beyond the red line, so the peak is held at `RedlineRPM()`, and the curve reaches the
    // engine's power plus 40 there.
    module.SetPeakPowerRPM(20000);
    EXPECT_EQ(module.PeakPowerRPM(), engine.RedlineRPM());
    EXPECT_NEAR(module.PowerCurve().Evaluate(engine.RedlineRPM()), engine.Power() + 40, 0.01f);

    module.SetTorqueOffset(-20);
    module.SetOverridePeakTorqueRPM(true);
    module.SetPeakTorqueRPM(3000);
    EXPECT_NEAR(module.TorqueCurve().Evaluate(3000), engine.Torque() - 20, 0.01f);

    module.SetTorqueCurve(host::AnimationCurve::Constant(0, 9000, 100));
    EXPECT_GT(module.TorqueCurve().Evaluate(3000), 100) << "a curve of one's own needs the automatic ones off";
    module.SetAutoCurves(false);
    // Assigned again, because the first assignment did not replace the automatic curve.
    module.SetTorqueCurve(host::AnimationCurve::Constant(0, 9000, 100));
    RunFrames(2);
    EXPECT_FLOAT_EQ(car->Stats().rawEngineTorque, 100);
}

} // namespace
