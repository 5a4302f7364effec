/*
 * Samples the world into a CSV draft, one row per active vehicle. `Simulate` counts the traffic
 * cars and reads the camera once, so the rows of one step share those values, then hands each
 * vehicle to `WriteRow`. The constructor writes the header and checks that it went through. The
 * rows stay in the draft until `Close` commits it.
 */
#include "app/Telemetry.h"

#include "city/traffic/TrafficCar.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Formulas.h"

#include "host/graphics/Camera.h"
#include "host/physics/RigidBody.h"
#include "host/scene/Scene.h"
#include "host/scene/Time.h"

#include <fmt/ostream.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace app {

using Trevant::Core::Vehicle;

namespace {

/// The player's comes first. Trailers have no driver or engine to report on.
std::vector<host::Ref<Vehicle>> ActiveVehicles() {
    auto vehicles = host::Scene::FindComponents<Vehicle>();
    std::erase_if(vehicles, [](const auto& vehicle) {
        return !vehicle->Enabled() || !vehicle->Awaken() || vehicle->IsTrailer();
    });
    // A stable partition moves the player's vehicle to the front and keeps the others in the order
    // in which they were found. Without a manager that order stands as it is.
    if (const auto& manager = Trevant::Toolkit::Manager())
        std::ranges::stable_partition(vehicles,
                                      [&](const auto& vehicle) { return vehicle == manager->PlayerVehicle(); });
    return vehicles;
}

// Quotes a field only if it holds a comma, a quote or a line break. With the quote as its own
// escape, inner quotes are doubled: 6" lift becomes "6"" lift".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == text.npos)
        return text;
    std::ostringstream field;
    field << std::quoted(text, '"', '"');
    return field.str();
}

/// Where the picture is drawn from; with no camera, the columns say nothing rather than a point.
std::string CameraFields() {
    // The two commas stand for three empty fields, so a row keeps its 17 columns without a camera.
    const host::Ref<host::Camera> camera = host::Camera::Main();
    if (!camera)
        return ",,";
    const host::Vector3 position = camera->Transform().Position();
    return fmt::format("{:.3f},{:.3f},{:.3f}", position.x, position.y, position.z);
}

void WriteRow(std::ostream& stream, Vehicle& vehicle, std::size_t trafficCars, const std::string& camera) {
    const host::RigidBody& body = *vehicle.Rigidbody();
    const host::Vector3 position = body.Position();
    // Folds the heading into the half turns either side of zero: 350 degrees is written as -10.
    const float yaw = host::DeltaAngle(0, body.Rotation().EulerAngles().y);
    const float speed = body.Velocity().Magnitude() * Utility::speedPerVelocity;
    const Vehicle::InputsAccess& inputs = vehicle.Inputs();
    // The order must match the header written by the constructor. The last placeholder takes all
    // three camera columns at once.
    fmt::print(stream, "{:.2f},{},{:.3f},{:.3f},{:.3f},{:.2f},{:.2f},{:.0f},{},{:.3f},{:.3f},{:.3f},{},{},{}\n",
               host::Time::StepTime(), CsvField(vehicle.Name()), position.x, position.y, position.z, yaw, speed,
               vehicle.Stats().engineRPM, vehicle.CurrentGearToString(), inputs.Fuel, inputs.Brake,
               inputs.SteeringWheel, vehicle.Stats().groundedWheelsCount, trafficCars, camera);
}

} // namespace

Telemetry::Telemetry(std::filesystem::path path) : System(Rank::Observer), stream(std::move(path)) {
    stream << "time,vehicle,x,y,z,yaw,speed,rpm,gear,throttle,brake,steer,groundedWheels,trafficCars,"
              "cameraX,cameraY,cameraZ"
           << std::endl;
    // `std::endl` has flushed the header by now, so a failed write already shows in the state of
    // the stream.
    RequireWritten();
}

void Telemetry::Close() {
    stream.Commit();
}

void Telemetry::Simulate() {
    const std::size_t trafficCars = host::Scene::FindComponents<Carvik::TrafficCar>().size();
    const std::string camera = CameraFields();
    for (const host::Ref<Vehicle>& vehicle : ActiveVehicles())
        WriteRow(stream, *vehicle, trafficCars, camera);
}

void Telemetry::RequireWritten() {
    if (!stream)
        stream.Finish();
}

} // namespace app
