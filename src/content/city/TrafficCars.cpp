/*
 * Builds the templates of the traffic cars, one for each paint of each model. MakeTrafficCars
 * makes two shared materials and goes through the models; a CarFactory makes the meshes that the
 * cars of one shape share, then assembles a car per paint. A car is put together as a live object
 * at the workshop, configured there, copied as a template and destroyed. This needs a scene that
 * is awake, since the cars are measured with rays.
 */
#include "content/city/TrafficCars.h"

#include "content/city/TrafficCarMeshes.h"
#include "content/meshes/Models.h"

#include "city/traffic/TrafficCar.h"

#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"
#include "host/scene/Templates.h"

namespace content {

using host::Ref;
using host::SceneObject;
using host::Vector3;
using Shape = TrafficCarShape;

namespace {

constexpr Vector3 workshop{0.0f, -500.0f, 0.0f}; // where a car is measured, clear of any scene
constexpr float groundClearance = 0.35f;         // m under the collider; the other cars' rays pass higher
constexpr float wheelDrawDistance = 140.0f;      // m

// A shape and the colours it comes in, as 0xRRGGBB; each colour becomes a template of its own.
struct Model {
    Shape shape;
    std::vector<unsigned> paints;
};

std::vector<Model> Models() {
    // Lengths along the car are measured from its middle, so back values are mostly negative. The
    // window spans are instead shares of the cabin's side, from 0 at the back to 1 at the front.
    const Shape saloon{.name = "Saloon",
                       .length = 4.5f,
                       .width = 1.8f,
                       .noseHeight = 0.72f,
                       .beltHeight = 0.94f,
                       .roofHeight = 1.45f,
                       .axles = {-1.3f, 1.4f},
                       .wheelRadius = 0.33f,
                       .cabin = {-1.6f, 1.05f},
                       .roof = {-0.98f, 0.3f},
                       .sideWindows = {{0.1f, 0.46f}, {0.5f, 0.95f}}};
    // A copy of the saloon, so a change to the saloon's measures changes the taxi too.
    Shape taxi = saloon;
    taxi.name = "Taxi";
    taxi.extra = Shape::Extra::TaxiSign;

    const Shape hatchback{.name = "Hatchback",
                          .length = 3.85f,
                          .width = 1.72f,
                          .noseHeight = 0.72f,
                          .beltHeight = 0.95f,
                          .roofHeight = 1.5f,
                          .axles = {-1.22f, 1.18f},
                          .wheelRadius = 0.31f,
                          .cabin = {-1.82f, 1.0f},
                          .roof = {-1.42f, 0.25f},
                          .sideWindows = {{0.14f, 0.45f}, {0.49f, 0.95f}}};
    const Shape estate{.name = "Estate",
                       .length = 4.6f,
                       .width = 1.88f,
                       .noseHeight = 0.88f,
                       .beltHeight = 1.08f,
                       .roofHeight = 1.7f,
                       .axles = {-1.35f, 1.42f},
                       .wheelRadius = 0.37f,
                       .cabin = {-2.2f, 1.05f},
                       .roof = {-1.92f, 0.42f},
                       .sideWindows = {{0.06f, 0.28f}, {0.32f, 0.6f}, {0.63f, 0.96f}},
                       .extra = Shape::Extra::RoofRails};
    const Shape van{.name = "Van",
                    .length = 4.9f,
                    .width = 1.95f,
                    .noseHeight = 0.92f,
                    .beltHeight = 1.2f,
                    .roofHeight = 2.1f,
                    .axles = {-1.4f, 1.6f},
                    .wheelRadius = 0.35f,
                    .cabin = {-2.38f, 1.7f},
                    .roof = {-2.3f, 0.95f},
                    .sideWindows = {{0.7f, 0.97f}},
                    .extra = Shape::Extra::SidePanel};
    const Shape pickUp{.name = "Pick-up",
                       .length = 4.9f,
                       .width = 1.92f,
                       .noseHeight = 0.95f,
                       .beltHeight = 1.1f,
                       .roofHeight = 1.74f,
                       .axles = {-1.45f, 1.55f},
                       .wheelRadius = 0.38f,
                       .cabin = {-0.55f, 1.15f},
                       .roof = {-0.42f, 0.58f},
                       .sideWindows = {{0.12f, 0.93f}},
                       .extra = Shape::Extra::LoadBed};

    return {{saloon, {0xB9BEC6, 0x1F3A6E, 0x7A1C24, 0x2A2D33, 0xE9E7E0}},
            {hatchback, {0xC9302C, 0x2F7FC1, 0x6FA843, 0xE9E7E0, 0xE07B22}},
            {estate, {0x2F5240, 0x6B7078, 0xB8A482}},
            {taxi, {0xF4BE1A, 0xF0C93A}},
            {van, {0xECECE8, 0x2B5C9E}},
            {pickUp, {0xA3391F, 0x3F6F7A}}};
}

/// Builds the cars of one shape, which share everything but the body's mesh.
class CarFactory {
public:
    CarFactory(const Shape& shape, Ref<host::Material> bodywork, Ref<host::Material> lamps)
        : shape(shape), bodywork(bodywork), lamps(lamps) {}

    // Only the body's mesh is made anew for a paint, as its colour is stored in the vertices;
    // wheels, lamps and materials are shared.
    Ref<SceneObject> MakeTemplate(const host::Color& paint) const {
        // The materials are in the order of the body's sub-meshes: bodywork for 0, lamps for 1.
        const auto car = AddModel(shape.name, {}, TrafficCarBody(shape, paint), {bodywork, lamps}, workshop);
        car->SetLayer(trafficLayer);
        const auto box = car->AddComponent<host::BoxCollider>();
        // The box runs from groundClearance up to the roof. For the saloon the centre is at (0.35
        // + 1.45) / 2 = 0.9 m and the height is 1.1 m.
        box->SetCenter(Vector3::up * (groundClearance + shape.roofHeight) / 2);
        box->SetSize({shape.width, shape.roofHeight - groundClearance, shape.length});

        AddWheel(*car, "FR", 1, shape.axles.front);
        AddWheel(*car, "FL", -1, shape.axles.front);
        AddWheel(*car, "BR", 1, shape.axles.back);
        AddWheel(*car, "BL", -1, shape.axles.back);

        const auto driver = car->AddComponent<Carvik::TrafficCar>();
        driver->BreakLight = AddLamp(*car, "Brake lamps", brakeLamps);
        driver->LightLeft = AddLamp(*car, "Left indicators", leftIndicators);
        driver->LightRight = AddLamp(*car, "Right indicators", rightIndicators);
        // Comes after the collider, wheels and lamps are in place, and while the car still stands
        // at the workshop.
        driver->Configure();

        const auto result = host::CopyAsTemplate(*car);
        // The copy comes from a car 500 m below the origin, so its position is reset.
        result->Transform().SetLocalPosition(Vector3::zero);
        // The next car is built on the same spot, so this one has to be gone before then, or the
        // two would overlap while it is measured.
        host::DestroyNow(*car);
        return result;
    }

private:
    void AddWheel(SceneObject& car, const char* name, float side, float axle) const {
        constexpr float proud = 0.03f; // m outside the body
        // Puts the tyre's outer face 3 cm outside the body: for the saloon the centre is at 0.81 m
        // and the face at 0.93 m, against a half width of 0.9 m. At a height of one radius the
        // wheel just touches the ground.
        const Vector3 center{side * ((shape.width - trafficTireWidth) / 2 + proud), shape.wheelRadius, axle};
        const auto model = AddModel(name, car.Transform(), wheel, {bodywork}, center);
        model->GetComponent<host::MeshRenderer>()->SetDrawDistance(wheelDrawDistance);
    }

    Ref<SceneObject> AddLamp(SceneObject& car, const char* name, Ref<host::Mesh> mesh) const {
        // No position is given, because the lamp meshes are already in the car's own coordinates.
        const auto lamp = AddModel(name, car.Transform(), mesh, {lamps});
        lamp->GetComponent<host::MeshRenderer>()->SetCastsShadows(false);
        // Switched off before the car is copied, so that the template starts with its lamps dark.
        lamp->SetActive(false);
        return lamp;
    }

    // A reference, so the shape has to outlive the factory. It must also stay declared above the
    // meshes: members are initialised in order of declaration, and the meshes' initialisers read
    // it.
    const Shape& shape;
    Ref<host::Material> bodywork;
    Ref<host::Material> lamps;
    // Made once per factory, however many paints the shape has.
    Ref<host::Mesh> wheel = TrafficCarWheel(shape.wheelRadius);
    Ref<host::Mesh> brakeLamps = TrafficCarBrakeLamps(shape);
    Ref<host::Mesh> leftIndicators = TrafficCarIndicators(shape, -1);
    Ref<host::Mesh> rightIndicators = TrafficCarIndicators(shape, 1);
};

} // namespace

std::vector<Ref<SceneObject>> MakeTrafficCars() {
    const auto bodywork = NewMaterial("Traffic bodywork", {.smoothness = 0.8f});
    const auto lamps = NewMaterial("Traffic lamps", {}, host::shaders::unlit);

    std::vector<Ref<SceneObject>> cars;
    // The list that Models returns lives until the loop ends, which keeps valid the shape that the
    // factory refers to. The models' paints add up to 19 cars.
    for (const Model& model : Models()) {
        const CarFactory factory(model.shape, bodywork, lamps);
        for (const unsigned paint : model.paints)
            cars.push_back(factory.MakeTemplate(Rgb(paint)));
    }
    return cars;
}

} // namespace content
