// One iteration is one whole step of a world in which every car drives in circles. Bullet's own vehicle, which has no
// slip curves and no sub-steps, is the yardstick for ours.

#include "BenchmarkGround.h"

#include "host/physics/BoxCollider.h"
#include "host/physics/RigidBody.h"
#include "host/physics/WheelCollider.h"
#include "host/physics/simulation/Conversions.h"
#include "host/scene/Time.h"
#include "host/scene/World.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

namespace {

using host::Vector3;
using host::simulation::ToBullet;

constexpr float mass = 1500.0f;               // kg
constexpr Vector3 hullSize{1.8f, 0.8f, 4.2f}; // m, round the centre of mass
constexpr float hullHeight = 0.65f;           // m from the ground to that centre
constexpr float radius = 0.33f;               // m
constexpr float travel = 0.2f;                // m
// With 2.6 m between the axles this gives a circle of about 2.6 / tan 15° = 9.7 m radius, within
// the 14 m that a place allows.
constexpr float steerAngle = 15.0f;           // degrees
constexpr float driveForce = 1000.0f;         // N at each rear wheel
constexpr float drag = 0.15f;                 // 1/s; settles the speed at about 7 m/s
constexpr int subSteps = 15;
constexpr int warmUpSteps = 500;

/// The top of a wheel's travel, from the centre of mass; the front pair first.
Vector3 Mount(int wheel) {
    // The height is 0.33 + 0.1 - 0.65 = -0.22 m, which is 0.43 m above the ground. A wheel that
    // touches the ground then hangs 0.1 m below its mount, so a car starts with its springs at
    // half their travel.
    return {wheel % 2 == 0 ? -0.8f : 0.8f, radius + travel / 2 - hullHeight, wheel < 2 ? 1.3f : -1.3f};
}

/// Times the steps, and fails a run at whose end some car is not driving its circle.
void Measure(benchmark::State& state, const std::function<void()>& step,
             const std::function<std::pair<Vector3, Vector3>(int car)>& positionAndVelocity) {
    // The cars start at rest, so these steps bring them up to speed before the clock runs.
    for (int done = 0; done < warmUpSteps; ++done)
        step();
    for (auto _ : state)
        step();

    const int count = static_cast<int>(state.range(0));
    for (int car = 0; car < count; ++car) {
        const auto [position, velocity] = positionAndVelocity(car);
        // Adding each car's share gives the mean speed.
        state.counters["speed"] += velocity.Magnitude() / count;
        // A car starts on the rim of its circle, not in the middle, so it may get as far away as
        // the diameter, about 19 m here; the limit is 30 m.
        if (velocity.Magnitude() < 3.0f ||
            Distance(position, BenchmarkGround::Place(car)) > BenchmarkGround::placeSize / 2)
            state.SkipWithError("A car has stopped or left its place");
    }
    // Counts car steps, so that the rates of runs with different numbers of cars can be compared.
    state.SetItemsProcessed(state.iterations() * count);
}

/// Bullet on its own, set up as favourably as ours: the ground's bounds are never refreshed.
class BulletWorld {
public:
    BulletWorld() {
        btIndexedMesh part;
        part.m_numVertices = static_cast<int>(ground.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(ground.vertices.data());
        part.m_vertexStride = sizeof(Vector3);
        part.m_vertexType = PHY_FLOAT;
        part.m_numTriangles = static_cast<int>(ground.subMeshes[0].size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(ground.subMeshes[0].data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        triangles.addIndexedMesh(part);
        // Made only now because the shape builds its tree from the triangles when it is
        // constructed, so they have to be added first. Nothing is copied: the shape refers to
        // `triangles`, which points into the vectors of `ground`, and these must not change from
        // here on.
        groundShape.emplace(&triangles, true);
        // A mass of 0 makes the body static.
        world.addRigidBody(&bodies.emplace_back(0, nullptr, &*groundShape));
        world.setGravity({0, -9.81, 0});
        // Bullet then refreshes the bounds of active bodies only. The cars stay among them because
        // AddCar turns their deactivation off.
        world.setForceUpdateAllAabbs(false);
    }

    const btRigidBody& AddCar(Vector3 position) {
        btVector3 inertia;
        hull.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &hull, inertia);
        body.setCenterOfMassTransform(ToBullet(position, {}));
        body.setDamping(drag, 0.05);
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);

        btRaycastVehicle::btVehicleTuning tuning;
        // Bullet multiplies these values by the mass of the chassis, so they are given per
        // kilogram: 35,000 / 1,500 is about 23.3.
        tuning.m_suspensionStiffness = 35000 / mass;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 4500 / mass;
        tuning.m_frictionSlip = 1;
        btRaycastVehicle& vehicle = vehicles.emplace_back(tuning, &body, &raycaster);
        vehicle.setCoordinateSystem(0, 1, 2);
        for (int wheel = 0; wheel < 4; ++wheel) {
            vehicle.addWheel(ToBullet(Mount(wheel)), {0, -1, 0}, {-1, 0, 0}, travel, radius, tuning, wheel < 2);
            vehicle.setSteeringValue(wheel < 2 ? btRadians(steerAngle) : 0, wheel);
            // Steering and engine force stay set until they are changed, so no step has to repeat
            // them.
            vehicle.applyEngineForce(wheel < 2 ? 0 : driveForce, wheel);
        }
        // As an action the vehicle is updated by the world within every step.
        world.addAction(&vehicle);
        return body;
    }

    // With 0 as the most sub-steps, Bullet takes one step of exactly the given length instead of
    // saving up time for fixed steps.
    void Step() { world.stepSimulation(host::Time::stepDuration, 0); }

private:
    // The order of the members matters. They are destroyed from the last to the first, so the
    // world goes before the bodies, shapes and solver parts that it points to, and the triangles
    // go before the vertices.
    host::MeshData ground = BenchmarkGround::Triangles();
    btTriangleIndexVertexArray triangles;
    std::optional<btBvhTriangleMeshShape> groundShape;
    btBoxShape hull{ToBullet(hullSize / 2.0f)};
    // A deque doesn't move its elements when it grows at the end. The world, the vehicles and the
    // callers of AddCar keep pointers to them, which a vector would break.
    std::deque<btRigidBody> bodies;
    std::deque<btRaycastVehicle> vehicles;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
};

void RaycastVehicle(benchmark::State& state) {
    BulletWorld world;
    std::vector<const btRigidBody*> cars;
    for (int car = 0; car < state.range(0); ++car)
        cars.push_back(&world.AddCar(BenchmarkGround::Place(car) + Vector3::up * hullHeight));
    Measure(
        state, [&] { world.Step(); },
        [&](int car) {
            return std::pair(host::simulation::ToHost(cars[car]->getCenterOfMassPosition()),
                             host::simulation::ToHost(cars[car]->getLinearVelocity()));
        });
}

// The counterpart of BulletWorld::AddCar, with the same mass, hull, mounts, drag and steering; the
// position is again that of the hull's centre.
host::Ref<host::RigidBody> AddCar(Vector3 position) {
    const auto car = host::SceneObject::Create("Car");
    car->Transform().SetPosition(position);
    car->AddComponent<host::BoxCollider>()->SetSize(hullSize);
    const auto body = car->AddComponent<host::RigidBody>();
    body->SetMass(mass);
    body->SetDrag(drag);
    for (int index = 0; index < 4; ++index) {
        const auto wheel = host::SceneObject::Create("Wheel", car->Transform())->AddComponent<host::WheelCollider>();
        wheel->Transform().SetLocalPosition(Mount(index));
        wheel->SetRadius(radius);
        wheel->SetSuspensionDistance(travel);
        wheel->SetSteerAngle(index < 2 ? steerAngle : 0.0f);
        // A torque is wanted here, so the force is multiplied by the radius: 1,000 N * 0.33 m =
        // 330 Nm, the same push as on the other vehicle.
        wheel->SetMotorTorque(index < 2 ? 0.0f : driveForce * radius);
        wheel->ConfigureSubSteps(0.0f, subSteps, subSteps);
    }
    return body;
}

void WheelCollider(benchmark::State& state) {
    host::World world;
    BenchmarkGround::Build();
    std::vector<host::Ref<host::RigidBody>> cars;
    for (int car = 0; car < state.range(0); ++car)
        cars.push_back(AddCar(BenchmarkGround::Place(car) + Vector3::up * hullHeight));
    Measure(
        state, [&] { world.Step(); }, [&](int car) { return std::pair(cars[car]->Position(), cars[car]->Velocity()); });
}

// Both run with the same numbers of cars, so their rows compare one to one. 256 is the most for
// which BenchmarkGround has places.
BENCHMARK(RaycastVehicle)->Arg(1)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(WheelCollider)->Arg(1)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace
