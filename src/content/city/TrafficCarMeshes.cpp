/*
 * Models a traffic car from the measures of a TrafficCarShape: a body, a wheel, and separate
 * meshes for brake lamps and indicators. The car faces +z, and the body's parts describe the right
 * half, which OnBothSides completes with its mirror image. Flat details are laid a small step off
 * the panel behind them, in layers where they overlap. The lamp areas are worked out in shared
 * functions, so the lamps that switch on line up with those on the body.
 */
#include "content/city/TrafficCarMeshes.h"

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"

namespace content {

using host::Color;
using host::Vector3;
using Points = MeshBuilder::Points;
using Shape = TrafficCarShape;

namespace {

// Alpha is gloss.
constexpr Color glass = Rgb(0x1B2733);
constexpr Color plastic = Rgb(0x25272B, 0.2f);
constexpr Color shadow = Rgb(0x0C0C0E, 0.0f);
constexpr Color rubber = Rgb(0x1A1A1C, 0.0f);
constexpr Color alloy = Rgb(0xC2C6CC, 0.7f);
constexpr Color numberPlate = Rgb(0xE6E4DA, 0.2f);

constexpr Color headLamp = Rgb(0xFFF7E0);
constexpr Color tailLamp = Rgb(0x8F0F12);
constexpr Color brakeLamp = Rgb(0xFF2A1E);
constexpr Color indicatorLamp = Rgb(0xFFA51E);
// Has to match the order in which the caller lists the body's materials: bodywork first, lamps
// second.
constexpr int lampSubMesh = 1;

constexpr float floorHeight = 0.24f; // m
constexpr float cornerCut = 0.12f;   // m by which the body narrows at each corner
// Without this gap a detail would share its panel's plane and flicker against it in the depth
// buffer.
constexpr float lift = 0.012f;       // m by which a detail stands off its panel

float NoseZ(const Shape& shape) {
    return shape.length / 2;
}

float TailHeight(const Shape& shape) {
    return shape.beltHeight - 0.04f;
}

/// Half the width of the flat face at either end.
float EndHalfWidth(const Shape& shape) {
    return shape.width / 2 - cornerCut;
}

/// The right half of a cut through the body, from the sill up to the middle of the top.
Points Section(float z, float halfWidth, float top) {
    // Sections have the same five points in the same order, so that Surface can join them one to
    // one. The last lies at x = 0, where the mirrored half meets it.
    return {{halfWidth - 0.04f, floorHeight, z},
            {halfWidth, floorHeight + 0.1f, z},
            {halfWidth, top - 0.13f, z},
            {halfWidth - 0.09f, top, z},
            {0.0f, top + 0.03f, z}};
}

void AddHull(MeshBuilder& mesh, const Shape& shape) {
    const float half = shape.width / 2;
    const float nose = NoseZ(shape);
    // Just over halfway from nose to belt, so the bonnet slopes: the saloon's 0.72 m and 0.94 m
    // give 0.841 m.
    const float bonnet = host::Lerp(shape.noseHeight, shape.beltHeight, 0.55f);
    // Listed from tail to nose. A shape must keep cabin.front between the second and fourth
    // sections, or the surface folds back over itself.
    const std::vector<Points> sections = {
        Section(-nose, EndHalfWidth(shape), TailHeight(shape)), Section(-nose + 0.25f, half, shape.beltHeight),
        Section(shape.cabin.front, half, shape.beltHeight), Section(nose - 0.35f, half, bonnet),
        Section(nose, EndHalfWidth(shape), shape.noseHeight)};
    mesh.Surface(sections, Shading::Flat);

    // A section is open at the bottom middle, so one more point closes it into a face. The tail's
    // outline is reversed because it has to face the other way.
    Points face = sections.front();
    face.push_back({0.0f, floorHeight, -nose});
    mesh.Face({face.rbegin(), face.rend()});
    face = sections.back();
    face.push_back({0.0f, floorHeight, nose});
    mesh.Face(face);
}

/// A pane within a panel whose corners are bottom left, top left, top right and bottom right.
void AddPane(MeshBuilder& mesh, const Points& panel, float left, float right) {
    // The corner order decides the direction of this normal. With the corners listed the other way
    // round, the pane would sink into the panel instead of standing off it.
    const Vector3 out = Cross(panel[1] - panel[0], panel[3] - panel[0]).Normalized() * lift;
    const auto at = [&](float across, float up) {
        // Goes along the bottom and top edges by the same share, then up between the two, so a
        // window's sides lean with the cabin. On the saloon a share of 0.5 is at z = -0.275 on the
        // bottom edge and -0.34 on the top one.
        return Lerp(Lerp(panel[0], panel[3], across), Lerp(panel[1], panel[2], across), up) + out;
    };
    constexpr float sill = 0.12f;
    constexpr float header = 0.9f;
    mesh.Face({at(left, sill), at(left, header), at(right, header), at(right, sill)});
}

/// The right half. The screens reach the middle, where they meet their mirror images.
void AddCabin(MeshBuilder& mesh, const Shape& shape, const Color& paint) {
    // The same inset as the hull's shoulder in Section, so that the cabin stands on that edge. Its
    // base starts 1 cm below the belt to leave no gap.
    const float base = shape.width / 2 - 0.09f;
    const float top = base - 0.14f;
    const Vector3 baseBack{base, shape.beltHeight - 0.01f, shape.cabin.back};
    const Vector3 baseFront{base, shape.beltHeight - 0.01f, shape.cabin.front};
    const Vector3 topBack{top, shape.roofHeight - 0.05f, shape.roof.back};
    const Vector3 topFront{top, shape.roofHeight - 0.05f, shape.roof.front};
    // The crown is drawn in from the top of the sides and raised by 5 cm, which gives the roof a
    // bevelled rim.
    const Vector3 crownBack{top - 0.12f, shape.roofHeight, shape.roof.back + 0.18f};
    const Vector3 crownFront{top - 0.12f, shape.roofHeight, shape.roof.front - 0.22f};
    const auto middle = [](Vector3 point) { return Vector3{0.0f, point.y, point.z}; };

    // The corners run as seen from outside, as AddPane needs. The side therefore starts at the
    // back, the front at the outer edge and the back at the middle.
    const Points side = {baseBack, topBack, topFront, baseFront};
    const Points front = {baseFront, topFront, middle(topFront), middle(baseFront)};
    const Points back = {middle(baseBack), middle(topBack), topBack, baseBack};
    mesh.Paint(paint);
    for (const Points& panel : {side, front, back})
        mesh.Face(panel);
    // The bevel runs from the middle of the back round both corners to the middle of the front;
    // the face after it closes the roof.
    mesh.Surface({{middle(topBack), middle(crownBack)},
                  {topBack, crownBack},
                  {topFront, crownFront},
                  {middle(topFront), middle(crownFront)}},
                 Shading::Flat);
    mesh.Face({crownBack, middle(crownBack), middle(crownFront), crownFront});
    mesh.Box({shape.width / 2 + 0.04f, shape.beltHeight + 0.08f, shape.cabin.front - 0.3f}, {0.2f, 0.12f, 0.08f});

    mesh.Paint(glass);
    for (const Shape::Span& window : shape.sideWindows)
        AddPane(mesh, side, window.back, window.front);
    // The middle is at share 1 on the front panel but at 0 on the back one, so the painted pillar
    // is left at 0.07 here and beyond 0.86 there.
    AddPane(mesh, front, 0.07f, 1.0f);
    AddPane(mesh, back, 0.0f, 0.86f);
}

void AddWheelArch(MeshBuilder& mesh, const Shape& shape, float axle) {
    constexpr int segments = 6;
    const float radius = shape.wheelRadius + 0.09f;
    Points outline;
    for (int corner = 0; corner <= segments; ++corner) {
        const float angle = host::pi * static_cast<float>(corner) / segments;
        // Traces a half ring from behind the axle over the top to its front, closed by a straight
        // edge at floorHeight. The saloon's radius is 0.42 m, so its arch peaks at 0.73 m, above
        // the 0.66 m top of the wheel.
        outline.push_back({shape.width / 2 + lift, floorHeight + (radius + 0.07f) * std::sin(angle),
                           axle - radius * std::cos(angle)});
    }
    mesh.Paint(shadow).Face(outline);
}

/// A rectangle on the car's front (1) or back (-1), `layers` steps off it.
void AddEndPatch(MeshBuilder& mesh, const Shape& shape, float end, const host::Rect& area, float layers = 1.0f) {
    const float z = end * (NoseZ(shape) + lift * layers);
    // Seen from outside, the car's right is on the left at the front and on the right at the back.
    // Swapping the sides keeps the face turned outwards at both ends.
    const float left = end > 0 ? area.Max().x : area.x;
    const float right = end > 0 ? area.x : area.Max().x;
    mesh.Face({{left, area.y, z}, {left, area.Max().y, z}, {right, area.Max().y, z}, {right, area.y, z}});
}

host::Rect HeadLampArea(const Shape& shape) {
    return {EndHalfWidth(shape) - 0.38f, shape.noseHeight - 0.21f, 0.35f, 0.14f};
}

host::Rect TailLampArea(const Shape& shape) {
    return {EndHalfWidth(shape) - 0.38f, TailHeight(shape) - 0.25f, 0.36f, 0.16f};
}

void AddTrim(MeshBuilder& mesh, const Shape& shape) {
    const float bumperWidth = EndHalfWidth(shape) + 0.05f;
    for (const float end : {1.0f, -1.0f}) {
        mesh.Paint(plastic).Box({bumperWidth / 2, 0.33f, end * (NoseZ(shape) - 0.06f)}, {bumperWidth, 0.2f, 0.22f});
        // The front plate lies over the bumper, which stands 0.05 m out from the nose; five layers
        // make 0.06 m and clear it. The rear plate starts at 0.48 m, above the bumper's top at
        // 0.43 m, so one layer is enough.
        AddEndPatch(mesh.Paint(numberPlate), shape, end, {0.0f, end > 0 ? 0.28f : 0.48f, 0.24f, 0.11f},
                    end > 0 ? 5 : 1);
    }
    const host::Rect lamp = HeadLampArea(shape);
    // A dark strip from the middle to 5 cm short of the head lamp. On the saloon it ends at x =
    // 0.35 m and the lamp begins at 0.40 m.
    AddEndPatch(mesh.Paint(shadow), shape, 1, {0.0f, lamp.y - 0.02f, lamp.x - 0.05f, lamp.height + 0.02f});

    AddEndPatch(mesh.Use(lampSubMesh).Paint(headLamp), shape, 1, lamp);
    AddEndPatch(mesh.Paint(tailLamp), shape, -1, TailLampArea(shape));
    // AddExtra comes next and counts on sub-mesh 0; without this, its plastic and paint would land
    // among the lamps.
    mesh.Use(0);
}

void AddLoadBed(MeshBuilder& mesh, const Shape& shape, const Color& paint) {
    const float side = shape.width / 2 - 0.13f;
    const float back = -NoseZ(shape) + 0.12f;
    const float rim = shape.beltHeight + 0.06f;
    // The hull's top rises to 3 cm above the belt in the middle, so a floor at 4 cm just covers
    // it.
    mesh.Paint(plastic).Floor({0.0f, back, side, shape.cabin.back - back}, shape.beltHeight + 0.04f);
    mesh.Paint(paint).Beam({side, rim, back}, {side, rim, shape.cabin.back}, 0.09f, 0.2f);
    mesh.Beam({0.0f, rim, back}, {side, rim, back}, 0.09f, 0.2f);
}

void AddExtra(MeshBuilder& mesh, const Shape& shape, const Color& paint) {
    const float half = shape.width / 2;
    switch (shape.extra) {
    case Shape::Extra::None:
        break;
    case Shape::Extra::TaxiSign:
        // Centred on the flank and two lifts thick, so half of the strip shows, one lift proud of
        // the body.
        mesh.Paint(plastic).Box({half, 0.66f, 0.0f}, {2 * lift, 0.09f, 1.8f});
        // The box starts at x = 0, so with its mirror image it forms one sign 0.52 m wide that
        // rests on the roof.
        mesh.Use(lampSubMesh).Paint(headLamp).Box({0.13f, shape.roofHeight + 0.07f, -0.2f}, {0.26f, 0.14f, 0.16f});
        mesh.Use(0);
        break;
    case Shape::Extra::RoofRails:
        mesh.Paint(plastic).Beam({half - 0.38f, shape.roofHeight + 0.02f, shape.roof.back + 0.25f},
                                 {half - 0.38f, shape.roofHeight + 0.02f, shape.roof.front - 0.35f}, 0.05f, 0.07f);
        break;
    case Shape::Extra::LoadBed:
        AddLoadBed(mesh, shape, paint);
        break;
    case Shape::Extra::SidePanel:
        mesh.Paint(plastic).Box({half, 0.88f, -0.3f}, {2 * lift, 0.08f, 3.8f});
        break;
    }
}

} // namespace

host::Ref<host::Mesh> TrafficCarBody(const Shape& shape, const Color& paint) {
    MeshBuilder mesh;
    mesh.OnBothSides([&] {
        // The hull takes whatever paint is set, so it is set here; the later parts choose their
        // own, as they change colour along the way.
        AddHull(mesh.Paint(paint), shape);
        AddCabin(mesh, shape, paint);
        AddWheelArch(mesh, shape, shape.axles.back);
        AddWheelArch(mesh, shape, shape.axles.front);
        AddTrim(mesh, shape);
        AddExtra(mesh, shape, paint);
    });
    return mesh.Build(shape.name);
}

host::Ref<host::Mesh> TrafficCarWheel(float radius) {
    constexpr int sides = 12;
    constexpr float half = trafficTireWidth / 2;
    const auto disc = [](float discRadius, int corners, float x) {
        Points outline;
        // Stops short of the full turn, because the face closes itself and a last corner would
        // repeat the first.
        for (int corner = 0; corner < corners; ++corner) {
            const float angle = 2 * host::pi * static_cast<float>(corner) / static_cast<float>(corners);
            outline.push_back({x, discRadius * std::cos(angle), discRadius * std::sin(angle)});
        }
        return outline;
    };

    MeshBuilder mesh;
    mesh.Paint(rubber).Cylinder(Vector3::left * half, Vector3::right * half, radius, radius, sides);
    mesh.OnBothSides([&] {
        // The rim stands half a lift off the tyre and the hub a whole one, so that the hub shows
        // in front of the rim.
        mesh.Paint(alloy).Face(disc(radius * 0.64f, sides, half + lift / 2));
        mesh.Paint(plastic).Face(disc(radius * 0.26f, 5, half + lift));
    });
    return mesh.Build("Traffic wheel");
}

host::Ref<host::Mesh> TrafficCarBrakeLamps(const Shape& shape) {
    MeshBuilder mesh;
    // Two layers out, over the same area as the tail lamp on layer one, so that it hides the tail
    // lamp while shown.
    mesh.Paint(brakeLamp).OnBothSides([&] { AddEndPatch(mesh, shape, -1, TailLampArea(shape), 2); });
    // Outside OnBothSides because this lamp spans the middle already.
    mesh.Box({0.0f, shape.roofHeight - 0.06f, shape.roof.back - 0.02f}, {0.4f, 0.04f, 0.06f});
    return mesh.Build(shape.name + " brake lamps");
}

host::Ref<host::Mesh> TrafficCarIndicators(const Shape& shape, float side) {
    // They stand proud of the corners, to be seen from the side as well.
    constexpr Vector3 size{0.17f, 0.15f, 0.16f};
    // The sign of the side places the boxes, so nothing is mirrored here. On the saloon they reach
    // 4 cm beyond the nose and, at x = 0.845 m, past the narrowed end of the body.
    const float x = side * (EndHalfWidth(shape) - 0.02f);
    const float z = NoseZ(shape) - 0.04f;
    MeshBuilder mesh;
    mesh.Paint(indicatorLamp).Box({x, HeadLampArea(shape).Center().y, z}, size);
    mesh.Box({x, TailLampArea(shape).Center().y, -z}, size);
    return mesh.Build(shape.name + " indicators");
}

} // namespace content
