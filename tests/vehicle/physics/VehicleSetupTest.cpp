/*
 * Spawns vehicles from tuning data, sound or deliberately spoilt, and checks what they make of it
 * on waking. Sound ones register themselves, share models and drive. Those with a missing or
 * contradictory part disable themselves with a single message, while merely doubtful values leave
 * the car running with a notice and a flag in its problems. Faults that have to be in place before
 * the vehicle wakes go through SpawnChanged, and loops over several cases call NewWorld so that
 * each starts afresh. The messages are part of the contract, so their number is checked as well as
 * their text.
 */
#include "vehicle/VehicleTest.h"

#include "content/vehicles/VehicleTuning.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/wheel/VehicleWheel.h"

#include "host/assets/Json.h"
#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Templates.h"

using namespace Trevant::Core;
using testing::ElementsAre;
using testing::HasSubstr;
using Trevant::AI::VehicleAIBehaviour;

namespace {

class VehicleSetupTest : public VehicleTest {
protected:
    /// Spawns the coupe, with a change made before it wakes.
    void SpawnChanged(const std::function<void(Vehicle&)>& change) {
        // With the registry already there, the vehicle needn't create one and log the notice that
        // CreatesTheRegistryAndWakesInNeutral looks for.
        Trevant::VehicleManager::GetOrCreateInstance();
        host::Assemble([&] {
            car = content::SpawnVehicle("Coupe");
            change(*car);
        });
    }
};

TEST_F(VehicleSetupTest, CreatesTheRegistryAndWakesInNeutral) {
    // Spawned directly, with no registry made beforehand, because the vehicle creating one for
    // itself is what is tested.
    car = content::SpawnVehicle("Coupe");
    EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("The Vehicle behaviour created a new one.")));
    ASSERT_TRUE(car->Awaken());
    EXPECT_EQ(Trevant::Toolkit::Manager()->PlayerVehicle(), car);
    EXPECT_EQ(car->CurrentGearToString(), "N");

    EXPECT_EQ(car->Drivetrain(), Train::RWD);
    EXPECT_EQ(car->Steertrain(), Train::FWD);
    EXPECT_TRUE(car->IsAllBalanced());
    // Positions run forwards along the car, so the front axle's minus the rear's is the wheelbase.
    EXPECT_FLOAT_EQ(car->WheelBase(), Tuning().axles[0].position - Tuning().axles[1].position);
    EXPECT_FLOAT_EQ(car->RearTrack(), Tuning().axles[1].track);
    EXPECT_EQ(car->Chassis()->Owner().Layer(), Settings().vehiclesLayer);
    EXPECT_EQ(car->Wheels()[0]->Tire()->Owner().Layer(), Settings().vehicleWheelsLayer);
}

TEST_F(VehicleSetupTest, CopyDrivesOnItsOwnModules) {
    const auto copy = host::Spawn(*host::CopyAsTemplate(Spawn().Owner()), {10, 0, 0}, {})->GetComponent<Vehicle>();
    ASSERT_TRUE(copy->Awaken());
    EXPECT_NE(copy->Behaviour(), car->Behaviour());
    EXPECT_EQ(copy->TopSpeed(), car->TopSpeed());

    // The driving helpers act on car and the keys reach the player's vehicle, so both have to
    // point at the copy before it can be driven.
    car = copy;
    Trevant::Toolkit::Manager()->SetPlayerTarget(copy);
    EXPECT_LT(AccelerateTo(50), 5);
}

host::MeshRenderer& PartOf(const Vehicle& vehicle, std::string_view name) {
    return *vehicle.Chassis()->Transform().Find(name)->Owner().GetComponent<host::MeshRenderer>();
}

TEST_F(VehicleSetupTest, CarsOfOneTuningShareTheirModelsButNotWhatScriptsChange) {
    const auto first = content::SpawnVehicle("Coupe");
    const auto second = content::SpawnVehicle("Coupe", {5, 0, 0});
    // Only the width changes, and that is enough to require a body mesh of its own; the two cars
    // spawned before keep theirs.
    Tuning().body.width += 0.2f;
    const auto wider = content::SpawnVehicle(Tuning(), {10, 0, 0});

    EXPECT_EQ(PartOf(*second, "Body").ShownMesh(), PartOf(*first, "Body").ShownMesh());
    EXPECT_EQ(PartOf(*second, "Body").SharedMaterials(), PartOf(*first, "Body").SharedMaterials());
    EXPECT_EQ(second->Wheels()[0]->RimEdgeRenderer()->ShownMesh(), first->Wheels()[0]->RimEdgeRenderer()->ShownMesh());
    EXPECT_NE(PartOf(*wider, "Body").ShownMesh(), PartOf(*first, "Body").ShownMesh());

    // OwnMaterial gives the first car a material apart from the shared one, so lighting its brake
    // lamp must leave the second car's black. Writing to the shared material would light both.
    PartOf(*first, "Brake").OwnMaterial()->SetColor("_EmissionColor", host::Color::red);
    EXPECT_EQ(PartOf(*second, "Brake").SharedMaterial()->GetColor("_EmissionColor"), host::Color::black);
}

TEST_F(VehicleSetupTest, BrokenVehicleIsDisabledWithOneMessage) {
    const struct {
        const char* name;
        bool isError;
        std::function<void(Vehicle&)> breakIt;
    } cases[] = {
        {"no chassis", true, [](Vehicle& vehicle) { host::DestroyNow(vehicle.Chassis()); }},
        {"no engine", true,
         [](Vehicle& vehicle) {
             // Both the name and the index are cleared, so that neither can lead to an engine.
             host::ReadJson(R"({"engineName": "", "engineIndex": -1})", *vehicle.Behaviour(), "");
         }},
        {"no wheel model", true, [](Vehicle& vehicle) { vehicle.Wheels()[0]->SetModel(nullptr); }},
        {"crossed steer angles", true,
         [](Vehicle& vehicle) { host::ReadJson(R"({"minimumSteerAngle": 44})", *vehicle.Steering(), ""); }},
        {"no wheels", false, [](Vehicle& vehicle) { vehicle.SetWheels({}); }},
        {"no wheel component", false, [](Vehicle& vehicle) { vehicle.Wheels()[3]->Instance = nullptr; }},
        {"no compound", false,
         [](Vehicle& vehicle) {
             host::ReadJson(R"({"tireCompoundName": "", "tireCompoundIndex": -1})", *vehicle.Wheels()[3]->Instance, "");
         }},
        {"petrol engine in an electric car", false,
         [](Vehicle& vehicle) { vehicle.Behaviour()->carClass = CarClass::Electric; }},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        NewWorld();
        SpawnChanged(broken.breakIt);
        // Several frames pass so that a message repeated on each update would show up as more than
        // the one element expected below.
        RunFrames(3);
        EXPECT_FALSE(car->Awaken() || car->Enabled());
        EXPECT_THAT(broken.isError ? TakeErrors() : TakeWarnings(),
                    ElementsAre(HasSubstr("Vehicle component has been disabled!")));
    }
}

TEST_F(VehicleSetupTest, RunsWithANoticeWithoutMotorOrSteerWheels) {
    // A pointer to member picks the role to switch off, so one loop covers a car without driven
    // wheels and then one without steered wheels.
    for (const auto role : {&content::AxleTuning::drives, &content::AxleTuning::steers}) {
        NewWorld();
        for (auto& axle : Tuning().axles)
            axle.*role = false;
        // A car without driven wheels can't pull away, so both rounds start with a push. The keys
        // pressed afterwards must neither upset the simulation nor bring the car to a halt.
        Spawn().Rigidbody()->SetVelocity({0, 0, 10});
        EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("might have some issues")));

        Press(Key::W);
        Press(Key::D);
        RunSeconds(2);
        EXPECT_GT(car->Stats().currentSpeed, 10);
    }
}

TEST_F(VehicleSetupTest, WeightDistributionMovesTheCentreOfMassAlikeAtEveryHeading) {
    const host::Vector3 facingNorth = Spawn().Rigidbody()->CenterOfMass();
    // The heading doubles as the x position, which sets the cars 90 and 215 along from the origin
    // and so clear of each other.
    for (const float heading : {90.0f, 215.0f})
        EXPECT_LT(host::Distance(Spawn("Coupe", {heading, 0, 0}, heading).Rigidbody()->CenterOfMass(), facingNorth),
                  1e-3f);

    for (const int axle : {0, 1}) {
        // The distribution runs from 0, all weight on the first axle, to 1, all on the second, so
        // at either end the centre of mass sits exactly at that axle's position. A frame is run
        // before it is read.
        car->Stability()->SetWeightDistribution(axle);
        RunFrames(1);
        EXPECT_NEAR(car->Rigidbody()->CenterOfMass().z, Tuning().axles[axle].position, 1e-3f);
    }
}

TEST_F(VehicleSetupTest, BadTuningGivesOneErrorWithFileAndField) {
    // The one axle listed has a compound taken from the real tuning, so the complaint expected is
    // about the list itself and not about a field within it.
    const std::string axles =
        R"("axles": [{"position": 1, "tireCompound": ")" + Tuning().axles[0].tireCompound + R"("}])";
    const std::pair<std::string, const char*> cases[] = {
        {R"("body": {"length": "long"})", "\"body.length\""},
        {R"("behaviour": {"curbWeight": -5})", "\"behaviour.curbWeight\" must be from 10 to 100000"},
        {R"("behaviour": {"engineName": "Steam"})", "\"behaviour.engineName\" must be one of"},
        {R"("transmission": {"speedTargets": [50, 100]})", "\"transmission.speedTargets\""},
        {R"("axles": [{"wheelRadius": 0}])", "\"axles[0].wheelRadius\""},
        {axles, "\"axles\""},
    };
    UseEmptyResources();
    int number = 0;
    for (const auto& [text, complaint] : cases) {
        // A name of its own for each case, Bad1, Bad2 and so on, ties the error to the file that
        // caused it.
        const std::string name = "Bad" + std::to_string(++number);
        WriteResource("Vehicles/" + name + ".json", "{" + text + "}");
        EXPECT_FALSE(content::SpawnVehicle(name));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(name + ".json"), HasSubstr(complaint))));
    }
}

/// Holds one throttle, and notes what it is told.
class Driver final : public VehicleAIBehaviour {
public:
    void OnUpdate(InputsAccess& inputs) override {
        inputs.FuelPedal = throttle;
        ++updates;
    }
    void OnActivation() override { log->push_back("on " + std::to_string(number)); }
    void OnDeactivation() override { log->push_back("off " + std::to_string(number)); }

    int number = 0;
    float throttle = 0;
    int updates = 0;
    // Has to be set before the vehicle wakes, since OnActivation writes through it unchecked. The
    // test does so inside SpawnChanged.
    std::vector<std::string>* log = nullptr;
};

TEST_F(VehicleSetupTest, OnlyTheActiveBehaviourDrives) {
    std::vector<std::string> log;
    host::Ref<Driver> drivers[2];
    SpawnChanged([&](Vehicle& vehicle) {
        for (const int number : {0, 1}) {
            drivers[number] = vehicle.Owner().AddComponent<Driver>();
            drivers[number]->number = number;
            // Throttles of 0.6 and 0.8 let RawFuel tell which driver is in charge.
            drivers[number]->throttle = 0.6f + 0.2f * number;
            drivers[number]->log = &log;
        }
        drivers[1]->updateType = VehicleAIBehaviour::UpdateType::FixedUpdate;
        // The second driver is updated even while inactive, so its count rises, yet RawFuel has to
        // stay at the first driver's 0.6: being updated is not the same as driving.
        drivers[1]->updateMethod = VehicleAIBehaviour::UpdateMethod::Always;
    });
    // The drivers work nothing but the throttle, so the gear has to be requested from outside.
    car->RequestGearShiftToForward();
    RunSeconds(2);
    EXPECT_GT(Speed(), 10);
    EXPECT_GT(drivers[1]->updates, 0);
    EXPECT_FLOAT_EQ(car->Inputs().RawFuel, 0.6f);

    car->SetActiveAIBehaviourIndex(1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(car->Inputs().RawFuel, 0.8f);
    EXPECT_THROW(car->SetActiveAIBehaviourIndex(2), std::out_of_range);

    // The index outlives its behaviour, and then nobody drives.
    host::DestroyNow(drivers[1]);
    // A negative index is accepted where 2, one past the last behaviour, throws. The log checked
    // below gains no entry from this call or from the destroyed driver.
    car->SetActiveAIBehaviourIndex(-5);
    RunFrames(1);
    EXPECT_EQ(car->Inputs().Fuel, 0);
    EXPECT_THAT(log, ElementsAre("on 0", "off 0", "on 1"));
}

TEST_F(VehicleSetupTest, QuestionableTuningIsAnIssueOfItsOwnKind) {
    const std::pair<const char*, bool (ProblemsAccess::*)() const> cases[] = {
        {R"("behaviour": {"curbWeight": 15000})", &ProblemsAccess::HasBehaviourIssues},
        {R"("behaviour": {"rearBrakes": {"diameter": 0.49}})", &ProblemsAccess::HasBrakingIssues},
        {R"("transmission": {"maximumTorque": 400})", &ProblemsAccess::HasTransmissionIssues},
        {R"("transmission": {"rearDifferential": {"biasAB": 0.6}})", &ProblemsAccess::HasTransmissionIssues},
        {R"("steering": {"lowSteerAngleSpeed": 400})", &ProblemsAccess::HasSteeringIssues},
        {R"("stability": {"antiSwayRear": 5000})", &ProblemsAccess::HasSuspensionsIssues},
        {R"("stability": {"m_ESPStrength": 0})", &ProblemsAccess::HasStabilityIssues},
        {R"("hitch": {"linkRadius": 1.5})", &ProblemsAccess::HasTrailerLinkIssues},
    };
    for (const auto& [change, check] : cases) {
        SCOPED_TRACE(change);
        NewWorld();
        // Reads the one changed field over the existing tuning, so the rest stays sound and the
        // flag raised can be put down to that field.
        host::ReadJson(std::string("{") + change + "}", Tuning(), "");
        EXPECT_TRUE((Spawn().Problems().*check)());
        EXPECT_TRUE(car->Awaken());
        EXPECT_THAT(TakeInfos(), ElementsAre(HasSubstr("might have some issues")));
    }
}

} // namespace
