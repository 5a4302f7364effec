/*
 * Fits a car model with what it needs to drive: body mass, two front ray origins, a steering limit
 * and four wheel colliders. `Configure` runs the steps in order, since the sensors and steering
 * are measured from the wheel models and the mean contact point from the finished colliders. The
 * results are kept in the car's fields, which the `Describe` methods list by name.
 */
#include "city/traffic/TrafficCar.h"

#include "city/traffic/CarvikWaypointsContainer.h"
#include "city/traffic/TrafficSystem.h"

#include "host/assets/Fields.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshFilter.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/physics/WheelCollider.h"
#include "host/scene/Scene.h"
#include "host/system/Console.h"

namespace Carvik {

using host::Ref;
using host::Vector3;

namespace {

constexpr float leastMass = 4000.0f;       // kg
constexpr float wheelMass = 2000.0f;       // kg; a flywheel that smooths the blunt pedals
constexpr float wheelTravel = 0.05f;       // m
constexpr float tireSquash = 0.92f;        // the rolling radius over the model's
constexpr float sensorHeight = 0.8f;       // m
constexpr float sensorInset = 0.15f;       // m behind the front of the body
constexpr float probeLength = 4.0f;        // m before the front axle from which that front is sought
constexpr float steerPerWheelbase = 12.0f; // degrees for each metre

} // namespace

// The body is prepared even if a wheel is missing, but then nothing after it is done, because each
// later step reads the wheel models.
void TrafficCar::Configure() {
    const bool hasWheels = FindWheelModels();
    PrepareBody();
    if (!hasWheels) {
        host::Console::Error("wheelsTransforms absent in inspector", Name());
        return;
    }
    const CarWheelsTransform& models = wheelsTransforms;

    // The sensors sit as far out as the front right wheel, with the left one mirrored across the
    // centre line.
    const Vector3 rightSensor{models.frontRight->LocalPosition().x, sensorHeight, FindFrontOfBody()};
    const Vector3 leftSensor{-rightSensor.x, rightSensor.y, rightSensor.z};
    ProvideRayOrigin(mRayC1, "RayC1", leftSensor);
    ProvideRayOrigin(mRayC2, "RayC2", rightSensor);
    // Whatever point `ProvideRayOrigin` settled on, both end up at the newly measured place with
    // no rotation of their own.
    mRayC1->SetLocalPositionAndRotation(leftSensor, host::Quaternion::identity);
    mRayC2->SetLocalPositionAndRotation(rightSensor, host::Quaternion::identity);

    const float wheelbase = Distance(models.frontRight->Position(), models.backRight->Position());
    // A wheelbase of 3.3 m gives 39.6, cut to 39 degrees. One of 2.5 m would give 30 and is raised
    // to 35; one of 7 m would give 84 and is held at 72.
    carSetting.maxSteerAngle = std::trunc(host::Clamp(steerPerWheelbase * wheelbase, 35.0f, 72.0f));

    // The order is front right, front left, back right, back left, and `wCollider` uses the same
    // indices.
    wheel = {models.frontRight, models.frontLeft, models.backRight, models.backLeft};
    for (int index = 0; index < std::ssize(wheel); ++index)
        wCollider[index] = SetWheelComponent(index);
    shiftCentre = MeanContactPoint();
}

// Only empty slots are filled, so wheels assigned beforehand are kept. The second back pair is
// optional and does not affect the result.
bool TrafficCar::FindWheelModels() {
    CarWheelsTransform& models = wheelsTransforms;
    if (!models.frontRight)
        models.frontRight = GetTransformWheel("FR");
    if (!models.frontLeft)
        models.frontLeft = GetTransformWheel("FL");
    if (!models.backRight)
        models.backRight = GetTransformWheel("BR");
    if (!models.backLeft)
        models.backLeft = GetTransformWheel("BL");
    if (!models.backRight2)
        models.backRight2 = Transform().Find("BR2");
    if (!models.backLeft2)
        models.backLeft2 = Transform().Find("BL2");
    return models.frontRight && models.frontLeft && models.backRight && models.backLeft;
}

// The search covers the whole scene, where other cars may have wheels of the same name, so the
// root above the wheel's parent must be this car. A car placed below another object is not its own
// root and finds nothing.
Ref<host::Transform> TrafficCar::GetTransformWheel(std::string_view wheelName) const {
    for (const Ref<host::SceneObject>& candidate : host::Scene::FindAll(wheelName)) {
        const Ref<host::Transform> parent = candidate->Transform().Parent();
        if (parent && &parent->Root() == &Transform())
            return candidate->Transform();
    }
    return nullptr;
}

void TrafficCar::PrepareBody() {
    const Ref<host::RigidBody> body = Owner().GetOrAddComponent<host::RigidBody>();
    // A body of 1500 kg is raised to 4000, while one of 5200 keeps its mass.
    body->SetMass(host::Max(body->Mass(), leastMass));
    body->SetInterpolation(host::Interpolation::Interpolate);
}

// Casts a ray back at the car from 4 m before the front axle. With the axle at 1.5 the probe
// stands at 5.5, and a hit after 3.2 m puts the sensors at 5.5 - 3.2 - 0.15 = 2.15. If nothing is
// hit, `rayLead` before the axle serves instead.
float TrafficCar::FindFrontOfBody() {
    const float frontAxle = wheelsTransforms.frontRight->LocalPosition().z;
    const Ref<host::Transform> probe = AddPoint("RayTest", {0.0f, 0.0f, frontAxle + probeLength});
    probe->LookAt(Transform().Position());
    const host::RaycastHit hit =
        host::Physics::Raycast(probe->Position() + Vector3::up * sensorHeight, probe->Forward(), probeLength);
    // The probe is only needed for the ray and must go on both ways out.
    host::DestroyNow(probe->Owner());

    if (hit)
        return frontAxle + probeLength - hit.distance - sensorInset;
    host::Console::Error("Adicione um collider e então tente novamente", Name());
    return frontAxle + rayLead;
}

Ref<host::WheelCollider> TrafficCar::SetWheelComponent(int w) {
    const host::Transform& model = *wheel.at(w);
    const std::string name = model.Name() + " - WheelCollider";
    // Removing the collider of an earlier run by its name lets `Configure` be repeated without
    // piling up wheels.
    if (const Ref<host::Transform> earlier = Transform().Find(name))
        host::DestroyNow(earlier->Owner());

    const Ref<host::Transform> mount = AddPoint(name, Transform().InverseTransformPoint(model.Position()));
    const auto collider = mount->Owner().AddComponent<host::WheelCollider>();
    // The spring is a copy, so it has to be set back; what is not changed here stays as the
    // collider had it.
    host::SuspensionSpring suspension = collider->SuspensionSpring();
    suspension.spring = carSetting.springs;
    suspension.damper = carSetting.dampers;
    collider->SetSuspensionSpring(suspension);
    collider->SetSuspensionDistance(wheelTravel);

    // The mesh's size along z is taken as the diameter: 0.7 m at scale 1 gives a radius of 0.7 *
    // 0.5 * 0.92 = 0.322 m.
    const float diameter = model.GetComponent<host::MeshFilter>()->SharedMesh()->LocalBounds().Size().z;
    collider->SetRadius(diameter * model.LocalScale().z * 0.5f * tireSquash);
    collider->SetMass(wheelMass);
    return collider;
}

// Averages the lowest points of the wheels in the car's own space. Centres at height 0.35 with a
// radius of 0.32 give a height of 0.03. All four colliders must exist by now.
Vector3 TrafficCar::MeanContactPoint() {
    Vector3 sum;
    for (const Ref<host::WheelCollider>& collider : wCollider)
        sum += Transform().InverseTransformPoint(collider->Transform().Position()) - Vector3::up * collider->Radius();
    return sum / static_cast<float>(wCollider.size());
}

// Routing state such as `countWays`, `myOldWayScript` and `_avanceNode` is not listed.
void TrafficCar::Describe(host::Fields& fields) {
    fields("status", status);
    fields("BreakLight", BreakLight);
    fields("LightLeft", LightLeft);
    fields("LightRight", LightRight);
    fields("mRayC1", mRayC1);
    fields("mRayC2", mRayC2);
    fields("wheel", wheel);
    fields("wCollider", wCollider);
    fields("currentNode", currentNode);
    fields("wheelsTransforms", wheelsTransforms);
    fields("atualWay", atualWay);
    fields("sideAtual", sideAtual);
    fields("atualWayScript", atualWayScript);
    fields("nodeSteerCarefully", nodeSteerCarefully);
    fields("nodeSteerCarefully2", nodeSteerCarefully2);
    fields("player", player);
    fields("tSystem", tSystem);
    fields("distanceToSelfDestroy", distanceToSelfDestroy);
    fields("carSetting", carSetting);
    fields("shiftCentre", shiftCentre);
}

void TrafficCar::CarSetting::Describe(host::Fields& fields) {
    fields("carSteer", carSteer);
    fields("springs", springs);
    fields("dampers", dampers);
    fields("carPower", carPower);
    fields("brakePower", brakePower);
    fields("limitSpeed", limitSpeed);
    fields("maxSteerAngle", maxSteerAngle);
    fields("curveAdjustment", curveAdjustment);
}

void TrafficCar::CarWheelsTransform::Describe(host::Fields& fields) {
    fields("frontRight", frontRight);
    fields("frontLeft", frontLeft);
    fields("backRight", backRight);
    fields("backLeft", backLeft);
    fields("backRight2", backRight2);
    fields("backLeft2", backLeft2);
}

} // namespace Carvik
