/*
 * Supplies the physics tests with a fixture that builds simple colliders, bodies and a
 * four-wheeled car in a fresh world. The builders rest on Place, which makes a component on an
 * object of its own and positions it, and they return handles so that a test can adjust the result
 * before the first step. RunAwake then drives the simulation step by step, while RunFrames from
 * the base class runs whole frames.
 */
#pragma once

#include "host/graphics/Mesh.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/physics/WheelCollider.h"
#include "host/scene/Time.h"
#include "support/MathMatchers.h"
#include "support/WorldTest.h"

/// A world in which to stand boxes, floors and bare cars.
class PhysicsTest : public WorldTest {
protected:
    using Vector3 = host::Vector3;
    using Quaternion = host::Quaternion;

    // For working out expected results; changing it does not change the world's gravity.
    static constexpr float gravity = 9.81f;

    /// A box on four wheels, with its origin on the ground and no script.
    struct Car {
        static constexpr float mass = 1500.0f;
        static constexpr float wheelMass = 20.0f;
        static constexpr float radius = 0.33f;
        static constexpr float travel = 0.2f;

        host::Ref<host::RigidBody> body;
        std::array<host::Ref<host::WheelCollider>, 4> wheels; // the front pair first

        // Calls one setter on the four wheels, given as a member pointer such as
        // &WheelCollider::SetRadius.
        void SetAll(void (host::WheelCollider::*setter)(float), float value) const {
            for (const auto& wheel : wheels)
                (*wheel.*setter)(value);
        }
        void Steer(float degrees) const {
            wheels[0]->SetSteerAngle(degrees);
            wheels[1]->SetSteerAngle(degrees);
        }
        float Speed() const { return body->Velocity().Magnitude(); }
    };

    template <class T>
    static host::Ref<T> Place(Vector3 position, Quaternion rotation = {}) {
        const host::Ref<T> component = Make<T>();
        component->Transform().SetPositionAndRotation(position, rotation);
        return component;
    }

    static host::Ref<host::BoxCollider> Box(Vector3 center, Vector3 size, Quaternion rotation = {}) {
        // The size goes to the collider and not to the object's scale, which stays at one for
        // anything attached later.
        const auto box = Place<host::BoxCollider>(center, rotation);
        box->SetSize(size);
        return box;
    }

    /// A slab whose top passes through a point.
    static host::Ref<host::BoxCollider> Ground(Vector3 point = {}, Quaternion tilt = {}) {
        const auto ground = Box(point, {2000.0f, 1.0f, 2000.0f}, tilt);
        // Lowers the slab by half its thickness, so that the given point lies on its top and a
        // tilt pivots about that point.
        ground->SetCenter({0.0f, -0.5f, 0.0f});
        return ground;
    }

    /// A level sheet of square cells, two triangles each, from its corner along x and z.
    static host::Ref<host::MeshCollider> Sheet(Vector3 corner, int columns, int rows, float cell) {
        host::MeshData data{.subMeshes = {{}}};
        for (int z = 0; z <= rows; ++z) {
            for (int x = 0; x <= columns; ++x) {
                data.vertices.push_back({x * cell, 0.0f, z * cell});
                // `last` is the corner diagonally across the cell. With four columns the first
                // cell has first = 0 and last = 6, giving triangles 0-5-6 and 0-6-1, whose winding
                // faces up. The final row and column of vertices only close cells and start none.
                if (const int first = z * (columns + 1) + x, last = first + columns + 2; x < columns && z < rows)
                    data.subMeshes[0].insert(data.subMeshes[0].end(), {first, last - 1, last, first, last, first + 1});
            }
        }
        const auto sheet = Place<host::MeshCollider>(corner);
        sheet->SetMesh(host::Create<host::Mesh>(std::move(data)));
        return sheet;
    }

    /// A body of one unit cube.
    static host::Ref<host::RigidBody> Crate(Vector3 position, float mass = 10.0f) {
        // The body joins the collider's own object, so the two move as one.
        const auto body = Box(position, Vector3::one)->Owner().AddComponent<host::RigidBody>();
        body->SetMass(mass);
        return body;
    }

    static Car MakeCar(Vector3 position = {}, Quaternion rotation = {}) {
        // The wheels are still empty handles here; the loop below fills them.
        Car car{Place<host::RigidBody>(position, rotation)};
        car.body->SetMass(Car::mass);
        car.body->SetCenterOfMass({0.0f, 0.45f, 0.15f});
        // The hull sits on a child object, so a test can move it without the body. Its underside
        // is 0.75 - 0.5 = 0.25 above the ground.
        const auto hull = Make<host::BoxCollider>("Hull", car.body->Transform());
        hull->SetCenter({0.0f, 0.75f, 0.0f});
        hull->SetSize({1.8f, 1.0f, 4.2f});
        for (int index = 0; index < 4; ++index) {
            const auto wheel = car.wheels[index] = Make<host::WheelCollider>("Wheel", car.body->Transform());
            // Even indices are on the left and the first two in front. The mount is at 0.33 + 0.1
            // = 0.43, so a wheel on level ground has used half of its travel.
            wheel->Transform().SetLocalPosition(
                {index % 2 == 0 ? -0.8f : 0.8f, Car::radius + Car::travel / 2, index < 2 ? 1.3f : -1.3f});
            wheel->SetMass(Car::wheelMass);
            wheel->SetRadius(Car::radius);
            wheel->SetSuspensionDistance(Car::travel);
            // Without damping the wheels lose no spin of their own, which would blur measured
            // speeds.
            wheel->SetWheelDampingRate(0.0f);
        }
        return car;
    }

    /// Runs whole steps with a body kept awake, and calls `each` after every one.
    void RunAwake(
        host::Ref<host::RigidBody> body, double seconds, const std::function<void()>& each = [] {}) {
        // Adding a half rounds to the nearest step count, so a quotient just under a whole number
        // does not lose a step. Waking the body each time keeps the simulation from putting it to
        // sleep at rest.
        for (int step = 0; step < host::ToInt(seconds / host::Time::stepDuration + 0.5); ++step) {
            body->WakeUp();
            world->Step();
            each();
        }
    }
};
