/*
 * Builds one wheel from five parts whose sizes follow the axle's radius and tire width. Each part
 * is drawn round an upright axis and laid on its side within the mesh itself, so the transforms
 * carry no rotation from the drawing. AddPart takes the parts by their place in the build
 * sequence, so the five calls must keep their order and run for each wheel, and the wheels of a
 * tuning must come in the same order of sides.
 */
#include "content/vehicles/VehicleModels.h"

#include "content/vehicles/VehicleTuning.h"
#include "content/vehicles/bodies/Workshop.h"

#include "host/graphics/MeshRenderer.h"

namespace content {

using host::Vector3;

namespace {

constexpr int sides = 20;              // a multiple of 4, so that the tire's bounds are exactly its radius
constexpr float brakesSeenWithin = 30; // m

struct RimStyle {
    int spokes;
    float spokeWidth; // m
    host::Color color;
};

RimStyle RimOf(BodyStyle style) {
    switch (style) {
    case BodyStyle::Coupe:
        return {5, 0.05f, colors::steel};
    case BodyStyle::RallyCar:
        return {8, 0.028f, Rgb(0xD8AE3A)};
    case BodyStyle::Saloon:
        return {7, 0.06f, Rgb(0x70757E)};
    case BodyStyle::TowTruck:
    case BodyStyle::Trailer:
        return {6, 0.11f, colors::white};
    default:
        return {6, 0.045f, colors::steel};
    }
}

} // namespace

WheelModel AddWheelModel(const VehicleTuning& tuning, const AxleTuning& axle, float side, host::Transform& model,
                         host::Transform& calliper) {
    const float radius = axle.wheelRadius, rimRadius = axle.RimRadius(), half = axle.tireWidth / 2;
    const RimStyle style = RimOf(tuning.body.style);

    // Each part is drawn about y, with its outer face up, and then laid on the axle.
    const auto part = [&](const char* name, host::Transform& parent, float smoothness,
                          const std::function<void(MeshBuilder&)>& draw) {
        MeshBuilder shape;
        // Side is 1 or -1: the turn takes the drawing's up direction to plus or minus x, so the
        // outer face looks away from the body.
        shape.At({}, {0, 0, -90 * side}, [&] { draw(shape); });
        return AddPart(name, parent, shape, {.smoothness = smoothness});
    };

    const auto tire = part("Tire", model, 0, [&](MeshBuilder& shape) {
        const float shoulder = radius - 0.025f;
        shape.Paint(colors::rubber)
            .Lathe({{rimRadius, -half * 0.9f},
                    {shoulder, -half},
                    {radius, -half * 0.78f},
                    {radius, half * 0.78f},
                    {shoulder, half},
                    {rimRadius, half * 0.9f}},
                   sides);
    });
    const auto rim = part("Rim", model, 0.6f, [&](MeshBuilder& shape) {
        shape.Paint(style.color)
            .Lathe({{0.06f, half * 0.6f}, {0.045f, half * 0.92f}, {0, half * 0.92f}}, 6, Shading::Flat);
        for (int spoke = 0; spoke < style.spokes; ++spoke)
            shape.At({}, {0, 360.0f * spoke / style.spokes, 0}, [&] {
                // Starts inside the hub and ends 1 cm short of the rim radius, within the 18 mm
                // thickness of RimEdge, so no gap shows at either end.
                shape.Beam({0, half * 0.7f, 0.03f}, {0, half * 0.8f, rimRadius - 0.01f}, style.spokeWidth, 0.02f);
            });
    });
    // Hung under the rim, so it follows the rim's transform, yet it keeps a renderer of its own.
    const auto rimEdge = part("RimEdge", rim->Transform(), 0.6f, [&](MeshBuilder& shape) {
        const float inner = rimRadius - 0.018f;
        shape.Paint(style.color)
            .Lathe({{rimRadius, -half * 0.9f}, {rimRadius, half * 0.94f}, {inner, half * 0.9f}}, sides, Shading::Flat);
        shape.Paint(colors::plastic).Lathe({{inner, half * 0.9f}, {inner, -half * 0.9f}, {0, -half * 0.9f}}, sides);
    });

    const float discRadius = rimRadius * 0.75f;
    const auto disc = part("BrakeDisc", model, 0.4f, [&](MeshBuilder& shape) {
        shape.Paint(Rgb(0x6C6E72)).Cylinder({0, half * 0.2f, 0}, {0, half * 0.4f, 0}, discRadius, discRadius, 12);
    });
    const auto pads = part("Pads", calliper, 0.5f, [&](MeshBuilder& shape) {
        // Spans 0.13 to 0.53 of the half width and so encloses the disc, which lies between 0.2
        // and 0.4.
        shape.Paint(Rgb(0xD8261C)).Box({0, half * 0.33f, discRadius * -0.82f}, {0.14f, half * 0.4f, 0.07f});
    });
    for (const auto& brake : {disc, pads}) {
        brake->SetCastsShadows(false);
        brake->SetDrawDistance(brakesSeenWithin);
    }
    // The tire and RimEdge, whose back is closed, keep their shadows.
    rim->SetCastsShadows(false);
    return {.rim = rim->Transform(), .rimEdge = rimEdge, .tire = tire->Transform(), .brakeDisc = disc};
}

} // namespace content
