#pragma once

#include "content/meshes/MeshBuilder.h"
#include "content/meshes/Models.h"
#include "content/vehicles/VehicleModels.h"

namespace content {

namespace colors {
constexpr host::Color rubber = Rgb(0x1B1C1F);
constexpr host::Color plastic = Rgb(0x26282D);
constexpr host::Color lining = Rgb(0x4A4C54);
constexpr host::Color steel = Rgb(0xB9BDC4);
constexpr host::Color white = Rgb(0xF2F3F5);
} // namespace colors

/// A renderer of its own for what a builder holds, in its vertex colours and the given look.
host::Ref<host::MeshRenderer> AddPart(std::string name, host::Transform& parent, MeshBuilder& shape,
                                      const host::Look& look = {}, host::Vector3 position = {});

/// A part that is too small to matter from afar: it casts no shadow, and is drawn within a distance in metres.
host::Ref<host::MeshRenderer> AddSmallPart(std::string name, host::Transform& parent, MeshBuilder& shape,
                                           const host::Look& look, host::Vector3 position, float seenWithin);

/// One body in the making: its panels and trim, which become one renderer, and the fittings that stand apart.
class Workshop {
public:
    explicit Workshop(host::Transform& chassis) : chassis(chassis) {}

    /// The builder, set to glossy paint and to matt trim.
    MeshBuilder& Panel(const host::Color& color) { return shape.Use(0).Paint(color); }
    MeshBuilder& Trim(const host::Color& color = colors::plastic) { return shape.Use(1).Paint(color); }
    void OnBothSides(const std::function<void()>& shapes) { shape.OnBothSides(shapes); }

    /// A lens in the colour of its role. Under a pop-up housing, its place is given in that housing's space.
    void AddLamp(LampRole role, host::Vector3 center, host::Vector3 size, host::Ref<host::Transform> popUp = {});
    /// The same lamp on the right and on the left.
    void AddLampPair(LampRole role, host::Vector3 center, host::Vector3 size);
    /// Pipes that end at these points and face backwards.
    void AddExhaust(const std::vector<host::Vector3>& outlets, float radius);

    BodyModel Finish();

    host::Transform& chassis;
    BodyModel model;

private:
    MeshBuilder shape;
};

} // namespace content
