#pragma once

#include "content/vehicles/Vehicles.h"
#include "support/Keys.h"
#include "vehicle/SettingsTest.h"
#include "vehicle/physics/Vehicle.h"

/// A world with the shipped settings and input map, and level asphalt for kilometres round the origin. Vehicles are
/// driven as a player drives them, through key events.
class VehicleTest : public SettingsTest {
protected:
    using Key = host::Key;
    using Vehicle = Trevant::Core::Vehicle;

    VehicleTest();

    /// Ends the world and begins another like it.
    void NewWorld();
    /// A kerb as the streets have it, with its steep face, along the left of a street that runs north past the origin.
    void LayKerb();
    /// A slope as steep as the proving ground's, 24 m at 15° between two lengths at half that, up to a level top, with
    /// its foot 3 m ahead of the nose of `car`, that stands at the origin facing north.
    void LaySlope();

    /// The loaded tuning, for changing before `Spawn`. It is read anew for each world.
    static content::VehicleTuning& Tuning(std::string_view name = "Coupe");

    /// Spawns a vehicle, makes it `car` and the player's, and lets it settle on its springs.
    Vehicle& Spawn(std::string_view name = "Coupe", host::Vector3 position = {}, float heading = 0);

    /// Presses a key for one frame, and runs one more after its release.
    void Tap(Key key, double frameTime = 0.02);

    /// Starts `car`'s engine, and waits until it idles.
    void StartEngine();
    /// Holds the throttle until `car` reaches a speed in km/h, starting the engine first if need be, and lets go.
    /// Returns the seconds that the run took.
    double AccelerateTo(float speed, double frameTime = 0.02);
    /// Holds a speed on an on/off throttle for some seconds, and returns the most that `tilt` measured meanwhile.
    float Cruise(float speed, double seconds, const std::function<float()>& tilt);

    /// The most that a vehicle may lean, in degrees, before a player takes it for falling over.
    static constexpr float uprightTilt = 45;
    /// Starts `car`'s engine and, at 35 km/h along the street that `LayKerb` lines, steers left for so many seconds,
    /// onto the kerb, then right for so many. Returns the most that `tilt` measured on the way.
    float STurnOntoTheKerb(double left, double right, const std::function<float()>& tilt);
    /// Drives `car` round at full lock at 45 km/h, and returns the most that `tilt` measured.
    float FullLockAt45(const std::function<float()>& tilt);

    /// Drives `car` at 36 km/h at a post that its right front corner clips by 0.2 m, and on at a part throttle, and
    /// expects it to meet the post and yet run on 10 m past it at 20 km/h within 10 s.
    void ClipAPostAndDriveOn();
    /// Drives `car` half-way up the slope that `LaySlope` lays, stops it there on the brake pedal and, `fromHandbrake`,
    /// holds it on the handbrake instead; then opens the throttle fully, letting go of what held it. Returns the
    /// seconds from then to 5 km/h uphill, as `RunUntil` does.
    double MoveOffHalfWayUpTheSlope(bool fromHandbrake, double limit);
    /// Spins `car`'s rear wheels against its front brakes, and keeps both pedals down.
    void BurnOut();

    /// Of `car`, in km/h; negative when it goes backwards.
    float Speed() const { return car->Stats().localVelocity.z * 3.6f; }
    /// Of `car`, in degrees from -180 to 180; positive is to the right.
    float Heading() const { return host::DeltaAngle(0, car->Transform().EulerAngles().y); }
    /// Of `car`'s up from the world's, in degrees.
    float Tilt() const { return host::Angle(car->Transform().Up(), host::Vector3::up); }
    /// Between where `car` points and where it goes, in degrees.
    float SlideAngle() const { return host::Angle(host::Vector3::forward, car->Stats().localVelocity); }

    /// The highest value that a measure takes over some seconds.
    float Peak(const std::function<float()>& measure, double seconds);

    host::Ref<host::SceneObject> ground;
    host::Ref<Vehicle> car;

private:
    void LayGround();
};
