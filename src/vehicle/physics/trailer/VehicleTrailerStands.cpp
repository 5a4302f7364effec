// The stands that hold a trailer's nose up while it is not towed.

#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "vehicle/physics/chassis/VehicleChassis.h"

#include "host/system/Application.h"

namespace Trevant::Base {

using host::Quaternion;
using host::Vector3;

namespace {

// Not the identity but no rotation at all, which tells callers that there are no stands.
constexpr Quaternion zeroQuaternion{0, 0, 0, 0};

} // namespace

// More than a getter: outside play it reads the idle pose back from the transform, so that moving
// the stands in the editor is enough to author it. In play the transform is animated, and the
// stored pose must stay as it was.
host::Ref<host::Transform> VehicleTrailer::Stands() {
    if (!Chassis())
        return nullptr;
    if (stands && !host::Application::IsPlaying()) {
        standsIdleLocalPosition = stands->LocalPosition();
        standsIdleLocalRotation = stands->LocalRotation();
    }
    return stands;
}

void VehicleTrailer::SetStands(host::Ref<host::Transform> value) {
    // Stands must lie under the chassis, as their poses are local and have to travel with it. Null
    // is accepted and removes them.
    if (!Chassis() || value == stands || (value && !value->LiesUnder(Chassis()->Transform())))
        return;
    stands = value;
    if (stands) {
        standsIdleLocalPosition = stands->LocalPosition();
        standsIdleLocalRotation = stands->LocalRotation();
    }
}

Vector3 VehicleTrailer::StandsIdleLocalPosition() {
    return Stands() ? standsIdleLocalPosition : Vector3::zero;
}

void VehicleTrailer::SetStandsIdleLocalPosition(const Vector3& position) {
    if (!Stands())
        return;
    standsIdleLocalPosition = position;
    // The transform has to follow, or outside play the next call of Stands would read the old
    // position back over the new one.
    stands->SetLocalPosition(position);
}

Quaternion VehicleTrailer::StandsIdleLocalRotation() {
    return Stands() ? standsIdleLocalRotation : zeroQuaternion;
}

void VehicleTrailer::SetStandsIdleLocalRotation(const Quaternion& rotation) {
    if (!Stands())
        return;
    standsIdleLocalRotation = rotation;
    stands->SetLocalRotation(rotation);
}

Vector3 VehicleTrailer::StandsLiftedLocalPosition() {
    if (!Stands())
        return Vector3::zero;
    // A lifted position of zero counts as not set unless the stands are at zero themselves. The
    // idle position then stands in, so StandsSlide is false and nothing moves.
    const bool unset = standsLiftedLocalPosition == Vector3::zero && stands->LocalPosition() != Vector3::zero;
    return unset ? standsIdleLocalPosition : standsLiftedLocalPosition;
}

void VehicleTrailer::SetStandsLiftedLocalPosition(const Vector3& position) {
    if (Stands())
        standsLiftedLocalPosition = position;
}

Quaternion VehicleTrailer::StandsLiftedLocalRotation() {
    return Stands() ? standsLiftedLocalRotation : zeroQuaternion;
}

void VehicleTrailer::SetStandsLiftedLocalRotation(const Quaternion& rotation) {
    if (Stands())
        standsLiftedLocalRotation = rotation;
}

float VehicleTrailer::StandsLiftTime() {
    return Stands() ? standsLiftTime : 0;
}

void VehicleTrailer::SetStandsLiftTime(float seconds) {
    if (Stands())
        standsLiftTime = seconds;
}

bool VehicleTrailer::StandsSlide() {
    return Stands() && StandsLiftedLocalPosition() != standsIdleLocalPosition;
}

bool VehicleTrailer::StandsSwing() {
    return Stands() && standsLiftedLocalRotation != standsIdleLocalRotation;
}

// Each factor runs from 0, idle, to 1, lifted, and can turn back midway when LiftStands changes.
// Sliding and swinging have one each, since either may be absent.
void VehicleTrailer::StandsLift() {
    const auto advance = [this](float& factor) {
        // With a lift time of 2 s and a frame of 0.02 s the step is 0.01, so a full lift takes 100
        // frames. A time of zero or less completes it in one.
        const float step = standsLiftTime > 0 ? host::Time::DeltaTime() / standsLiftTime : 1;
        return factor = host::MoveTowards(factor, LiftStands ? 1 : 0, step);
    };
    if (StandsSlide())
        stands->SetLocalPosition(
            host::Lerp(standsIdleLocalPosition, StandsLiftedLocalPosition(), advance(standsLiftPositionFactor)));
    if (StandsSwing())
        stands->SetLocalRotation(
            host::Lerp(standsIdleLocalRotation, standsLiftedLocalRotation, advance(standsLiftRotationFactor)));
}

// Lowers the stands first and drops the joint once they are down, so that the nose is not let go
// unsupported. The wait merely reads the factors; StandsLift has to keep running for it to end.
host::Routine VehicleTrailer::StartUnlinkingTrailer() {
    LiftStands = false;
    co_await host::While([this] {
        // A factor counts only if its motion exists, because StandsLift never moves the other one
        // and the wait would not end. Without either motion the joint goes at once.
        return (StandsSlide() && standsLiftPositionFactor > 0) || (StandsSwing() && standsLiftRotationFactor > 0);
    });
    RemoveLinkJoint();
}

} // namespace Trevant::Base
