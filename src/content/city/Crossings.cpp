#include "content/city/Crossings.h"

#include "city/traffic/TFShiftHand2.h"
#include "city/traffic/TrafficLight.h"
#include "city/traffic/TrafficLights2.h"
#include "content/city/FurnitureBuilder.h"
#include "content/city/GroundBuilder.h"
#include "content/city/StreetMaterials.h"
#include "content/city/StreetMeasures.h"
#include "content/meshes/Models.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/BoxCollider.h"
#include "host/scene/Templates.h"

namespace content {

using namespace host;
using namespace street;
using Carvik::TrafficLight;
using Carvik::TrafficLights2;

// Everything here is modelled for the arm that comes in from -z, for traffic that keeps right, and is then turned for
// the other arms and mirrored for the other hand.

namespace {

enum class Hand { Right, Left };

struct Arm {
    float yaw;
    Ref<TrafficLight> TrafficLights2::*head;
};

constexpr Arm allArms[] = {{0, &TrafficLights2::trafficLight_S},
                           {90, &TrafficLights2::trafficLight_W},
                           {270, &TrafficLights2::trafficLight_E},
                           {180, &TrafficLights2::trafficLight_N}};

constexpr float zebraNear = 10.2f; // m from the middle
constexpr float zebraFar = 13.4f;  // m from the middle

constexpr Vector3 mastFoot{kerbOffset + 0.9f, 0.0f, -zebraFar - 0.3f};
constexpr Vector3 housings[] = {{laneOffset, 5.5f, mastFoot.z - 0.2f}, {mastFoot.x, 3.1f, mastFoot.z - 0.25f}};
constexpr Vector3 walkSign{mastFoot.x, 2.0f, mastFoot.z - 0.2f};
constexpr float lensSpacing = 0.42f;     // m
constexpr float signalDistance = 170.0f; // m from which signals are drawn

constexpr Color red{1.0f, 0.16f, 0.1f};
constexpr Color amber{1.0f, 0.72f, 0.1f};
constexpr Color green{0.15f, 1.0f, 0.5f};

std::span<const Arm> ArmsOf(CrossingShape shape) {
    return std::span(allArms).first(shape == CrossingShape::Tee ? 3 : 4);
}

/// The arms that signals hold: all but a side road's. Its signal would stand where a car that turns in from the side
/// road cuts the corner, with no lane to hold; it is crossed as a side road is, and the others change as at a tee.
std::span<const Arm> SignalledArmsOf(CrossingShape shape) {
    return shape == CrossingShape::SideRoad ? ArmsOf(CrossingShape::Tee) : ArmsOf(shape);
}

Matrix4 Placement(Hand hand, float yaw = 0.0f) {
    return Matrix4::Trs({}, Quaternion::Euler(0.0f, yaw, 0.0f), {hand == Hand::Right ? 1.0f : -1.0f, 1.0f, 1.0f});
}

/// The pavement to the right of a course from one arm to the next, and the asphalt between it and the middle.
void PaveSector(GroundBuilder& ground, const Course& course) {
    MeshBuilder::Points outline{Vector3::zero, course.Stations().back().position};
    for (auto station = course.Stations().rbegin(); station != course.Stations().rend(); ++station)
        outline.push_back(station->Beside(kerbOffset));
    outline.push_back(course.Stations().front().position);
    ground.Asphalt().Face(outline);
    ground.Pavement(course);
}

void AddCorners(SceneObject& crossing, CrossingShape shape, const StreetMaterials& materials) {
    GroundBuilder ground;
    FurnitureBuilder furniture;
    for (const Arm& arm : ArmsOf(shape)) {
        Course course(Quaternion::Euler(0.0f, arm.yaw, 0.0f) * Vector3{0.0f, 0.0f, -buildingLine}, arm.yaw);
        const bool runsThrough = shape == CrossingShape::Tee && arm.yaw == 270;
        PaveSector(ground, runsThrough ? course.Straight(2 * buildingLine) : course.Turn(buildingLine, 90.0f, 6));

        // Well back from the kerb, where turning cars do not take it for something in their way. A side road's two
        // corners are left clear for the car that cuts them.
        const bool besideSideRoad = shape == CrossingShape::SideRoad && (arm.yaw == 180 || arm.yaw == 270);
        const Course::Station middle = course.At(course.Length() / 2);
        if (!besideSideRoad)
            furniture.Lamp(middle.Beside(kerbOffset + 1.8f, kerbHeight), middle.yaw);
    }
    ground.AddTo(crossing, materials);
    furniture.AddTo(crossing, materials);
}

void AddZebras(SceneObject& crossing, CrossingShape shape, const StreetMaterials& materials) {
    MeshBuilder paint;
    for (const Arm& arm : ArmsOf(shape)) {
        paint.Paint(roadPaintColor).At(Placement(Hand::Right, arm.yaw), [&] {
            for (int stripe = -4; stripe <= 4; ++stripe)
                paint.Floor({stripe * 1.1f - 0.28f, -zebraFar, 0.56f, zebraFar - zebraNear}, 0.0f);
        });
    }
    AddPaint("Zebras", crossing, paint, materials);
}

/// One branch of an arrow: a shaft along +z, and its head.
void PaintPointer(MeshBuilder& paint, float shaft, float head, float width) {
    paint.Floor({-width / 6, 0.0f, width / 3, shaft}, 0.0f);
    paint.Face({{-width / 2, 0.0f, shaft}, {0.0f, 0.0f, shaft + head}, {width / 2, 0.0f, shaft}});
}

/// Shows the ways on from an arm. Mirroring would swap them, so the arrow is only moved to the other lane.
void PaintArrow(MeshBuilder& paint, CrossingShape shape, const Arm& arm) {
    const auto leadsOn = [&](int turn) { return shape != CrossingShape::Tee || (ToInt(arm.yaw) + turn) % 360 != 0; };
    constexpr float fork = 1.8f; // m from the arrow's tail

    paint.Floor({-0.11f, 0.0f, 0.22f, fork}, 0.0f);
    if (leadsOn(0))
        paint.At({0.0f, 0.0f, fork}, {}, [&] { PaintPointer(paint, 1.6f, 1.4f, 0.66f); });
    for (const int turn : {90, 270}) {
        if (leadsOn(turn))
            paint.At({0.0f, 0.0f, fork}, {0.0f, static_cast<float>(turn), 0.0f},
                     [&] { PaintPointer(paint, 0.55f, 0.5f, 1.3f); });
    }
}

void AddMarkings(SceneObject& crossing, CrossingShape shape, Hand hand, const StreetMaterials& materials) {
    const bool keepsRight = hand == Hand::Right;
    MeshBuilder paint;
    for (const Arm& arm : ArmsOf(shape)) {
        paint.Paint(roadPaintColor).At(Placement(hand, arm.yaw), [&] {
            paint.Floor({0.0f, -stopLine, kerbOffset - 0.45f, 0.5f}, 0.0f);
        });
        paint.At(Placement(Hand::Right, arm.yaw), [&] {
            paint.At({keepsRight ? laneOffset : -laneOffset, 0.0f, -stopLine - 9.0f}, {},
                     [&] { PaintArrow(paint, shape, arm); });
        });
    }
    const Ref<SceneObject> holder = AddObject(keepsRight ? "Road-Mark" : "Road-Mark-Rev", crossing.Transform());
    AddPaint(keepsRight ? "RoadMark" : "RoadMarkRev", *holder, paint, materials)->SetActive(keepsRight);
}

/// A disc that faces -z.
void Lens(MeshBuilder& builder, Vector3 center, float radius, int sides) {
    builder.At(center, {-90.0f, 0.0f, 0.0f}, [&] { builder.Lathe({{radius, 0.0f}, {0.0f, 0.03f}}, sides); });
}

/// The lenses of one colour: the top ones for row 1, the bottom ones for row -1.
void Lenses(MeshBuilder& builder, int row, const Color& color, bool lit) {
    builder.Paint(lit ? color : (color * 0.22f).WithAlpha(1.0f));
    for (const Vector3& housing : housings)
        Lens(builder, housing + Vector3{0.0f, row * lensSpacing, lit ? -0.19f : -0.15f}, lit ? 0.19f : 0.15f,
             lit ? 8 : 6);
}

void Mast(MeshBuilder& builder) {
    const Vector3 top = mastFoot + Vector3::up * housings[0].y;
    builder.Paint(Rgb(0x4a5257)).At(mastFoot, {}, [&] { builder.Lathe({{0.14f, 0.0f}, {0.09f, top.y + 0.3f}}, 6); });
    builder.Beam(top, {housings[0].x, top.y, top.z}, 0.11f, 0.11f);

    builder.Paint(Rgb(0x1d1f22)).Box(walkSign, {0.36f, 0.4f, 0.22f});
    for (const Vector3& housing : housings)
        builder.Box(housing, {0.48f, 3 * lensSpacing + 0.1f, 0.28f});
    builder.Paint(Rgb(0xd9b32e)).Box(housings[0] + Vector3{0.0f, 0.0f, 0.1f}, {0.72f, 3 * lensSpacing + 0.34f, 0.04f});

    Lenses(builder, 1, red, false);
    Lenses(builder, 0, amber, false);
    Lenses(builder, -1, green, false);
}

Ref<SceneObject> AddBox(std::string name, SceneObject& head, Hand hand, Vector3 center, Vector3 size, bool isTrigger) {
    const Ref<SceneObject> object = AddObject(std::move(name), head.Transform(), Placement(hand).MultiplyPoint(center));
    const Ref<BoxCollider> collider = object->AddComponent<BoxCollider>();
    collider->SetSize(size);
    collider->SetTrigger(isTrigger);
    return object;
}

/// It shows red until its controller starts.
Ref<SceneObject> MakeSignalHead(Hand hand, const StreetMaterials& materials) {
    const Ref<SceneObject> head = SceneObject::CreateTemplate("Signal");
    MeshBuilder builder;
    const auto addPart = [&](const char* name, Ref<Material> material, const std::function<void()>& shapes) {
        builder.At(Placement(hand), shapes);
        const Ref<SceneObject> part = AddModel(name, head->Transform(), builder.Build(name), {material});
        const Ref<MeshRenderer> renderer = part->GetComponent<MeshRenderer>();
        renderer->SetDrawDistance(signalDistance);
        renderer->SetCastsShadows(material == materials.plain);
        return part;
    };

    addPart("Mast", materials.plain, [&] { Mast(builder); });
    AddBox("Post", *head, hand, mastFoot + Vector3::up * 1.5f, {0.24f, 3.0f, 0.24f}, false);

    const Ref<TrafficLight> light = head->AddComponent<TrafficLight>();
    light->Red = addPart("Red", materials.lamp, [&] { Lenses(builder, 1, red, true); });
    light->Yellow = addPart("Yellow", materials.lamp, [&] { Lenses(builder, 0, amber, true); });
    light->Green = addPart("Green", materials.lamp, [&] { Lenses(builder, -1, green, true); });
    // `Red` is off while people cross, but drivers must still see a red light.
    light->Pedestrians = addPart("Pedestrians", materials.lamp, [&] {
        Lenses(builder, 1, red, true);
        builder.Paint(Color::white).Box(walkSign, {0.38f, 0.26f, 0.24f});
    });

    constexpr Vector3 stopSize{3.0f, 2.0f, 0.5f};
    light->StopCollider = AddBox(std::string(Carvik::TrafficLight::stopName), *head, hand,
                                 {laneOffset, 1.0f, stopSize.z / 2 - stopLine}, stopSize, true);
    light->StopPedestrianCollider =
        AddBox("Pedestrian Stop", *head, hand, {kerbOffset + 2.0f, 1.0f, -(zebraNear + zebraFar) / 2},
               {0.3f, 2.0f, zebraFar - zebraNear}, true);
    light->SetStatus("1");
    return head;
}

Ref<TrafficLights2> AddSignals(SceneObject& signals, CrossingShape shape, Hand hand, const StreetMaterials& materials) {
    const Ref<SceneObject> layout = AddObject(hand == Hand::Right ? "Keep Right" : "Keep Left", signals.Transform());
    const Ref<TrafficLights2> controller = layout->AddComponent<TrafficLights2>();
    const Ref<SceneObject> original = MakeSignalHead(hand, materials);
    for (const Arm& arm : SignalledArmsOf(shape)) {
        const Ref<SceneObject> head = Spawn(*original, layout->Transform());
        head->Transform().SetLocalEulerAngles({0.0f, arm.yaw, 0.0f});
        (*controller).*arm.head = head->GetComponent<TrafficLight>();
    }
    DestroyNow(*original);
    layout->SetActive(hand == Hand::Right);
    return controller;
}

} // namespace

Ref<SceneObject> MakeCrossing(CrossingShape shape, const StreetMaterials& materials) {
    const Ref<SceneObject> crossing = SceneObject::CreateTemplate("Crossing");
    AddCorners(*crossing, shape, materials);
    AddZebras(*crossing, shape, materials);
    AddMarkings(*crossing, shape, Hand::Right, materials);
    AddMarkings(*crossing, shape, Hand::Left, materials);

    const Ref<SceneObject> signals = AddObject("Signals", crossing->Transform());
    const Ref<Carvik::TFShiftHand2> switcher = signals->AddComponent<Carvik::TFShiftHand2>();
    switcher->rightHandObjects = AddSignals(*signals, shape, Hand::Right, materials);
    switcher->leftHandObjects = AddSignals(*signals, shape, Hand::Left, materials);
    return crossing;
}

} // namespace content
