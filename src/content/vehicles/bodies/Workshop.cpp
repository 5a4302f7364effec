/*
 * Collects a body's panels and trim in one builder and gives the fittings renderers of their own.
 * Fittings are created as they are added, but the body's mesh is taken only in Finish, so panels
 * and trim must all be drawn before that call. Both ways go through SharedParts, which either runs
 * the maker or returns what an earlier vehicle made at the same step.
 */
#include "content/vehicles/bodies/Workshop.h"

#include "content/vehicles/bodies/SharedParts.h"

#include "host/graphics/MeshRenderer.h"

namespace content {

using host::Vector3;

namespace {

host::Color LensColor(LampRole role) {
    switch (role) {
    case LampRole::Tail:
    case LampRole::Brake:
    case LampRole::RedBeacon:
        return Rgb(0x7A0B0E);
    case LampRole::Indicator:
        return Rgb(0xA8600F);
    case LampRole::BlueBeacon:
        return Rgb(0x12308C);
    default:
        return Rgb(0xC3CAD2);
    }
}

} // namespace

host::Ref<host::MeshRenderer> AddPart(std::string name, host::Transform& parent, MeshBuilder& shape,
                                      const host::Look& look, Vector3 position) {
    // The shape is built only when this step has no part yet; otherwise it is ignored. The maker
    // reads name by reference, so name may be moved from only afterwards.
    const PartModel part = SharedParts::Next([&] { return PartModel{shape.Build(name), {NewMaterial(name, look)}}; });
    return AddModel(std::move(name), parent, part.mesh, part.materials, position)->GetComponent<host::MeshRenderer>();
}

host::Ref<host::MeshRenderer> AddSmallPart(std::string name, host::Transform& parent, MeshBuilder& shape,
                                           const host::Look& look, Vector3 position, float seenWithin) {
    const auto part = AddPart(std::move(name), parent, shape, look, position);
    // These settings belong to the renderer, not to the shared mesh, so each vehicle sets them
    // anew.
    part->SetCastsShadows(false);
    part->SetDrawDistance(seenWithin);
    return part;
}

void Workshop::AddLamp(LampRole role, Vector3 center, Vector3 size, host::Ref<host::Transform> popUp) {
    MeshBuilder glass;
    // The tilt cancels out once the housing is turned by popUpAngle. The lens then sits at the
    // housing's position plus center, which is the place recorded in the model below.
    const Vector3 tilt{popUp ? -BodyModel::popUpAngle : 0, 0, 0};
    glass.At({}, tilt, [&] { glass.Box(center, size); });
    const auto lens = AddPart(std::string(host::EnumName(role)), popUp ? *popUp : chassis, glass,
                              {.color = LensColor(role), .smoothness = 0.85f});
    lens->SetCastsShadows(false);
    model.lamps.push_back({role, popUp ? popUp->LocalPosition() + center : center, lens, popUp});
}

void Workshop::AddLampPair(LampRole role, Vector3 center, Vector3 size) {
    AddLamp(role, center, size);
    AddLamp(role, {-center.x, center.y, center.z}, size);
}

void Workshop::AddExhaust(const std::vector<Vector3>& outlets, float radius) {
    MeshBuilder pipes;
    for (const Vector3& outlet : outlets) {
        pipes.Paint(colors::steel).Cylinder(outlet + Vector3::forward * 0.3f, outlet, radius, radius, 10);
        // A black disc, 2 mm behind the outlet and narrower than the pipe, passes for its opening.
        pipes.Paint(host::Color::black)
            .Cylinder(outlet, outlet + Vector3::back * 0.002f, radius * 0.8f, radius * 0.8f, 10);
    }
    model.exhaust = AddPart("Exhaust", chassis, pipes, {.smoothness = 0.7f})->Transform();
    model.outlets = outlets;
}

BodyModel Workshop::Finish() {
    const PartModel body = SharedParts::Next([&] {
        // The materials are in the order of the builder's slots: 0 for Panel and 1 for Trim.
        return PartModel{shape.Build("Body"), {NewMaterial("Paint", {.smoothness = 0.8f}), NewMaterial("Trim", {})}};
    });
    AddModel("Body", chassis, body.mesh, body.materials);
    return model;
}

} // namespace content
