/*
 * Plays the whole program headless, with scripted keys and a fixed seed, and checks the CSV it
 * writes for --telemetry. The scene is built inside the onFrame hook, and the record lambda runs
 * the program and returns the file's text, so two runs can be compared as strings.
 */
#include "app/ProgramFixture.h"

#include "content/Grounds.h"
#include "content/ModelledResources.h"
#include "content/vehicles/Vehicles.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "host/system/Files.h"

using testing::ContainsRegex;
using testing::StartsWith;

using TelemetryTest = ProgramTest;

TEST_F(TelemetryTest, ListsThePlayerFirstAndRepeatsByteForByte) {
    onFrame = [] {
        // Builds the scene once; without this guard later frames would add more grounds and cars.
        if (host::Time::FrameCount() > 1)
            return;
        content::RegisterResources();
        Trevant::ToolkitSettings::LoadData();
        const auto registry = Trevant::VehicleManager::GetOrCreateInstance();
        content::AddSlab(*host::SceneObject::Create("Ground"), {-500, -500, 1000, 1000});
        // This car is made before the player's, yet its row must come second. The comma and quotes
        // in its name force the CSV to quote the field and double the inner quotes.
        content::SpawnVehicle("Coupe", {-10, 0, 0})->Owner().SetName("Parked, \"red\"");
        registry->SetPlayerTarget(content::SpawnVehicle("Coupe"));
    };
    // Neither key is let go, so the player's steer column reads 1.000 in the 2.90 row.
    const std::string script = folder.Write("script.txt", "0.1 key W down\n2 key D down\n");
    const auto record = [&] {
        EXPECT_EQ(
            Run({"--headless", "--seed", "3", "--seconds", "3", "--inputs", script, "--telemetry", PathOf("run.csv")}),
            0)
            << errors;
        return host::ReadFile(PathOf("run.csv"));
    };

    const std::string rows = record();
    EXPECT_THAT(rows,
                StartsWith("time,vehicle,x,y,z,yaw,speed,rpm,gear,throttle,brake,steer,groundedWheels,trafficCars,"
                           "cameraX,cameraY,cameraZ\n"));
    // Both rows give the one camera that draws the picture.
    EXPECT_THAT(rows,
                ContainsRegex("\n2.90,Coupe,([0-9.-]+,){6}[12N],[01].000,0.000,1.000,4,0,"
                              "(-?[0-9]+\\.[0-9]{3},-?[0-9]+\\.[0-9]{3},-?[0-9]+\\.[0-9]{3})\n"
                              "2.90,\"Parked, \"\"red\"\"\",-10.000,([0-9.-]+,){3}0.00,[0-9]+,N,0.000,0.000,0.000,4,0,"
                              "\\2\n"));
    EXPECT_TRUE(record() == rows);
}
