/*
 * Lays the ground, kerb and slope that driving tests need, and drives the test's car by pressing
 * keys while the world runs on. `Spawn` must come before the manoeuvres, since they all work on
 * `car`. Larger manoeuvres are put together from smaller ones: reaching a speed starts the engine
 * if need be, and holding one pulses the throttle frame by frame. Waits have a limit in seconds,
 * so a car that never gets there ends in a failed expectation rather than a hang.
 */
#include "vehicle/VehicleTest.h"

#include "content/Grounds.h"
#include "content/city/StreetMeasures.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/vehicles/VehicleTuning.h"

#include "vehicle/core/VehicleManager.h"

#include "host/input/Devices.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Collider.h"

#include <numbers>

// The base class has loaded the settings by the time this body runs.
VehicleTest::VehicleTest() {
    LayGround();
}

// No constructor runs for a second world, so their steps are repeated here in the same order.
// `car` is not set anew: call `Spawn` before driving.
void VehicleTest::NewWorld() {
    WorldTest::NewWorld();
    LoadSettings();
    LayGround();
}

void VehicleTest::LayGround() {
    ground = host::SceneObject::Create("Ground");
    // Reaches 4000 m from the origin each way: -4000 + 8000 = 4000.
    content::AddSlab(*ground, {-4000, -4000, 8000, 8000});
}

void VehicleTest::LayKerb() {
    constexpr float length = 500; // m each way
    constexpr float foot = -content::street::kerbOffset;
    // The face leans back by 6 cm over its height. Left is negative x, hence the minus signs.
    constexpr float edge = foot - 0.06f;
    constexpr float height = content::street::kerbHeight;
    content::MeshBuilder shape;
    shape.Quad({foot, 0, -length}, {edge, height, -length}, {edge, height, length}, {foot, 0, length});
    // Starts 50 m left of the edge and is 50 m wide, so it meets the top of the face without a
    // gap.
    shape.Floor({edge - 50, -length, 50, 2 * length}, height);
    content::MakeSolid(*content::AddShape("Kerb", {}, shape));
}

void VehicleTest::LaySlope() {
    struct Section {
        float length; // m along the ground
        float angle;  // degrees
    };
    // Rises by about 0.53, 6.43 and 0.53 m, as 24 * tan 15° is 6.43, and so levels out some 7.5 m
    // up.
    constexpr Section sections[] = {{4, 7.5f}, {24, 15}, {4, 7.5f}, {50, 0}};
    constexpr float halfWidth = 6; // m
    content::MeshBuilder shape;
    // Reads the car's bounds, so the car has to be spawned first. They are used as an offset from
    // the origin, where it must stand.
    host::Vector3 near{0, 0, car->Bounds().Max().z + 3};
    for (const Section& section : sections) {
        const float rise = section.length * std::tan(section.angle * std::numbers::pi_v<float> / 180);
        const host::Vector3 far = near + host::Vector3{0, rise, section.length};
        shape.Quad({-halfWidth, near.y, near.z}, {-halfWidth, far.y, far.z}, {halfWidth, far.y, far.z},
                   {halfWidth, near.y, near.z});
        // The next section begins where this one ended, which leaves no step between them.
        near = far;
    }
    content::MakeSolid(*content::AddShape("Slope", {}, shape));
}

content::VehicleTuning& VehicleTest::Tuning(std::string_view name) {
    return *content::VehicleTuning::Load(name);
}

VehicleTest::Vehicle& VehicleTest::Spawn(std::string_view name, host::Vector3 position, float heading) {
    const auto registry = Trevant::VehicleManager::GetOrCreateInstance();
    car = content::SpawnVehicle(name, position, heading);
    // Done before the world runs, so the car settles as the player's already.
    registry->SetPlayerTarget(car);
    RunSeconds(0.5);
    return *car;
}

// The frame between press and release is what lets the key be seen as held.
void VehicleTest::Tap(Key key, double frameTime) {
    Press(key);
    RunFrames(1, frameTime);
    Release(key);
    RunFrames(1, frameTime);
}

void VehicleTest::StartEngine() {
    // The key is left alone when the engine runs already. Running and no longer starting are both
    // awaited, then half a second more.
    if (!car->Stats().isEngineRunning)
        Tap(Key::F);
    RunUntil([&] { return car->Stats().isEngineRunning && !car->Stats().isEngineStarting; }, 5);
    RunSeconds(0.5);
}

double VehicleTest::AccelerateTo(float speed, double frameTime) {
    if (!car->Stats().isEngineRunning)
        StartEngine();
    Press(Key::W);
    // The time starts here, so starting the engine is not part of the result. At 60 s the wait
    // gives up.
    const double seconds = RunUntil([&] { return Speed() >= speed; }, 60, frameTime);
    Release(Key::W);
    return seconds;
}

// Counts 0.02 s for each frame. W stays as the last frame left it, pressed or released, and a
// `tilt` that is never positive gives 0.
float VehicleTest::Cruise(float speed, double seconds, const std::function<float()>& tilt) {
    float most = 0;
    for (double time = 0; time < seconds; time += 0.02) {
        Speed() < speed ? Press(Key::W) : Release(Key::W);
        RunFrames(1);
        most = std::max(most, tilt());
    }
    return most;
}

float VehicleTest::STurnOntoTheKerb(double left, double right, const std::function<float()>& tilt) {
    constexpr float speed = 35; // km/h
    StartEngine();
    // Eight seconds bring the car to speed before the first turn. The peaks of all four stretches
    // go into one maximum, including the last 3 s, in which a car could still fall over.
    float most = Cruise(speed, 8, tilt);
    Press(Key::A);
    most = std::max(most, Cruise(speed, left, tilt));
    Release(Key::A);
    Press(Key::D);
    most = std::max(most, Cruise(speed, right, tilt));
    Release(Key::D);
    return std::max(most, Cruise(speed, 3, tilt));
}

float VehicleTest::FullLockAt45(const std::function<float()>& tilt) {
    AccelerateTo(45);
    // D stays down after the return.
    Press(Key::D);
    return Cruise(45, 8, tilt);
}

void VehicleTest::ClipAPostAndDriveOn() {
    constexpr float overlap = 0.2f; // m
    // The run-up is made with keys. The pad is there for the trigger, since a key gives full
    // throttle or none.
    host::Gamepad& pad = host::Devices::Current().AddGamepad("Pad");
    AccelerateTo(36);
    const host::Vector3 ahead = car->Transform().Position() + host::Vector3::forward * (car->Bounds().Max().z + 8);
    constexpr float thickness = 0.24f; // m, as a signal's post
    const auto post = Make<host::BoxCollider>("Post");
    post->SetSize({thickness, 3, thickness});
    const float side = car->GetComponentInChildren<host::Collider>()->WorldBounds().Max().x;
    // Puts the post's near face 0.2 m inside the car's right side: the centre is at side - 0.2 +
    // 0.12. At 3 m tall and centred 1.5 m up, it stands on the ground.
    post->Transform().SetPosition({side - overlap + thickness / 2, 1.5f, ahead.z});

    pad.Feed(host::GamepadControl::RightTrigger, 0.6f);
    float slowest = Speed();
    const double seconds = RunUntil(
        [&] {
            slowest = std::min(slowest, Speed());
            return car->Transform().Position().z > ahead.z + 10 && Speed() > 20;
        },
        15);
    // The car arrives at about 36 km/h with the throttle open, so a drop below 30 shows that it
    // did hit the post.
    EXPECT_LT(slowest, 30) << "the post was missed";
    EXPECT_LT(seconds, 10);
}

double VehicleTest::MoveOffHalfWayUpTheSlope(bool fromHandbrake, double limit) {
    // The first gentle length of 4 m and half of the steep 24 m.
    constexpr float halfWay = 4 + 12; // m from the foot of the slope
    // The same sum as in `LaySlope`, taken before the car moves.
    const float foot = car->Bounds().Max().z + 3;
    StartEngine();
    Press(Key::W);
    RunUntil([&] { return car->Transform().Position().z > foot + halfWay; }, 20);
    Release(Key::W);
    Press(Key::S);
    RunUntil([&] { return Speed() < 0.1f; }, 10);
    // The holds overlap: the handbrake is on before the brake pedal is let go, and the throttle is
    // open for a second before the handbrake is released. The car is thus never free to roll back
    // in between.
    if (fromHandbrake) {
        Press(Key::Space);
        Release(Key::S);
        RunSeconds(1);
        Press(Key::W);
        RunSeconds(1);
        Release(Key::Space);
    } else {
        Release(Key::S);
        Press(Key::W);
    }
    return RunUntil([&] { return Speed() > 5; }, limit);
}

void VehicleTest::BurnOut() {
    // Traction control would work against the wheelspin that this is after.
    car->Stability()->useTCS = false;
    Press(Key::W);
    RunSeconds(0.3);
    Press(Key::S);
}

float VehicleTest::Peak(const std::function<float()>& measure, double seconds) {
    float peak = 0;
    RunUntil(
        [&] {
            peak = std::max(peak, measure());
            // Never satisfied, so the run lasts the full time. A measure that stays negative gives
            // 0.
            return false;
        },
        seconds);
    return peak;
}
