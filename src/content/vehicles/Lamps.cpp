/*
 * Turns each lens of a body into one or more lamps, some with a spotlight in the scene, and hands
 * the vehicle the whole list once all the lenses are wired. For each lens, the role decides which
 * lamps are added; each is filled in first and only then given its light, whose direction depends
 * on the lamp's type. Beacons stay out of that list: the siren finds their lenses by object name
 * among the chassis's renderers, so the chassis must have its body by then.
 */
#include "content/vehicles/Lamps.h"

#include "content/vehicles/VehicleModels.h"

#include "game/PoliceAISiren.h"

#include "vehicle/lights/VehicleLight.h"
#include "vehicle/lights/VehicleLightSource.h"
#include "vehicle/physics/chassis/VehicleChassis.h"

#include "host/assets/Resources.h"
#include "host/graphics/Light.h"
#include "host/graphics/MeshRenderer.h"
#include "host/scene/Scene.h"
#include "host/system/Application.h"

namespace content {

using host::Color;
using Trevant::Base::VehicleLight;
using Trevant::Core::Vehicle;
using Trevant::Demo::PoliceAISiren;
using Front = VehicleLight::HeadlightBehaviour;
using Rear = VehicleLight::RearLightBehaviour;

namespace {

constexpr Color whiteGlow{2.2f, 2.1f, 1.8f};
constexpr Color daytimeGlow{0.75f, 0.8f, 0.9f};
constexpr Color tailGlow{0.58f, 0.03f, 0.03f};
// Shares a lens with the tail glow and has to stand out from it: its red is 2.0 against 0.58, more
// than three times as strong.
constexpr Color brakeGlow{2.0f, 0.2f, 0.14f};
constexpr Color amberGlow{2.2f, 0.85f, 0.05f};
constexpr Color blueGlow{0.25f, 0.6f, 3.0f};

constexpr float popUpTime = 0.5f; // s

struct Beam {
    Color color;
    float intensity;
    float range; // m
    float angle; // degrees across
    float dip;   // degrees below the level
};

// Dipped by 3 degrees, the middle of the beam from a lamp 0.7 m up meets a level road after about
// 13 m, as 0.7 / tan 3° = 13.4.
constexpr Beam lowBeam{{1, 0.95f, 0.84f}, 3, 55, 70, 3};
constexpr Beam highBeam{{0.95f, 0.97f, 1}, 7, 130, 62, 0};
constexpr Beam brakeBeam{{1, 0.1f, 0.06f}, 0.7f, 5, 140, 25};
constexpr Beam reverseBeam{Color::white, 1.2f, 14, 110, 15};
constexpr Beam cabinBeam{{1, 0.88f, 0.7f}, 1.2f, 2, 170, 90};

/// The housing's poses can be written only while editing.
void PutInHousing(VehicleLight& lamp, host::Transform& housing) {
    // Remembered so that the last line can put it back. A return between the two calls would leave
    // the application out of play.
    const bool wasPlaying = host::Application::IsPlaying();
    host::Application::SetPlaying(false);
    lamp.positionType = VehicleLight::Position::Dynamic;
    lamp.SetDynamicTransform(housing);
    lamp.SetDynamicLocalPosition(housing.LocalPosition());
    // Multiplied on the right, the turn is about the housing's own x axis, starting from its
    // closed pose. The position stays that of the closed housing, so the housing only swings.
    lamp.SetDynamicLocalRotation(housing.LocalRotation() * host::Quaternion::Euler(BodyModel::popUpAngle, 0, 0));
    lamp.SetDynamicInterpolationTime(popUpTime);
    host::Application::SetPlaying(wasPlaying);
}

void Shine(VehicleLight& lamp, const Beam& beam, const host::Vector3& position) {
    host::Light& light = *lamp.AddLightSource()->Instance();
    light.Transform().SetLocalPosition(position);
    // The pitch points the light down by the dip, so the cabin's 90 shines straight at the floor.
    // Rear lights are turned round to face backwards.
    light.Transform().SetLocalEulerAngles({beam.dip, lamp.IsRearLight() ? 180.0f : 0.0f, 0});
    light.SetColor(beam.color);
    light.SetIntensity(beam.intensity);
    light.SetRange(beam.range);
    light.SetSpotAngle(beam.angle);
    // Starts dark, so that adding a lamp does not light the scene.
    light.SetEnabled(false);
}

/// Adds the lamps that shine through one lens to a list, the one that should prevail first.
class LensWiring {
public:
    LensWiring(const LampModel& model, Vehicle& vehicle, Vehicle::LightList& lamps)
        : model(model), vehicle(vehicle), lamps(lamps) {}

    void Wire() {
        switch (model.role) {
        case LampRole::Head:
            Shine(Add(Front::LowBeam, whiteGlow), lowBeam, model.position);
            // A lamp added for a pop-up lens is tied to the housing, and a daytime lamp would be
            // too, so these lenses go without one.
            if (!model.popUp)
                Add(Front::DaytimeRunning, daytimeGlow);
            break;
        case LampRole::HighBeam:
            ShineForThePair(Add(Front::HighBeam, whiteGlow), highBeam);
            break;
        case LampRole::Tail:
            // Before the tail lamp, so that braking shows over the tail glow when both are on.
            Add(Rear::Brake, brakeGlow);
            Add(Rear::Tail, tailGlow);
            break;
        case LampRole::Brake:
            ShineForThePair(Add(Rear::Brake, brakeGlow), brakeBeam);
            Add(Rear::Tail, tailGlow);
            break;
        case LampRole::Reverse:
            ShineForThePair(Add(Rear::Reverse, whiteGlow), reverseBeam);
            break;
        case LampRole::Indicator:
            // The lens's place decides between front and rear. One at z = 0 exactly counts as
            // rear.
            model.position.z > 0 ? Add(Front::Indicator, amberGlow) : Add(Rear::Indicator, amberGlow);
            break;
        case LampRole::Interior:
            Shine(Add(VehicleLight::Type::InteriorLight, 0, whiteGlow), cabinBeam, model.position);
            break;
        case LampRole::BlueBeacon:
        case LampRole::RedBeacon:
            break; // the siren's
        }
    }

private:
    VehicleLight& Add(Front kind, const Color& glow) {
        return Add(VehicleLight::Type::Headlight, static_cast<int>(kind), glow);
    }
    VehicleLight& Add(Rear kind, const Color& glow) {
        return Add(VehicleLight::Type::RearLight, static_cast<int>(kind), glow);
    }

    VehicleLight& Add(VehicleLight::Type type, int behaviour, const Color& glow) {
        // The list holds pointers, so the reference returned here stays good when later lamps make
        // the list grow.
        VehicleLight& lamp = *lamps.emplace_back(std::make_shared<VehicleLight>(vehicle));
        // Type and behaviour come first, because the lamp is asked below whether it is a brake
        // light.
        lamp.type = type;
        lamp.behaviour = behaviour;
        // A lens on the middle line, x = 0, counts as right. A single central brake lamp therefore
        // gets the light that is left to the right lamp of a pair.
        lamp.side = model.position.x < 0 ? VehicleLight::Side::Left : VehicleLight::Side::Right;
        // A bulb's afterglow would blur the signals.
        const bool signals = model.role == LampRole::Indicator || lamp.IsBrakeRearLight();
        lamp.technologyType = signals ? VehicleLight::Technology::LED : VehicleLight::Technology::Lamp;
        lamp.emission = VehicleLight::EmissionType::Color;
        lamp.renderer = model.lens;
        lamp.emissionColor = glow;
        if (model.popUp)
            PutInHousing(lamp, *model.popUp);
        return lamp;
    }

    /// A surface takes only a few scene lights, so most pairs of lamps share one between them.
    void ShineForThePair(VehicleLight& lamp, const Beam& beam) const {
        // Lenses at x = -0.7 and x = 0.7 yield one light at x = 0, held by the right lamp. The
        // left one has only its glowing lens.
        if (lamp.side == VehicleLight::Side::Right)
            Shine(lamp, beam, {0, model.position.y, model.position.z});
    }

    // References only: the object is made and used within a single statement of the loop over the
    // lenses, and must not outlive what it refers to.
    const LampModel& model;
    Vehicle& vehicle;
    Vehicle::LightList& lamps;
};

host::Ref<host::AudioClip> SirenClip(std::string_view path) {
    const auto clip = host::Resources::Load<host::AudioClip>(path);
    // A missing clip is reported and the empty reference is still returned, so the siren is added
    // all the same.
    if (!clip)
        host::Resources::ReportMissing(path, "The siren");
    return clip;
}

PoliceAISiren::LightRenderers Beacons(Vehicle& vehicle, LampRole role, const Color& glow) {
    PoliceAISiren::LightRenderers beacons;
    for (const auto& lens : vehicle.Chassis()->GetComponentsInChildren<host::MeshRenderer>()) {
        // The object's name is the only link between a lens and its role, so renaming the beacons'
        // objects would leave the siren without them. With no light bar the list is empty.
        if (lens->Name() == host::EnumName(role))
            beacons.emplace_back(vehicle, lens, 0, glow);
    }
    return beacons;
}

} // namespace

void AddLamps(const BodyModel& body, Vehicle& vehicle) {
    Vehicle::LightList lamps;
    for (const LampModel& model : body.lamps)
        LensWiring(model, vehicle, lamps).Wire();
    vehicle.SetLights(std::move(lamps));
}

void AddSiren(Vehicle& vehicle) {
    host::Assemble([&] {
        const auto siren = vehicle.Owner().AddComponent<PoliceAISiren>();
        siren->SetSirenClips({SirenClip("Audio/SFX/siren-wail"), SirenClip("Audio/SFX/siren-yelp")});
        siren->SetBlueLightRenderers(Beacons(vehicle, LampRole::BlueBeacon, blueGlow));
        // The red beacons borrow the brake lamps' colour, so a change to it shows on both.
        siren->SetRedLightRenderers(Beacons(vehicle, LampRole::RedBeacon, brakeGlow));
    });
}

} // namespace content
