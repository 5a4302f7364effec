// What sets each style of body apart.

#include "content/vehicles/VehicleModels.h"

#include "content/vehicles/bodies/Interior.h"

#include "host/graphics/MeshRenderer.h"

namespace content {

using host::Color;
using host::Vector3;

namespace {

constexpr Color gold = Rgb(0xF2C230);

enum class Headlamps { Fixed, PopUp };

// Gives each side a housing of its own, as a separate object that can turn, in place of headlamps
// fixed in the face.
void AddPopUps(Workshop& shop, const Shell& shell) {
    for (const float side : {-1.0f, 1.0f}) {
        // The height comes from the bonnet's surface at this very spot, so the hinge sits on it
        // whatever the shell's shape.
        const float x = side * shell.HalfWidth(shell.nose) * 0.68f, z = shell.nose - 0.42f;
        MeshBuilder housing;
        // The wedge is drawn as it stands when open, then turned back by 40 degrees. The object
        // therefore rests closed at the identity, and turning it by `popUpAngle` cancels this and
        // raises it.
        housing.Paint(shell.body.color).At({}, {-BodyModel::popUpAngle, 0, 0}, [&] {
            housing.Extrusion({{0.15f, 0.015f, 0}, {0.15f, 0.145f, 0.22f}, {0.15f, -0.03f, 0.22f}},
                              Vector3::left * 0.3f);
        });
        host::Transform& popUp =
            AddPart("PopUp", shop.chassis, housing, {.smoothness = 0.8f}, {x, shell.Top(x, z), z})->Transform();
        // Made a child of the housing, so that the lens moves with it.
        shop.AddLamp(LampRole::Head, {0, 0.07f, 0.22f}, {0.26f, 0.11f, 0.02f}, popUp);
    }
}

void AddFace(Workshop& shop, const Shell& shell, Headlamps headlamps = Headlamps::Fixed) {
    // Widths below are shares of `edge`, the half width at the nose, so the face fits a narrow or
    // a wide shell; heights are in metres.
    const float z = shell.nose, edge = shell.HalfWidth(z), lamps = shell.Waist(z) - 0.09f;
    // The intake fills 80% of what is left between chin and lamps. With a clearance of 0.15 and a
    // waist of 0.7, the lamps are at 0.61 and the chin at 0.25, which gives 0.27 * 0.8 = 0.216.
    const float chin = shell.body.groundClearance + 0.1f, intake = (lamps - 0.09f - chin) * 0.8f;
    shop.Trim().Box({0, lamps, z}, {edge * 1.9f, 0.11f, 0.02f});
    shop.Trim(colors::rubber).TaperedBox({0, chin + 0.03f, z}, {edge * 1.3f, intake, 0.02f}, {edge * 1.05f, 0.02f});
    shop.Trim().Box({0, chin, z - 0.1f}, {edge * 2.08f, 0.04f, 0.26f});
    // Centred on the height of the intake and set 1 cm further forward, or the intake would cover
    // part of its depth.
    shop.Trim(colors::white).Box({0, chin + 0.03f + intake / 2, z + 0.01f}, {0.4f, 0.09f, 0.015f});

    // With pop-ups the band across the nose keeps just the high beams, and the headlamps move to
    // the bonnet.
    if (headlamps == Headlamps::PopUp)
        AddPopUps(shop, shell);
    else
        shop.AddLampPair(LampRole::Head, {edge * 0.74f, lamps, z}, {edge * 0.36f, 0.08f, 0.04f});
    // Reaches from 0.38 to 0.54 of the half width, just inboard of the fixed headlamps, which
    // start at 0.56. Widening either makes them overlap.
    shop.AddLampPair(LampRole::HighBeam, {edge * 0.46f, lamps, z}, {edge * 0.16f, 0.07f, 0.04f});
    shop.AddLampPair(LampRole::Indicator, {edge * 0.83f, lamps - 0.13f, z}, {edge * 0.2f, 0.04f, 0.04f});
}

/// A dark band across the tail that holds the lamps, and the number plate under it.
void AddRearLamps(Workshop& shop, Vector3 middle, float edge) {
    // Takes a share of the half width and a height in metres from the band's middle: with an edge
    // of 0.9, 0.5 across is 0.45 m out.
    const auto at = [&](float across, float up) { return middle + Vector3{edge * across, up, 0}; };
    shop.Trim(colors::rubber).Box(middle, {edge * 1.92f, 0.16f, 0.02f});
    shop.Trim(colors::white).Box(at(0, -0.17f), {0.42f, 0.1f, 0.02f});
    // A little deeper than the plate, so that it stands 2 mm out of the plate's face instead of
    // vanishing inside it.
    shop.Trim().Box(at(0, -0.17f), {0.32f, 0.04f, 0.024f});
    // The tail lamp forms the upper row. Brake, indicator and reverse share the lower one from the
    // outside in, and their widths leave small gaps: 0.53 to 0.93, 0.33 to 0.51 and 0.17 to 0.31
    // of the half width.
    shop.AddLampPair(LampRole::Tail, at(0.5f, 0.042f), {edge * 0.86f, 0.035f, 0.04f});
    shop.AddLampPair(LampRole::Brake, at(0.73f, -0.025f), {edge * 0.4f, 0.07f, 0.04f});
    shop.AddLampPair(LampRole::Indicator, at(0.42f, -0.025f), {edge * 0.18f, 0.05f, 0.04f});
    shop.AddLampPair(LampRole::Reverse, at(0.24f, -0.025f), {edge * 0.14f, 0.05f, 0.04f});
}

void AddTail(Workshop& shop, const Shell& shell) {
    const float edge = shell.HalfWidth(shell.tail), bottom = shell.body.groundClearance + 0.08f;
    AddRearLamps(shop, {0, shell.Waist(shell.tail) - 0.14f, shell.tail}, edge);
    shop.Trim().TaperedBox({0, bottom, shell.tail + 0.13f}, {edge * 1.96f, 0.17f, 0.32f}, {edge * 1.8f, 0.34f});
    // Upright fins, set 3 cm further back and reaching 3 cm lower than the bumper, so that they
    // show against it.
    for (const float x : {-0.24f, -0.08f, 0.08f, 0.24f})
        shop.Trim(colors::rubber).Box({x, bottom + 0.03f, shell.tail + 0.1f}, {0.015f, 0.12f, 0.32f});
}

/// Everything that the styles with a cabin share. The exhaust's outlets are given by their distance from the middle.
void AddCar(Workshop& shop, const Shell& shell, const Color& roofColor, std::initializer_list<float> outlets,
            Headlamps headlamps = Headlamps::Fixed) {
    shell.AddHull(shop);
    shell.AddCabin(shop, roofColor);
    AddInterior(shop, shell);
    AddFace(shop, shell, headlamps);
    AddTail(shop, shell);

    std::vector<Vector3> ends;
    // The ends stick out 7 cm behind the tail, as z grows towards the nose.
    for (const float x : outlets)
        ends.push_back({x, shell.body.groundClearance + 0.16f, shell.tail - 0.07f});
    // An empty list, as the saloon passes, leaves the exhaust out.
    if (!ends.empty())
        shop.AddExhaust(ends, 0.05f);
}

void BuildCoupe(Workshop& shop, const VehicleTuning& tuning) {
    const Shell shell(
        tuning, {{{0, 0.65f}, {0.05f, 0.68f}, {0.2f, 0.7f}, {0.5f, 0.66f}, {0.8f, 0.635f}, {0.94f, 0.56f}, {1, 0.48f}},
                 0.13f,
                 0.33f,
                 0.52f,
                 0.68f,
                 0.62f});
    AddCar(shop, shell, tuning.body.color, {-0.55f, 0.55f});
    shell.AddTopStripes(shop, colors::white, 0.04f, 0.2f);
}

void BuildHatchback(Workshop& shop, const VehicleTuning& tuning) {
    const Shell shell(
        tuning,
        {{{0, 0.62f}, {0.1f, 0.645f}, {0.7f, 0.6f}, {0.88f, 0.54f}, {1, 0.46f}}, 0.03f, 0.16f, 0.56f, 0.73f, 0.7f});
    AddCar(shop, shell, colors::rubber, {0.5f}, Headlamps::PopUp);
    shell.AddSideStripe(shop, colors::plastic, 0.3f, 0.48f);
    // The spoiler overlaps the roof's rear edge by 3 cm, which hides the joint, and overhangs it
    // by 19 cm.
    shop.Panel(colors::rubber)
        .Box({0, tuning.body.height - 0.065f, shell.roofRear - 0.08f}, {shell.roofHalfWidth * 2, 0.03f, 0.22f});
}

void BuildRallyCar(Workshop& shop, const VehicleTuning& tuning) {
    const Shell shell(
        tuning, {{{0, 0.64f}, {0.15f, 0.67f}, {0.7f, 0.63f}, {0.9f, 0.58f}, {1, 0.51f}}, 0.15f, 0.29f, 0.56f, 0.71f});
    AddCar(shop, shell, colors::white, {-0.52f});
    shell.AddSideStripe(shop, gold, 0.15f, 0.4f);
    shell.AddSideStripe(shop, colors::white, 0.5f, 0.95f);
    shell.AddTopStripes(shop, gold, 0.3f, 0.42f);

    const float scoop = shell.cowl + 0.4f;
    // The base sinks 2 cm into the bonnet to leave no gap over its curve. The short top is moved
    // 0.17 forward, which makes the front nearly upright and the back a long slope.
    shop.Trim().TaperedBox({0, shell.Top(0, scoop) - 0.02f, scoop}, {0.5f, 0.08f, 0.45f}, {0.44f, 0.1f}, {0, 0.17f});
    const Vector3 wing{0, shell.Waist(shell.tail) + 0.3f, shell.tail + 0.2f};
    shop.Panel(tuning.body.color).Box(wing, {1.4f, 0.03f, 0.32f});
    shop.OnBothSides([&] {
        // The supports stand at the ends of the 1.4 m blade, from the waist to 5 cm above the
        // blade's middle. Their tops shift back by 0.1, which undoes the offset of their base and
        // centres them on the blade.
        shop.Panel(tuning.body.color)
            .TaperedBox({0.7f, wing.y - 0.3f, wing.z + 0.1f}, {0.04f, 0.35f, 0.4f}, {0.03f, 0.34f}, {0, -0.1f});
        // A mud flap hangs 7 cm behind each tire: with the axle at 1.3 and a radius of 0.33 it is
        // at 0.9. It is a little wider than the tire.
        for (const AxleTuning& axle : tuning.axles)
            shop.Trim(Rgb(0xC02020))
                .Box({axle.track / 2, 0.32f, axle.position - axle.wheelRadius - 0.07f},
                     {axle.tireWidth + 0.04f, 0.24f, 0.015f});
    });
}

void BuildSaloon(Workshop& shop, const VehicleTuning& tuning) {
    const Shell shell(
        tuning, {{{0, 0.65f}, {0.12f, 0.68f}, {0.7f, 0.62f}, {0.9f, 0.55f}, {1, 0.45f}}, 0.1f, 0.3f, 0.57f, 0.74f});
    AddCar(shop, shell, Rgb(0x14181E), {});
    shell.AddSideStripe(shop, Rgb(0x25A8E0), 0, 0.07f);
}

void BuildPoliceCar(Workshop& shop, const VehicleTuning& tuning) {
    const Shell shell(
        tuning,
        {{{0, 0.61f}, {0.15f, 0.64f}, {0.7f, 0.62f}, {0.92f, 0.57f}, {1, 0.52f}}, 0.19f, 0.31f, 0.57f, 0.7f, 0.68f});
    AddCar(shop, shell, colors::white, {-0.55f, 0.55f});
    // The three stripes meet at 0.42 and 0.62 and together run from 0 to 1, so a change to one
    // limit needs the same change in its neighbour.
    shell.AddSideStripe(shop, colors::white, 0, 0.42f);
    shell.AddSideStripe(shop, Rgb(0x1C48C8), 0.42f, 0.62f);
    shell.AddSideStripe(shop, colors::white, 0.62f, 1);

    const Vector3 bar{0, tuning.body.height + 0.05f, host::Lerp(shell.roofRear, shell.roofFront, 0.6f)};
    // The base sits partly in the roof. Its 1.1 m width matches the lamps above, which run from
    // 0.09 to 0.55 on either side and leave 1 cm to the white middle piece.
    shop.Trim().Box(bar + Vector3::down * 0.06f, {1.1f, 0.05f, 0.24f});
    shop.Panel(colors::white).Box(bar, {0.16f, 0.08f, 0.2f});
    shop.AddLamp(LampRole::BlueBeacon, bar + Vector3::left * 0.32f, {0.46f, 0.09f, 0.22f});
    shop.AddLamp(LampRole::RedBeacon, bar + Vector3::right * 0.32f, {0.46f, 0.09f, 0.22f});
}

void BuildTowTruck(Workshop& shop, const VehicleTuning& tuning) {
    const Shell shell(tuning, {{{0, 0.5f}, {0.46f, 0.5f}, {0.5f, 0.65f}, {0.78f, 0.65f}, {0.95f, 0.6f}, {1, 0.56f}},
                               0.505f,
                               0.52f,
                               0.74f,
                               0.8f,
                               0.78f});
    AddCar(shop, shell, colors::white, {0.75f});
    shell.AddSideStripe(shop, colors::white, 0.55f, 0.75f);

    const float bed = shell.Waist(shell.tail);
    // The boom runs from the winch, near the cab, to a tip that stays 0.45 m ahead of the tail and
    // 0.15 m below the roof height.
    const Vector3 winch{0, bed + 0.25f, shell.deck - 0.7f}, tip{0, tuning.body.height - 0.15f, shell.tail + 0.45f};
    // Shifting the middle and shortening the length together leave 0.075 m free at the tail and
    // 0.275 m behind the cab.
    shop.Trim(colors::lining)
        .Box({0, bed + 0.03f, (shell.tail + shell.deck) / 2 - 0.1f},
             {tuning.body.width * 0.8f, 0.06f, shell.deck - shell.tail - 0.35f});
    shop.Trim(colors::steel).Cylinder(winch + Vector3::left * 0.35f, winch + Vector3::right * 0.35f, 0.2f, 0.2f, 12);
    shop.Panel(gold).Beam(winch, tip, 0.22f, 0.2f);
    shop.OnBothSides([&] {
        // Both struts rise from the sides of the bed and meet at one point on the boom, three
        // quarters of the way to its tip.
        shop.Panel(gold).Beam({0.7f, bed, shell.tail + 0.8f}, host::Lerp(winch, tip, 0.75f), 0.08f, 0.08f);
    });
    shop.Trim().Beam(tip, tip + Vector3::down * 0.55f, 0.02f, 0.02f);
    shop.Trim(colors::steel).Ellipsoid(tip + Vector3::down * 0.6f, {0.05f, 0.09f, 0.08f}, 6);
}

void BuildTrailer(Workshop& shop, const VehicleTuning& tuning) {
    const BodyTuning& body = tuning.body;
    // The walls take 60% of the height above the floor and the cover the rest: with a floor at 0.5
    // and a roof at 2, the walls are 0.9 tall and the cover 0.6.
    const float floor = body.groundClearance, wall = (body.height - floor) * 0.6f, nose = body.length / 2;
    shop.Panel(body.color).Box({0, floor + wall / 2, 0}, {body.width, wall, body.length});
    shop.Trim(Rgb(0x2C5A9C))
        .TaperedBox({0, floor + wall, 0}, {body.width + 0.03f, body.height - floor - wall, body.length + 0.03f},
                    {body.width * 0.8f, body.length * 0.88f});
    shop.OnBothSides([&] {
        // The posts are centred on the wall's surface, so half their thickness shows. The outer
        // pair stops just short of the ends.
        for (const float along : {-0.98f, -0.33f, 0.33f, 0.98f})
            shop.Trim(colors::lining).Box({body.width / 2, floor + wall / 2, along * nose}, {0.03f, wall, 0.06f});
        // The mudguard starts at 1.7 radii, below the tire's top at 2, and ends at 2.25, so it
        // wraps the top of the wheel.
        for (const AxleTuning& axle : tuning.axles)
            shop.Trim().TaperedBox({axle.track / 2, axle.wheelRadius * 1.7f, axle.position},
                                   {axle.tireWidth + 0.08f, axle.wheelRadius * 0.55f, axle.wheelRadius * 2.6f},
                                   {axle.tireWidth + 0.08f, axle.wheelRadius * 1.5f});
        // The style does not imply trailer settings, so the drawbar, which needs the joint, is
        // drawn just when they exist. Its two beams run from either side of the nose to the joint.
        if (tuning.trailer)
            shop.Trim(colors::lining)
                .Beam({body.width * 0.35f, floor + 0.04f, nose}, tuning.trailer->joint.Position(), 0.07f, 0.07f);
    });
    AddRearLamps(shop, {0, floor + 0.3f, -nose}, body.width / 2);
}

} // namespace

BodyModel AddBodyModel(const VehicleTuning& tuning, host::Transform& chassis) {
    // In the order of BodyStyle.
    constexpr void (*builders[])(Workshop&, const VehicleTuning&) = {
        BuildCoupe, BuildHatchback, BuildRallyCar, BuildSaloon, BuildPoliceCar, BuildTowTruck, BuildTrailer};
    Workshop shop(chassis);
    // The style's value is the index, as 3 for Saloon picks BuildSaloon, so a new style needs its
    // builder at the same place in the table.
    builders[static_cast<int>(tuning.body.style)](shop, tuning);
    // Depends on the tuning and not on the style, so any body can carry a tow bar. The bar starts
    // at the tail and ends 4 cm below the ball's centre.
    if (tuning.hitch) {
        const Vector3 ball = tuning.hitch->linkPoint;
        shop.Trim().Beam({0, ball.y - 0.04f, -tuning.body.length / 2}, ball + Vector3::down * 0.04f, 0.1f, 0.06f);
        shop.Trim(colors::steel).Ellipsoid(ball, Vector3::one * 0.05f, 8);
    }
    // The builders return nothing and draw into the shop, so every part has to be added before
    // this hands over the model.
    return shop.Finish();
}

// Call it for a tuning that has a wing, as AddChassis does. The profile is drawn at one tip and
// extruded by the whole span, which centres the blade on its object; its rear edge is the higher
// one.
void AddWingModel(const VehicleTuning& tuning, host::Transform& wing) {
    const float span = tuning.wing->span;
    MeshBuilder blade;
    blade.Paint(colors::rubber)
        .Extrusion(
            {{span / 2, 0.03f, -0.14f}, {span / 2, 0.025f, 0.08f}, {span / 2, 0.005f, 0.14f}, {span / 2, -0.005f, 0}},
            Vector3::left * span);
    // Hangs the supports at 0.3 of the span from the middle, 0.42 m for a span of 1.4, reaching
    // 0.2 m down.
    blade.OnBothSides([&] { blade.Box({span * 0.3f, -0.1f, 0.02f}, {0.02f, 0.2f, 0.1f}); });
    AddPart("Blade", wing, blade, {.smoothness = 0.7f});
}

void AddStandsModel(const VehicleTuning& tuning, host::Transform& stands) {
    MeshBuilder legs;
    legs.Paint(colors::steel).OnBothSides([&] {
        // A quarter of the width puts the legs on the side edges of the collider that
        // AddTrailerParts gives the stands, which is half the body's width.
        const float x = tuning.body.width / 4;
        legs.Cylinder({x, 0, 0}, {x, tuning.body.groundClearance, 0}, 0.03f, 0.03f, 8);
        // Half its thickness above the ground, so that the foot rests on it.
        legs.Box({x, 0.01f, 0}, {0.14f, 0.02f, 0.14f});
    });
    AddPart("Legs", stands, legs);
}

} // namespace content
