/*
 * Builds a vehicle's visible parts out of plain boxes and discs, sized by its tuning. Each public
 * function fills the transform it is given: a helper shapes one mesh in a fresh builder, and
 * AddPart hangs it under the parent as a named object with a material of its own. The wheel alone
 * hands back parts, for the caller to wire into its wheel module, while the body returns an empty
 * model without lamps or fittings.
 */
#include "content/vehicles/VehicleModels.h"

#include "content/meshes/MeshBuilder.h"
#include "content/vehicles/VehicleTuning.h"

#include "host/graphics/Material.h"
#include "host/graphics/MeshRenderer.h"
#include "host/scene/SceneObject.h"

namespace content {

using host::Color;
using host::Vector3;

namespace {

constexpr Color rubber{0.06f, 0.06f, 0.07f};
constexpr Color steel{0.6f, 0.61f, 0.63f};
constexpr Color glass{0.08f, 0.11f, 0.15f};

host::Ref<host::MeshRenderer> AddPart(const char* name, host::Transform& parent, MeshBuilder& shape, Color color) {
    const auto material = host::Create<host::Material>(host::Look{.color = color, .smoothness = 0.5f});
    return host::MeshRenderer::AddTo(*host::SceneObject::Create(name, parent), shape.Build(name), {material});
}

void AddBlock(const char* name, host::Transform& parent, Vector3 center, Vector3 size, Color color) {
    MeshBuilder shape;
    shape.Box(center, size);
    AddPart(name, parent, shape, color);
}

host::Ref<host::MeshRenderer> AddDisc(const char* name, host::Transform& parent, float radius, float width,
                                      Color color) {
    MeshBuilder shape;
    // The axis runs along x, like the axle, and is centred on the origin, so the disc spins about
    // its own middle.
    shape.Cylinder(Vector3::left * (width / 2), Vector3::right * (width / 2), radius, radius, 16);
    return AddPart(name, parent, shape, color);
}

} // namespace

BodyModel AddBodyModel(const VehicleTuning& tuning, host::Transform& chassis) {
    const BodyTuning& body = tuning.body;
    // The hull takes 60% of the height between floor and roof, the cabin the rest. At 1.4 and 0.15
    // the hull is 0.75 tall and ends at 0.9, and the cabin's 0.5 reaches the roof.
    const float hull = (body.height - body.groundClearance) * 0.6f;
    const float cabin = body.height - body.groundClearance - hull;
    AddBlock("Hull", chassis, {0, body.groundClearance + hull / 2, 0}, {body.width, hull, body.length}, body.color);
    AddBlock("Cabin", chassis, {0, body.height - cabin / 2, body.length * -0.07f},
             {body.width * 0.85f, cabin, body.length * 0.45f}, glass);
    return {};
}

void AddWingModel(const VehicleTuning& tuning, host::Transform& wing) {
    // The tuning must have a wing, as the optional is read without a test.
    AddBlock("Blade", wing, {}, {tuning.wing->span, 0.03f, 0.3f}, rubber);
}

void AddStandsModel(const VehicleTuning& tuning, host::Transform& stands) {
    const float height = tuning.body.groundClearance;
    AddBlock("Legs", stands, {0, height / 2, 0}, {tuning.body.width / 2, height, 0.1f}, steel);
}

WheelModel AddWheelModel(const VehicleTuning&, const AxleTuning& axle, float, host::Transform& model,
                         host::Transform& calliper) {
    const float rimRadius = axle.RimRadius();
    // Slightly wider than the tire, so that its faces stand out from the tire's sides instead of
    // lying level with them.
    host::Transform& rim = AddDisc("Rim", model, rimRadius, axle.tireWidth * 1.02f, steel)->Transform();
    AddBlock("Pads", calliper, {0, 0, rimRadius * -0.65f}, {0.06f, 0.1f, 0.07f}, rubber);
    return {.rim = rim,
            .rimEdge = AddDisc("RimEdge", rim, rimRadius, axle.tireWidth, steel),
            .tire = AddDisc("Tire", model, axle.wheelRadius, axle.tireWidth, rubber)->Transform(),
            .brakeDisc = AddDisc("BrakeDisc", model, rimRadius * 0.75f, 0.03f, steel)};
}

} // namespace content
