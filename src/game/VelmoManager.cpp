#include "game/VelmoManager.h"

#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/Vehicle.h"

#include "host/assets/Fields.h"
#include "host/physics/RigidBody.h"

void VelmoManager::OnFirstFrame() {
    refVec();
    refPlayer();
}

void VelmoManager::RampayaGit() {
    const auto target = vehicle->PlayerTarget();
    if (!target || !hedef)
        return;

    // The car keeps its speed, and its velocity turns with its heading: one that was driving forwards arrives
    // driving up the run-up, not sliding across it. Only the heading counts, so that a car that was rolled or
    // pitched keeps falling as it fell, and is not sent into the ground or lifted level.
    host::RigidBody& body = *target->GetComponent<host::RigidBody>();
    const float headingChange = host::DeltaAngle(target->Transform().EulerAngles().y, hedef->EulerAngles().y);
    const host::Quaternion turn = host::Quaternion::AngleAxis(headingChange, host::Vector3::up);
    const host::Vector3 velocity = turn * body.Velocity();
    body.SetAngularVelocity({});
    body.SetKinematic(true);
    target->Transform().SetPositionAndRotation(hedef->Position(), hedef->Rotation());
    body.SetAngularVelocity({});
    body.SetKinematic(false);
    body.SetVelocity(velocity);
}

void VelmoManager::carSwap() {
    if (cars.empty())
        return;

    carNo = carNo >= 0 && carNo < std::ssize(cars) - 1 ? carNo + 1 : 0;
    for (const auto& car : cars)
        car->SetActive(false);
    vehicle->SetPlayerTarget(cars[carNo]->GetComponent<Trevant::Core::Vehicle>());
    cars[carNo]->SetActive(true);
    refVec();
    refPlayer();
}

void VelmoManager::refVec() {
    vehicle->RefreshVehicles();
}

void VelmoManager::refPlayer() {
    vehicle->RefreshPlayer();
}

void VelmoManager::Describe(host::Fields& fields) {
    fields("vehicle", vehicle);
    fields("hedef", hedef);
    fields("carNo", carNo);
    fields("cars", cars);
}
