/*
 * Places the driver in a body and builds the cabin round that point. AddInterior works out the
 * eyes from the shell, derives hips and pedals from them, and hands these points to the helpers,
 * so seats, dashboard and steering wheel move together. Fixed furnishings go into the shop's trim
 * and end up in the body's mesh, while needles, telltales and the wheel become objects whose
 * handles stay in the model. Those objects take their meshes by position in a sequence, so their
 * order must not differ between vehicles of one tuning.
 */
#include "content/vehicles/bodies/Interior.h"

#include "host/graphics/MeshRenderer.h"

namespace content {

using host::Vector3;

namespace {

constexpr float dialRadius = 0.058f; // m
constexpr float seenWithin = 25;     // m
constexpr host::Color upholstery = Rgb(0x5A4034);

host::Ref<host::MeshRenderer> AddDetail(std::string name, host::Transform& parent, MeshBuilder& shape,
                                        const host::Look& look = {}, Vector3 position = {}) {
    return AddSmallPart(std::move(name), parent, shape, look, position, seenWithin);
}

void AddSeats(Workshop& shop, const Shell& shell, Vector3 hips) {
    shop.OnBothSides([&] {
        MeshBuilder& seat = shop.Trim(upholstery);
        seat.Box(hips + Vector3{0, -0.14f, 0.12f}, {0.48f, 0.12f, 0.5f});
        seat.TaperedBox(hips + Vector3{0, -0.12f, -0.17f}, {0.48f, 0.58f, 0.14f}, {0.38f, 0.08f}, {0, -0.12f});
        seat.Box(hips + Vector3{0, 0.55f, -0.27f}, {0.22f, 0.16f, 0.08f});

        // The door card stops at whichever comes first, the end of the cabin or the wheel arch, so
        // it never reaches into an arch.
        const float from = host::Max(shell.deck, shell.doorsRear), to = host::Min(shell.cowl, shell.doorsFront);
        const float floor = shell.body.groundClearance, top = host::Min(shell.Waist(from), shell.Waist(to));
        shop.Trim(colors::lining)
            .Box({shell.body.width * 0.43f, (floor + top) / 2, (from + to) / 2}, {0.05f, top - floor, to - from});
    });
    const float shelfEnd = hips.z - 0.42f, shelfTop = host::Min(shell.Waist(shell.deck), shell.Waist(shelfEnd));
    shop.Trim().Box({0, shelfTop - 0.04f, (shell.deck + shelfEnd) / 2},
                    {shell.body.width * 0.86f, 0.08f, shelfEnd - shell.deck});
    // Centred 0.3 m below the shelf's top and 0.6 m high, so its upper edge is level with the
    // shelf.
    shop.Trim().Box({0, shelfTop - 0.3f, shelfEnd}, {shell.body.width * 0.86f, 0.6f, 0.04f});
    shop.Trim().Box({0, hips.y - 0.08f, hips.z + 0.4f}, {0.2f, 0.3f, 1.2f});
}

/// Returns its needle.
host::Transform& AddDial(host::Transform& panel, Vector3 center, float radius, int divisions) {
    // The dial is turned back by half the sweep, so a needle at zero rotation points at the first
    // mark and the middle mark stands upright: with 10 divisions, mark 5 lies at minus half the
    // sweep, which cancels this turn.
    host::Transform& dial = AddObject("Dial", panel, center, {0, 0, BodyModel::needleSweep / 2})->Transform();
    MeshBuilder marks;
    for (int i = 0; i <= divisions; ++i) {
        // With 10 divisions, marks 9 and 10 are red and 8 is still white. The exact comparison
        // works because callers pass dialRadius itself; a dial of another radius stays white
        // throughout.
        marks.Paint(i > divisions * 0.8f && radius == dialRadius ? Rgb(0xFF4030) : colors::white);
        marks.At({}, {0, 0, -BodyModel::needleSweep * i / divisions}, [&] {
            marks.Box({0, radius * 0.87f, 0}, {0.004f, radius / 4, 0.001f});
        });
    }
    AddDetail("Marks", dial, marks, {.emission = Rgb(0x707880)});

    MeshBuilder needle;
    // Reaches from 0.14 of the radius behind the pivot to 0.86 in front of it, and lies 4 mm
    // nearer the driver than the marks so that it passes over them.
    needle.Box({0, radius * 0.36f, -0.004f}, {0.004f, radius, 0.002f});
    return AddDetail("Needle", dial, needle, {.color = Rgb(0xFF5A20), .emission = Rgb(0xC03A10)})->Transform();
}

void AddDashboard(Workshop& shop, const Shell& shell, Vector3 eyes) {
    const float top = shell.Waist(shell.cowl);
    const float face = eyes.z + 0.78f;
    // The inner maximum keeps the dashboard solid when the cowl is close to or behind its face:
    // the depth is then 0.2 m, and the shallower end below still has 0.1 m.
    const float depth = host::Max(shell.cowl - face, 0.1f) + 0.1f;
    const float width = shell.body.width * 0.86f;
    shop.Trim().TaperedBox({0, top - 0.4f, face + depth / 2 + 0.05f}, {width, 0.4f, depth - 0.1f}, {width, depth},
                           {0, -0.05f});
    shop.Trim(colors::lining).Box({width * 0.15f, top - 0.09f, face + 0.01f}, {width * 0.6f, 0.03f, 0.02f});

    // Normally 0.24 m below the eyes, but at least 1 cm above the dashboard. With its top at 0.9
    // m, eyes at 1.2 m put the dials at 0.96 m, and eyes at 1.05 m would give 0.81 m, so 0.91 m is
    // used.
    const Vector3 dials{eyes.x, host::Max(top + 0.01f, eyes.y - 0.24f), face - 0.02f};
    shop.Trim(colors::rubber).TaperedBox(dials + Vector3{0, -0.2f, 0.082f}, {0.38f, 0.275f, 0.16f}, {0.3f, 0.16f});
    host::Transform& panel = AddObject("Instruments", shop.chassis, dials)->Transform();
    shop.model.speedNeedle = AddDial(panel, {0.075f, 0, 0}, dialRadius, 10);
    shop.model.revNeedle = AddDial(panel, {-0.075f, 0, 0}, dialRadius, 10);
    shop.model.fuelNeedle = AddDial(panel, {0, -0.05f, 0}, 0.02f, 4);

    const auto telltale = [&](float x, float y) {
        MeshBuilder lamp;
        lamp.Box({x, y, 0}, {0.014f, 0.01f, 0.002f});
        return AddDetail("Telltale", panel, lamp, {.color = colors::plastic});
    };
    shop.model.leftTelltale = telltale(-0.014f, 0.036f);
    shop.model.rightTelltale = telltale(0.014f, 0.036f);
    shop.model.handbrakeTelltale = telltale(0, 0.016f);
}

void AddSteeringWheel(Workshop& shop, Vector3 eyes) {
    constexpr float radius = BodyModel::steeringWheelRadius, grip = 0.016f;
    // The tilt belongs to the column, so the wheel below it can turn about its own z axis without
    // wobbling.
    host::Transform& column =
        AddObject("SteeringColumn", shop.chassis, eyes + Vector3{0, -0.255f, 0.52f}, {18, 0, 0})->Transform();
    MeshBuilder wheel;
    wheel.Paint(colors::rubber).At({}, {90, 0, 0}, [&] {
        // The first point is repeated at the end to close the ring's four-sided section.
        wheel.Lathe({{radius, -grip}, {radius + grip, 0}, {radius, grip}, {radius - grip, 0}, {radius, -grip}}, 20);
    });
    wheel.Paint(colors::lining).Cylinder({0, 0, -0.01f}, {0, -0.06f, 0.26f}, 0.045f, 0.03f, 10);
    for (const Vector3& spoke : {Vector3::left, Vector3::right, Vector3::down})
        wheel.Beam({}, spoke * radius, 0.02f, 0.03f);
    // A mark at the top of the rim, 1 mm proud of the grip on each side, that turns with the
    // wheel.
    wheel.Paint(Rgb(0xE8B020)).Box({0, radius, 0}, {0.02f, 0.034f, 0.034f});
    shop.model.steeringWheel = AddDetail("SteeringWheel", column, wheel)->Transform();
}

} // namespace

void AddInterior(Workshop& shop, const Shell& shell) {
    BodyModel& model = shop.model;
    // Leaves at least 0.2 m below the top of the body, even where the waist is high.
    const float eyeLevel = host::Min(shell.body.height - 0.2f, shell.Waist(shell.cowl) + 0.36f);
    model.eyes = {shell.body.width * -0.19f, eyeLevel, shell.roofFront - 0.42f};
    model.hips = model.eyes + Vector3{0, -0.62f, -0.02f};
    model.pedals = model.hips + Vector3{0, -0.18f, 0.78f};
    model.bonnetView = {0, shell.Waist(shell.cowl) + 0.26f, shell.cowl + 0.05f};

    AddSeats(shop, shell, model.hips);
    AddDashboard(shop, shell, model.eyes);
    AddSteeringWheel(shop, model.eyes);
    shop.AddLamp(LampRole::Interior, {0, shell.body.height - 0.035f, model.eyes.z}, {0.12f, 0.015f, 0.06f});
}

} // namespace content
