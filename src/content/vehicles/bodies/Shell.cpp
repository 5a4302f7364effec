/*
 * Lofts body panels from cross-sections along z, which runs from minus half the length at the tail
 * to plus half at the nose. The constructor turns the silhouette's shares into metres, small
 * functions give the height or width of the surface at a place, and Flank and Crown string those
 * into sections that the Add methods join. Neighbouring panels meet because they compute their
 * common edge from the same functions, and the stripes read the same heights as the surfaces under
 * them. A change to one of these functions therefore moves hull, glass and paint together.
 */
#include "content/vehicles/bodies/Shell.h"

#include "host/graphics/MeshRenderer.h"

#include <algorithm>

namespace content {

using host::Color;
using host::Vector3;

namespace {

constexpr float archGap = 0.05f;                    // m between a tire and its arch
constexpr float crown = 0.045f;                     // m by which the bonnet and the roof bulge
constexpr float cornerLength = 0.5f;                // m over which the body narrows towards each end
constexpr float paintLayer = 0.004f;                // m by which a stripe stands off
constexpr Vector3 liningShift{-0.025f, -0.015f, 0}; // m from a right-hand pillar to its lining: in, and down
constexpr float liningThinning = 0.008f;            // m by which the lining is slimmer than the pillar
// Shares of the half width, from right to left and closer together near the edges, where the bulge
// is steepest. AddEnds relies on this direction.
constexpr float acrossTheTop[] = {1, 0.75f, 0.4f, 0, -0.4f, -0.75f, -1};

float ArchRadius(const AxleTuning& axle) {
    return axle.wheelRadius + archGap;
}

Vector3 Mirrored(Vector3 point) {
    return {-point.x, point.y, point.z};
}

} // namespace

// Each landmark builds on an earlier one, so the order of the members in the class matters: nose,
// then tail, then the rest. On a 4 m body a deck share of 0.2 lands at -2 + 0.8 = -1.2 m. The axle
// list must not be empty and runs from front to rear. The tuning is held by reference and must
// outlive the shell.
Shell::Shell(const VehicleTuning& tuning, const Silhouette& silhouette)
    : body(tuning.body), nose(body.length / 2), tail(-nose), deck(tail + silhouette.deck * body.length),
      roofRear(tail + silhouette.roofRear * body.length), roofFront(tail + silhouette.roofFront * body.length),
      cowl(tail + silhouette.cowl * body.length), roofHalfWidth(silhouette.roofWidth * body.width / 2),
      doorsRear(tuning.axles.back().position + ArchRadius(tuning.axles.back())),
      doorsFront(tuning.axles.front().position - ArchRadius(tuning.axles.front())), axles(tuning.axles) {
    for (const auto& [place, height] : silhouette.waist)
        waist.AddKey(tail + place * body.length, height * body.height);
}

float Shell::HalfWidth(float z) const {
    // Relies on InverseLerp staying within 0 and 1, so that the width is constant up to the last
    // half metre. The cube makes the narrowing start gently: halfway into the nose corner it takes
    // 0.17 * 0.125, about 2%, and at the very nose 17%.
    const float corner = host::InverseLerp(nose - cornerLength, nose, std::abs(z));
    return body.width / 2 * (1 - (z > 0 ? 0.17f : 0.1f) * corner * corner * corner);
}

float Shell::Top(float x, float z) const {
    // At the shoulder this is 1 and the bulge vanishes, so the top meets the last point of Flank
    // exactly.
    const float across = x / Shoulder(z);
    return Waist(z) + crown * (1 - across * across);
}

float Shell::Roof(float x, float z) const {
    const float across = x / roofHalfWidth;
    // Runs from -1 at the rear edge to 1 at the front, so the roof is highest in the middle and
    // falls by 4.5 cm at the sides and 3.6 cm at either end.
    const float along = 2 * host::InverseLerp(roofRear, roofFront, z) - 1;
    return body.height - crown * (across * across + 0.8f * along * along);
}

/// The lower edge of the flank, which lifts towards each end and over each wheel.
float Shell::Sill(float z) const {
    float height = body.groundClearance + 0.02f + 0.08f * host::InverseLerp(nose - cornerLength, nose, std::abs(z));
    for (const AxleTuning& axle : axles) {
        const float along = z - axle.position;
        // Inside an arch the edge follows a circle round the wheel's centre, and the test keeps
        // the root's argument from going negative. A 0.3 m wheel has an arch of 0.35 m, so the
        // edge is at 0.65 m above the hub.
        if (std::abs(along) <= ArchRadius(axle))
            height = axle.wheelRadius + std::sqrt(ArchRadius(axle) * ArchRadius(axle) - along * along);
    }
    return height;
}

/// Where the hull needs a cross-section: closely round the arches and the corners, and now and then between.
std::vector<float> Shell::Stations(float from, float to) const {
    std::vector<float> stations{from, to, deck - 0.3f, deck, cowl, 0};
    for (const float inset : {0.05f, 0.13f, 0.25f, cornerLength})
        stations.insert(stations.end(), {tail + inset, nose - inset});
    for (const AxleTuning& axle : axles) {
        constexpr int segments = 10;
        // Equal angles rather than equal distances, so the curve stays round where it is steep.
        // Pulling in by 1 mm puts the outermost stations surely inside the arch; the two added
        // below lie 1 mm outside and take the plain sill, which makes the arch's edge nearly
        // upright.
        for (int i = 0; i <= segments; ++i)
            stations.push_back(axle.position + (ArchRadius(axle) - 1e-3f) * std::cos(host::pi * i / segments));
        stations.insert(stations.end(),
                        {axle.position - ArchRadius(axle) - 1e-3f, axle.position + ArchRadius(axle) + 1e-3f});
    }
    // The limits themselves survive this, so neighbouring lofts end at the same z. Sorting must
    // come before unique, which drops only adjacent equals, such as the deck when it is also a
    // limit; a repeated station would give a strip of no length.
    std::erase_if(stations, [&](float z) { return z < from || z > to; });
    std::ranges::sort(stations);
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
    return stations;
}

/// The right flank from the sill up: tucked under, upright, then leaning in to the shoulder.
Shell::Points Shell::Flank(float z) const {
    const float width = HalfWidth(z), top = Waist(z), sill = Sill(z);
    const float upright = body.groundClearance + 0.2f;
    // The range is given backwards, so a low sill tucks most: 2 cm above the ground clearance
    // gives 4.5 cm, and a sill at or above the upright point gives none.
    const float tuck = 0.05f * host::InverseLerp(upright, body.groundClearance, sill);
    // Over an arch, points below the sill are raised to it instead of dropped. Each section thus
    // keeps five points, which can be joined one to one and which AddSideStripe can index.
    const auto at = [&](float x, float y) { return Vector3{x, host::Max(y, sill), z}; };
    return {at(width - tuck, sill), at(width, upright), at(width, top - 0.15f), at(width * 0.965f, top - 0.05f),
            at(Shoulder(z), top)};
}

/// From the right shoulder over to the left.
Shell::Points Shell::Crown(float z) const {
    Points line;
    for (const float across : acrossTheTop)
        line.push_back({across * Shoulder(z), Top(across * Shoulder(z), z), z});
    return line;
}

void Shell::AddHull(Workshop& shop) const {
    const auto loft = [&](float from, float to, Points (Shell::*section)(float) const) {
        std::vector<Points> lines;
        for (const float z : Stations(from, to))
            lines.push_back((this->*section)(z));
        shop.Panel(body.color).Surface(lines, Shading::Smooth);
    };
    // Flank covers only the right side and is mirrored, while Crown already spans both. The
    // stretch between deck and cowl stays open for AddCabin.
    shop.OnBothSides([&] { loft(tail, nose, &Shell::Flank); });
    loft(tail, deck, &Shell::Crown);
    loft(cowl, nose, &Shell::Crown);
    AddEnds(shop);

    // The floor, and what keeps the daylight from showing through the arches.
    const float floor = body.groundClearance;
    shop.Trim().Box({0, floor + 0.06f, (doorsRear + doorsFront) / 2},
                    {body.width - 0.06f, 0.12f, doorsFront - doorsRear});
    for (const AxleTuning& axle : axles) {
        const float top = axle.wheelRadius + ArchRadius(axle);
        // Stops 12.5 cm short of the inner face of each tire and reaches 10 cm past the arch at
        // either end.
        shop.Trim(host::Color::black)
            .Box({0, (floor + top) / 2, axle.position},
                 {axle.track - axle.tireWidth - 0.25f, top - floor, 2 * ArchRadius(axle) + 0.2f});
        shop.Trim(host::Color::black)
            .Box({0, top + 0.005f, axle.position}, {body.width * 0.86f, 0.01f, ArchRadius(axle)});
    }
}

void Shell::AddEnds(Workshop& shop) const {
    for (const float z : {tail, nose}) {
        const Points flank = Flank(z), top = Crown(z);
        // The outline goes up the right flank, over the crown and down the left. The shoulder
        // point is left out of both flanks because the crown already has it, which makes 4 + 7 + 4
        // = 15 points.
        Points outline(flank.begin(), flank.end() - 1);
        outline.insert(outline.end(), top.begin(), top.end());
        std::transform(flank.rbegin() + 1, flank.rend(), std::back_inserter(outline), Mirrored);
        // The tail faces the other way, so its points must run in the opposite direction.
        if (z == tail)
            std::ranges::reverse(outline);
        shop.Panel(body.color).Face(outline);
    }
}

void Shell::AddCabin(Workshop& shop, const Color& roofColor) const {
    const auto foot = [&](float z) { return Vector3{Shoulder(z), Waist(z), z}; };
    const auto head = [&](float z) { return Vector3{roofHalfWidth, Roof(roofHalfWidth, z), z}; };
    const auto roofLine = [&](float z) {
        Points line;
        for (const float across : acrossTheTop)
            line.push_back({across * roofHalfWidth, Roof(across * roofHalfWidth, z), z});
        return line;
    };
    std::vector<Points> roof;
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        roof.push_back(roofLine(host::Lerp(roofRear, roofFront, share)));
    shop.Panel(roofColor).Surface(roof, Shading::Smooth);
    // The same lines in reverse order face down into the cabin.
    shop.Trim(colors::lining).Surface({roof.rbegin(), roof.rend()}, Shading::Flat);

    const float middle = host::Lerp(roofRear, roofFront, 0.38f);
    const float quarter = host::Lerp(deck, middle, 0.55f);
    // Painted outside; from the seats, trimmed like the roof's lining.
    const auto pillar = [&](Vector3 from, Vector3 to, float width, float height) {
        shop.Panel(roofColor).Beam(from, to, width, height);
        // The shift is meant for the right side; pillar is called only within OnBothSides, which
        // mirrors it for the left.
        shop.Trim(colors::lining)
            .Beam(from + liningShift, to + liningShift, width - liningThinning, height - liningThinning);
    };
    shop.OnBothSides([&] {
        pillar(foot(cowl), head(roofFront), 0.055f, 0.05f);
        pillar(head(roofFront), head(middle), 0.05f, 0.045f);
        pillar(head(middle), head(roofRear), 0.05f, 0.045f);
        // Its front edge, from the quarter's foot to 0.12 m ahead of the roof's rear, is also
        // where the side glass begins, so change both together.
        shop.Panel(body.color)
            .Extrusion({foot(deck), head(roofRear), head(roofRear + 0.12f), foot(quarter)}, Vector3::left * 0.07f);
        shop.Trim().Beam(foot(middle), head(middle), 0.08f, 0.03f);

        const Vector3 mirror = foot(cowl - 0.3f) + Vector3{0.12f, 0.06f, 0};
        shop.Trim().Beam(foot(cowl - 0.27f), mirror, 0.04f, 0.025f);
        shop.Panel(body.color).Ellipsoid(mirror, {0.085f, 0.055f, 0.045f}, 8);
        // The glass faces the driver, who would otherwise see only a blob of paint.
        shop.Trim(Rgb(0x8797A8)).Box(mirror + Vector3::back * 0.042f, {0.12f, 0.065f, 0.008f});
        shop.Trim().Box({HalfWidth(middle), Waist(middle) - 0.18f, middle + 0.16f}, {0.02f, 0.025f, 0.16f});
    });

    MeshBuilder glass;
    // Both panes list their rear line first, as the hull and the roof do, so that they face
    // outwards. Crown and roof lines have the same seven points across.
    glass.Surface({Crown(deck), roof.front()}, Shading::Smooth);
    glass.Surface({roof.back(), Crown(cowl)}, Shading::Smooth);
    glass.OnBothSides([&] {
        glass.Surface(
            {{foot(quarter), head(roofRear + 0.12f)}, {foot(middle), head(middle)}, {foot(cowl), head(roofFront)}},
            Shading::Smooth);
    });
    // One-sided, so that the driver looks through clear air.
    AddPart("Glass", shop.chassis, glass,
            {.color = Rgb(0x0E161E, 0.66f), .smoothness = 0.95f, .blend = host::Blend::Alpha});
}

void Shell::AddSideStripe(Workshop& shop, const Color& color, float from, float to) const {
    const float rear = doorsRear + 0.08f, front = doorsFront - 0.08f;
    // Points 1 and 2 of Flank bound its upright part. The lower of the two tops keeps the stripe
    // on that part at both ends; between 0.4 m and 0.8 m, a share of 0.25 lies at 0.5 m.
    const float bottom = Flank(rear)[1].y, top = host::Min(Flank(rear)[2].y, Flank(front)[2].y);
    const float x = body.width / 2 + paintLayer, low = host::Lerp(bottom, top, from),
                high = host::Lerp(bottom, top, to);
    shop.OnBothSides([&] {
        shop.Panel(color).Quad({x, low, rear}, {x, high, rear}, {x, high, front}, {x, low, front});
    });
}

void Shell::AddTopStripes(Workshop& shop, const Color& color, float from, float to) const {
    const auto stripe = [&](const std::vector<float>& stations, float (Shell::*height)(float, float) const) {
        std::vector<Points> lines;
        for (const float z : stations)
            lines.push_back(
                {{to, (this->*height)(to, z) + paintLayer, z}, {from, (this->*height)(from, z) + paintLayer, z}});
        shop.Panel(color).Surface(lines, Shading::Smooth);
    };
    // Gives the five stations at which AddCabin lofts the roof, so the stripe bends where the roof
    // does.
    const float step = (roofFront - roofRear) / 4;
    shop.OnBothSides([&] {
        stripe(Stations(tail, deck), &Shell::Top);
        stripe({roofRear, roofRear + step, roofRear + 2 * step, roofFront - step, roofFront}, &Shell::Roof);
        stripe(Stations(cowl, nose), &Shell::Top);
    });
}

} // namespace content
