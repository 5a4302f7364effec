/*
 * Gives a differential an input torque and the speeds of its two outputs, runs a single `Step` and
 * reads back the torque on each side. One test walks the built-in types through a table; the other
 * follows the order of calls by which a custom rule is refused or taken. In each row of the table
 * the two expected torques add up to the input.
 */
#include "vehicle/physics/drivetrain/VehicleDifferential.h"

#include "support/WorldTest.h"

using namespace Trevant::Core;
using testing::ElementsAre;
using testing::HasSubstr;
using Type = VehicleDifferentialType;

using DifferentialTest = WorldTest;

TEST_F(DifferentialTest, SplitsTheTorqueByItsType) {
    const struct {
        const char* name;
        Type type;
        float stiffness, input, speedA, speedB, inertia;
        float expectedA, expectedB;
    } cases[] = {
        {"open: the bias is B's share", Type::Open, 0.5f, 400, 20, 0, 2, 100, 300},
        {"limited slip: at most half moves over", Type::LimitedSlip, 0.5f, 400, 20, 0, 2, 0, 400},
        {"limited slip: by the difference in speed", Type::LimitedSlip, 0.5f, 400, 11, 9, 2, 150, 250},
        {"limited slip: gently on the overrun", Type::LimitedSlip, 0.5f, -400, 20, 0, 2, -262.5f, -137.5f},
        {"limited slip: evenly at rest", Type::LimitedSlip, 0.5f, 400, 0, 0, 2, 200, 200},
        {"locked: evenly at equal speeds", Type::Locked, 0.5f, 400, 7, 7, 2, 200, 200},
        {"locked: the faster side is held back", Type::Locked, 0.5f, 400, 20, 0, 2, -10, 410},
        {"locked: no correction without inertia", Type::Locked, 0.5f, 400, 20, 0, 0, 0, 400},
        {"locked: open without stiffness", Type::Locked, 0, 400, 20, 0, 2, 100, 300},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        VehicleDifferential differential;
        differential.SetType(row.type);
        // Shows only where the split is open: B gets 0.75 * 400 = 300 and A the other 100. The
        // limited slip and the stiff lock start from an even 200 each instead.
        differential.SetBiasAB(0.75f);
        differential.SetStiffness(row.stiffness);
        differential.inputTorque = row.input;
        differential.outputAngularVelocityA = row.speedA;
        differential.outputAngularVelocityB = row.speedB;
        // A row with no inertia leaves the setters uncalled, so it tests the differential as
        // constructed.
        if (row.inertia > 0) {
            differential.SetOutputInertiaA(row.inertia);
            differential.SetOutputInertiaB(row.inertia);
        }
        differential.Step(0.02f);
        EXPECT_NEAR(differential.outputTorqueA, row.expectedA, 1e-3);
        EXPECT_NEAR(differential.outputTorqueB, row.expectedB, 1e-3);
    }
}

TEST_F(DifferentialTest, TakesACustomRuleOnlyOnceItIsCustom) {
    // Gives A everything, so that its 100 cannot be mistaken for the 50 of an even open split.
    const auto allToA = [](float input, float, float, float, float, float, float, float, float, float, float, float& a,
                           float& b) {
        a = input;
        b = 0;
    };
    VehicleDifferential differential;
    differential.inputTorque = 100;
    // No type has been set yet, and `Step` throws rather than split the torque by some default.
    EXPECT_THROW(differential.Step(0.02f), std::invalid_argument);

    differential.SetType(Type::Custom);
    EXPECT_EQ(differential.Type(), Type::Open);
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("Reverting differential `type` to `Open`")));

    differential.SetSplitTorqueDelegate(allToA);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("unless `type` is set to `Custom`")));
    differential.Step(0.02f);
    EXPECT_EQ(differential.outputTorqueA, 50);

    // The type comes first, then the delegate, then `Initialize`; given while the type was `Open`,
    // the same delegate left the split at 50.
    differential.SetType(Type::Custom);
    differential.SetSplitTorqueDelegate(allToA);
    differential.Initialize();
    differential.Step(0.02f);
    EXPECT_EQ(differential.outputTorqueA, 100);
}
