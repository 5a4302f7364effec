// What the author of a vehicle does to a lamp: naming it, copying it, and giving it a housing and a scene light.

#include "vehicle/lights/VehicleLight.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/lights/VehicleLightSource.h"
#include "vehicle/physics/Vehicle.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "utilities/DebugDrawing.h"
#include "utilities/Numeric.h"
#include "utilities/SceneHelpers.h"

#include "host/graphics/Light.h"
#include "host/scene/Templates.h"
#include "host/system/Application.h"

#include <algorithm>
#include <span>

namespace Trevant::Base {

namespace {

// In the order of their enumerators.
constexpr std::string_view typeNames[] = {"Headlight", "Interior Light", "Side Signal Light", "Rear Light"};
// Each entry begins with a space so that `GetName` can append it to the type name as it is.
constexpr std::string_view headlightWords[] = {" Daytime Running", " Fog",           " High Beam",
                                               " Indicator",       " License Plate", " Low Beam"};
constexpr std::string_view rearLightWords[] = {" Brake",         " Daytime Running", " Fog", " Indicator",
                                               " License Plate", " Reverse",         " Tail"};

// `behaviour` is a plain number that may not fit the present type. A headlight with behaviour 6,
// for example, is past the six headlight entries and gets no word.
std::string_view EntryOrNothing(std::span<const std::string_view> words, int index) {
    return index >= 0 && index < std::ssize(words) ? words[index] : "";
}

} // namespace

std::string VehicleLight::GetTypeName() const {
    return std::string(EntryOrNothing(typeNames, static_cast<int>(type)));
}

// The side is named only for lamps that signal a turn, so a side signal light reads "Side Signal
// Light Right", while a left low beam is just "Headlight Low Beam".
std::string VehicleLight::GetName() const {
    std::string name = GetTypeName();
    if (IsHeadlight())
        name += EntryOrNothing(headlightWords, behaviour);
    if (IsRearLight())
        name += EntryOrNothing(rearLightWords, behaviour);
    if (IsIndicator())
        name += side == Side::Left ? " Left" : " Right";
    return name;
}

std::string VehicleLight::GetLightSourceName() const {
    std::string name = GetName();
    std::ranges::replace(name, ' ', '_');
    return name;
}

// Takes `other` as non-const because `VehicleInstance` may have to search and store its result
// there. The copy is asleep and has no companions until it is restarted, and it is not put into
// the vehicle's `Lights` here.
VehicleLight VehicleLight::CopyOf(VehicleLight& other) {
    VehicleLight copy(other.VehicleInstance());
    copy.technologyType = other.technologyType;
    copy.type = other.type;
    copy.side = other.side;
    copy.emission = other.emission;
    copy.behaviour = other.behaviour;
    copy.renderer = other.renderer;
    copy.materialIndex = other.materialIndex;
    copy.emissionColor = other.emissionColor;

    if (other.source) {
        // The whole object is duplicated beside the first one, because a scene light follows a
        // single lamp and two lamps must not drive the same one.
        const auto duplicate = host::Spawn(other.source->Owner(), other.source->Transform().Parent());
        duplicate->SetName(copy.GetLightSourceName());
        copy.source = duplicate->GetComponent<VehicleLightSource>();
    }
    return copy;
}

void VehicleLight::SetDynamicTransform(host::Ref<host::Transform> value) {
    if (host::Application::IsPlaying())
        return;
    // The call to `VehicleInstance` fills the member that the same line then reads. A null `value`
    // passes the check below and takes the housing away.
    const auto chassis = VehicleInstance() ? vehicleInstance->Chassis() : nullptr;
    if (value && !(chassis && value->LiesUnder(chassis->Transform())))
        return;

    // The recorded pose belongs to the old housing. If it were kept, the next `Initialize` would
    // move the new housing there.
    if (value != dynamicTransform)
        restPose.reset();
    dynamicTransform = value;
    dynamicTransformParent = value ? value->Parent() : nullptr;
}

// Has an effect only once the lamp is `Dynamic` and has a housing, so set those two first.
void VehicleLight::SetDynamicLocalPosition(const host::Vector3& value) {
    if (!host::Application::IsPlaying() && PopsUp())
        dynamicLocalPosition = value;
}

void VehicleLight::SetDynamicLocalRotation(const host::Quaternion& value) {
    if (!host::Application::IsPlaying() && PopsUp())
        dynamicLocalRotation = value;
}

void VehicleLight::SetDynamicInterpolationTime(float value) {
    // `AdvanceTravel` divides by this time, so it must stay above zero.
    dynamicInterpolationTime = Utility::Max(value, 0.001f);
}

void VehicleLight::UpdateParent() {
    if (!dynamicTransform || dynamicTransform->Parent() == dynamicTransformParent)
        return;

    const auto from = dynamicTransformParent;
    // The new parent is stored before the check, so the change is handled once. If either parent
    // is missing there is nothing to convert between, and the raised pose keeps its local numbers.
    const auto to = dynamicTransformParent = dynamicTransform->Parent();
    if (!from || !to)
        return;
    // Zero stands for a pose not yet chosen and must stay zero. Otherwise, going from a parent at
    // the origin to one at (1, 0, 0), both unrotated and unscaled, (0, 0.2, 0) becomes (-1, 0.2,
    // 0), which is the same point in the world.
    if (dynamicLocalPosition != host::Vector3::zero)
        dynamicLocalPosition = to->InverseTransformPoint(from->TransformPoint(dynamicLocalPosition));
    if (dynamicLocalRotation != host::Quaternion::identity)
        dynamicLocalRotation = host::Quaternion::Euler(
            to->InverseTransformDirection(from->TransformDirection(dynamicLocalRotation.EulerAngles())));
}

// Gathers the scene lights under one "LightSources" object below the chassis, which is made the
// first time and found again afterwards.
host::Ref<VehicleLightSource> VehicleLight::AddLightSource() {
    if (!VehicleInstance() || !vehicleInstance->Chassis())
        return nullptr;

    host::Transform& chassis = vehicleInstance->Chassis()->Transform();
    host::Ref<host::Transform> parent = chassis.Find("LightSources");
    if (!parent)
        parent = host::SceneObject::Create("LightSources", chassis)->Transform();

    const auto object = host::SceneObject::Create(GetLightSourceName(), parent);
    source = object->AddComponent<VehicleLightSource>();
    object->AddComponent<host::Light>()->SetType(host::LightType::Spot);
    PlaceLightSource(object->Transform());
    vehicleInstance->RefreshLayersAndTags();
    return source;
}

// Works from the lamp's kind alone. A left rear indicator lands at (-1, 0.5, -2) and faces
// backwards at 180 degrees; a right side signal light lands at (1, 0.5, 0) with a heading of 90.
// Lamps that are not indicators sit on the centre line, and licence plate lamps sit lower, at
// 0.25, pitched by 90 degrees.
void VehicleLight::PlaceLightSource(host::Transform& transform) const {
    const float outwards = side == Side::Left ? -1 : 1;
    const bool lightsPlate = IsLicensePlateHeadlight() || IsLicensePlateRearLight();
    const float length = IsInteriorLight() || IsSideSignalLight() ? 0 : IsRearLight() ? -2 : 2;
    const float heading = IsSideSignalLight() ? 90 * outwards : IsRearLight() ? 180 : 0;

    transform.SetLocalPosition({IsIndicator() ? outwards : 0, lightsPlate ? 0.25f : 0.5f, length});
    transform.SetLocalEulerAngles({lightsPlate ? 90.0f : 0.0f, heading, 0});
}

void VehicleLight::RemoveLightSource() {
    // Names the owning object, not the component, so that the `Light` beside it goes too.
    if (source)
        Utility::Destroy(!host::Application::IsPlaying(), source->Owner());
}

host::Vector3 VehicleLight::GetSourcePosition() const {
    return source ? source->Transform().Position() : host::Vector3::zero;
}

void VehicleLight::DrawGizmo() const {
    const host::Vector3 position = GetSourcePosition();
    // `GetSourcePosition` answers zero when there is no scene light, so zero means there is
    // nothing to mark.
    if (HasInternalErrors() || position == host::Vector3::zero)
        return;

    const ToolkitSettings& settings = *Settings();
    const host::Color color = IsInteriorLight()     ? settings.interiorLightGizmoColor
                              : IsSideSignalLight() ? settings.sideSignalLightGizmoColor
                              : IsRearLight()       ? settings.rearLightGizmoColor
                                                    : settings.headlightGizmoColor;
    Utility::DrawSphere(position, settings.gizmosSize / 32, color);
}

} // namespace Trevant::Base
