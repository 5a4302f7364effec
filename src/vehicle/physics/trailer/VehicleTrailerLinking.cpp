// Finding a hitch, joining it and leaving it.

#include "vehicle/physics/trailer/VehicleTrailer.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/physics/chassis/VehicleChassis.h"
#include "vehicle/physics/modules/StabilityModule.h"
#include "vehicle/physics/trailer/VehicleTrailerLink.h"

#include "utilities/Utility.h"

#include "host/physics/ConfigurableJoint.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/physics/SphereCollider.h"

#include <array>

namespace Trevant::Base {

using host::Vector3;

namespace {

// Added to the hitch's own radius it gives the reach of a catch: with the default hitch radius of
// 0.25 that is 0.375 m between the two points.
constexpr float couplingRadius = 0.125f; // m

} // namespace

// Two facts make the state: whether a link is remembered and whether the joint still exists. Both
// mean towing; a link without a joint means that the joint broke or was removed, so the link is
// forgotten; a joint without a towing vehicle is removed. Otherwise the trailer is free and
// searches.
void VehicleTrailer::Linking() {
    const auto tow = joint.ConnectedVehicle();
    if (tow && linkJoint) {
        linkJustBroke = nullptr;
        // The switch counts when the player's vehicle is the one towing. In a step that starts the
        // unlinking the anchor is not eased.
        if (Manager() && tow == Manager()->PlayerVehicle() && joint.ConnectedLink->SwitchWasPressed())
            UnlinkTrailer();
        else
            EaseAnchor();
        return;
    }
    if (tow)
        return ForgetLink();

    if (linkJoint) {
        // The towing vehicle is gone but the joint is left. The joint goes first, and the search
        // below then holds off if the link itself still exists.
        RemoveLinkJoint();
        linkJustBroke = joint.ConnectedLink;
    }
    const auto link = SearchForLink();
    // A trailer can carry a hitch of its own, which its coupling must not catch.
    if (!link || link == TrailerLink() || !link->VehicleInstance())
        return;

    Vehicle& candidate = *link->VehicleInstance();
    // AI vehicles, and trailers that tow further trailers, have no driver to press the switch, so
    // they link on contact even in manual mode.
    const bool waitsForDriver = Settings()->linkTrailerManually && !candidate.IsAI() && !candidate.IsTrailer();
    if (!waitsForDriver || link->SwitchWasPressed())
        LinkTo(*link);
    else
        link->TrailerWaitedThisStep();
}

/// The joint is made wherever the coupling was caught, and then draws it on to the hitch.
void VehicleTrailer::EaseAnchor() {
    const Vector3 anchor = linkJoint->ConnectedAnchor();
    const Vector3 target =
        linkJoint->ConnectedBody()->Transform().InverseTransformPoint(joint.ConnectedLink->WorldLinkPoint());
    // Each step covers a fixed share of what is left: at a physics step of 0.02 s that is 4 %, so
    // a gap of 0.1 m shrinks to 0.096 m.
    const Vector3 next = Utility::Round(Utility::Lerp(anchor, target, 2 * host::Time::FixedDeltaTime()), 4);

    // The rounding brings the anchor to a halt about a millimetre short.
    const bool arrived = anchor == target || next == Utility::Round(anchor, 4);
    // Automatic anchoring doubles as the mark that easing is finished, so a settled joint is not
    // written to again. If the hitch point moves later, arrived turns false and easing starts
    // afresh.
    if (arrived && linkJoint->AutoConfigureConnectedAnchor())
        return;

    linkJoint->SetAutoConfigureConnectedAnchor(arrived);
    // While the anchor is being drawn in, the joint is under strain that has nothing to do with
    // towing. The limits are therefore infinite until arrival, or the pull could snap it.
    linkJoint->SetBreakForce(arrived ? joint.BreakForce() : host::infinity);
    linkJoint->SetBreakTorque(arrived ? joint.BreakTorque() : host::infinity);
    if (!arrived)
        linkJoint->SetConnectedAnchor(next);
}

// Needs a remembered link, as it is dereferenced here. Both ends are cleared, since a hitch that
// still names a trailer is passed over by every search.
void VehicleTrailer::ForgetLink() {
    linkJustBroke = std::exchange(joint.ConnectedLink, nullptr);
    linkJustBroke->ConnectedTrailer = nullptr;
}

host::Ref<VehicleTrailerLink> VehicleTrailer::SearchForLink() {
    if (!Chassis())
        return nullptr;
    if (linkJustBroke) {
        // A trailer that has just come off must move well away before it may link again, or it
        // would be caught in the next step. With the default radius this is 2 * (0.25 + 0.25) = 1
        // m, against a catch at 0.375 m.
        const float clearance = 2 * (linkJustBroke->LinkRadius() + 2 * couplingRadius);
        if (Utility::Distance(CouplingPoint(), linkJustBroke->WorldLinkPoint()) > clearance)
            linkJustBroke = nullptr;
        // Holds even in the step that clears the memory; searching resumes in the next one.
        return nullptr;
    }

    bool addedDetector = false;
    const auto link = SearchPass(addedDetector);
    // A detector added during the first pass was not among that pass's hits, so the overlap is
    // repeated. The flag is already true then, which keeps the second pass from adding another.
    return addedDetector ? SearchPass(addedDetector) : link;
}

/// A vehicle that has not restarted yet has no detector; the first such one that is touched is given it.
host::Ref<VehicleTrailerLink> VehicleTrailer::SearchPass(bool& addedDetector) {
    const Vector3 coupling = CouplingPoint();
    std::array<host::Ref<host::Collider>, 20> linkHits;
    const int count = host::Physics::OverlapSphere(coupling, couplingRadius, linkHits,
                                                   host::LayerMask::Of(Settings()->vehiclesLayer));

    // The buffer holds 20 colliders. Hits on ordinary bodywork count too: they are how a vehicle
    // without a detector is noticed.
    for (const auto& hit : std::span(linkHits).first(count)) {
        const auto link = hit->GetComponentInParent<VehicleTrailerLink>();
        if (!link)
            continue;
        if (!addedDetector)
            addedDetector = static_cast<bool>(link->AddTrailerDetector());
        // The distance is checked as well because a vehicle may have other triggers that the
        // sphere touches.
        if (hit->IsTrigger() && !link->ConnectedTrailer &&
            Utility::Distance(coupling, link->WorldLinkPoint()) < link->LinkRadius() + couplingRadius)
            return link;
    }
    return nullptr;
}

// Expects a link that has a vehicle, which Linking has checked. Both ends are set, so that other
// trailers see the hitch as taken.
void VehicleTrailer::LinkTo(VehicleTrailerLink& link) {
    link.ConnectedTrailer = this;
    joint.ConnectedLink = link;
    linkJoint = AddOrGetLinkJoint(link);
    // Only sets the goal; StandsLift does the moving. Without stands there is nothing to lift.
    LiftStands = static_cast<bool>(Stands());
    AdoptStability(*link.VehicleInstance());
}

/// The aids become the towing vehicle's; what describes the trailer's own body stays.
void VehicleTrailer::AdoptStability(Vehicle& tow) {
    const StabilityModule& own = *Stability();
    // A copy, so that the trailer's own values written below do not reach the towing vehicle.
    auto adopted = std::make_shared<StabilityModule>(StabilityModule::CopyOf(*tow.Stability()));
    adopted->useAntiSwayBars = own.useAntiSwayBars;
    adopted->SetAntiSwayRear(own.AntiSwayRear());
    adopted->SetHandlingRate(own.HandlingRate());
    adopted->SetWeightDistribution(own.WeightDistribution());
    adopted->SetWeightHeight(own.WeightHeight());
    adopted->useDownforce = own.useDownforce;
    adopted->SetRearDownforce(own.RearDownforce());
    adopted->SetDrag(own.Drag());
    adopted->SetAngularDrag(own.AngularDrag());
    adopted->SetDragScale(own.DragScale());
    // Comes last, because own refers to the module that is replaced here.
    SetStability(std::move(adopted));
}

host::Ref<host::ConfigurableJoint> VehicleTrailer::AddOrGetLinkJoint(host::Ref<VehicleTrailerLink> link) {
    if (!link || !link->VehicleInstance() || !Chassis())
        return nullptr;

    using Axis = host::ConfigurableJoint::Axis;
    using host::JointMotion;
    Vehicle& tow = *link->VehicleInstance();
    // A joint that is already on the object is reused, so each setting below is written again
    // rather than left to its default.
    const auto coupling = Owner().GetOrAddComponent<host::ConfigurableJoint>();
    coupling->SetAnchor(Transform().InverseTransformPoint(CouplingPoint()));
    // A joint without a body would tie the trailer to the world.
    coupling->SetConnectedBody(tow.Rigidbody() ? tow.Rigidbody() : tow.GetOrCreateRigidbody());
    // The connected anchor is taken from the present pose, so the joint starts without a jerk;
    // EaseAnchor closes the gap afterwards.
    coupling->SetAutoConfigureConnectedAnchor(true);

    for (const Axis axis : {Axis::X, Axis::Y, Axis::Z})
        coupling->SetLinearMotion(axis, {JointMotion::Locked});
    // The trailer may pitch within the limits over crests and turn freely in bends, but it cannot
    // roll against the towing vehicle.
    const Utility::Interval& pitch = joint.angularMotionXLimit;
    coupling->SetAngularMotion(Axis::X, {JointMotion::Limited, pitch.Min(), pitch.Max()});
    coupling->SetAngularMotion(Axis::Y, {JointMotion::Free});
    coupling->SetAngularMotion(Axis::Z, {JointMotion::Locked});
    coupling->SetEnableCollision(true);
    coupling->SetBreakForce(joint.BreakForce());
    coupling->SetBreakTorque(joint.BreakTorque());
    return coupling;
}

// Leaves the remembered link alone. The next Linking finds a link without a joint and lets
// ForgetLink finish the parting.
void VehicleTrailer::RemoveLinkJoint() {
    host::DestroyNow(GetComponent<host::ConfigurableJoint>());
}

// In world space. Needs a chassis, which the callers check first.
Vector3 VehicleTrailer::CouplingPoint() const {
    return Chassis()->Transform().TransformPoint(joint.Position());
}

} // namespace Trevant::Base
