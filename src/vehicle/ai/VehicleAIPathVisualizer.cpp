// The ribbon that shows the path to the player.

#include "vehicle/ai/VehicleAIPath.h"

#include "vehicle/core/ToolkitSettings.h"
#include "vehicle/core/VehicleManager.h"
#include "vehicle/core/VehicleUtilityExtensions.h"
#include "vehicle/physics/Vehicle.h"

#include "utilities/Utility.h"

#include "host/graphics/Camera.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/MeshRenderer.h"
#include "host/physics/Physics.h"

namespace Trevant::AI {

using host::Color;
using host::Vector3;

namespace {

constexpr int quadVertices = 4; // left and right of one anchor, then of the next
// Both triangles wind the same way round, so they face the same side.
constexpr std::array quadIndices{0, 2, 1, 2, 3, 1};
constexpr float refreshedBehind = 25;  // m from the player
constexpr float refreshedAhead = 75;   // m from the player
constexpr float fullHeatVelocity = 15; // m/s too fast

host::Ref<Core::Vehicle> Player() {
    return Toolkit::Manager() ? Toolkit::Manager()->PlayerVehicle() : nullptr;
}

// The heat is 0 at the target velocity and 1 at fullHeatVelocity above it: a target of 20 and a
// velocity of 27.5 give 0.5. An infinite target, as on a straight, is caught first because
// interpolating from it would yield NaN.
float Heat(float targetVelocity, float velocity) {
    if (std::isinf(targetVelocity))
        return 0;
    return Utility::InverseLerp(targetVelocity, targetVelocity + fullHeatVelocity, velocity);
}

/// Every anchor has the slots of a quad, and a loop has one set more; those that join nothing stay zero.
host::MeshData RibbonOver(std::span<const VehicleAIPath::VisualizerMeshAnchor> anchors, bool looped,
                          const host::Gradient& heatColors) {
    host::MeshData mesh;
    std::vector<int>& indices = mesh.subMeshes.emplace_back();
    // The length so far becomes the second texture coordinate, so the texture keeps its scale
    // however far apart the anchors lie.
    float distance = 0;
    for (std::size_t quad = 0; quad + 1 < anchors.size(); ++quad) {
        const auto& from = anchors[quad];
        const auto& to = anchors[quad + 1];
        const float end = distance + host::Distance(from.position, to.position);
        const Color color = heatColors.Evaluate(to.heat);

        // The indices go in before the vertices, while the size of the vertex list is still the
        // number of this quad's first corner.
        for (const int corner : quadIndices)
            indices.push_back(static_cast<int>(mesh.vertices.size()) + corner);
        mesh.vertices.insert(mesh.vertices.end(), {from.left, from.right, to.left, to.right});
        mesh.normals.insert(mesh.normals.end(), {from.normal, from.normal, to.normal, to.normal});
        mesh.tangents.insert(mesh.tangents.end(), {from.tangent, from.tangent, to.tangent, to.tangent});
        mesh.colors.insert(mesh.colors.end(), quadVertices, color.WithAlpha(color.a * to.opacity));
        mesh.uv.insert(mesh.uv.end(), {{0, distance}, {1, distance}, {0, end}, {1, end}});
        distance = end;
    }

    // Five anchors make 4 quads with 16 vertices, padded to 20, or to 24 on a loop. PaintAnchor
    // writes to the slot of each anchor it is given, the last included, and the padding gives that
    // one a place. The added indices are all 0, so their triangles have no area.
    const std::size_t slots = anchors.size() + (looped ? 1 : 0);
    const auto pad = [slots](auto&... channels) { (channels.resize(slots * quadVertices), ...); };
    pad(mesh.vertices, mesh.normals, mesh.tangents, mesh.colors, mesh.uv);
    indices.resize(slots * quadIndices.size());
    return mesh;
}

} // namespace

void VehicleAIPath::CreatePathVisualizer() {
    const ToolkitSettings& settings = *Settings();
    if (!settings.useAIPathVisualizer)
        return;

    DropVisualizer();
    // This finds a child that bears the name but is no longer held by the fields that
    // DropVisualizer goes by.
    if (const auto leftover = Transform().Find(VisualizerName))
        host::DestroyNow(leftover->Owner());
    // The vertices are in world space, so the object stays at the world's origin.
    visualizer = host::SceneObject::Create(std::string(VisualizerName));
    visualizer->SetLayer(Owner().Layer());
    visualizer->Transform().SetParent(Transform());
    // There is no mesh yet. RefreshPathVisualizer returns early until DrawPathVisualizer has
    // supplied one.
    visualizerRenderer = host::MeshRenderer::AddTo(*visualizer, nullptr, {settings.pathVisualizerMaterial});
    visualizerRenderer->SetCastsShadows(false);
    visualizerFilter = visualizer->GetComponent<host::MeshFilter>();

    if (CurvesCount() == 0)
        throw std::logic_error("Could not create visualizer. Path need to have at least one curve");
    if (spacedPoints.empty())
        throw std::logic_error("Could not create visualizer. Spaced points need to be generated first");

    isShowingVisualizer = showVisualizerAtStart;
    // One anchor is made per spaced point, in the same order. Refreshing and painting use one
    // index for both lists, so new spaced points call for new anchors.
    for (const SpacedPathPoint& point : spacedPoints) {
        const Utilities::CurvePoint& frame = point.Frame();
        const Vector3 position = frame.position + frame.up * settings.pathVisualizerGroundOffset;
        const Vector3 toEdge = frame.right * (settings.pathVisualizerWidth / 2);
        const Vector3 left = position - toEdge;
        visualizerAnchors.push_back({.tangent = {left.x, left.y, left.z, 1},
                                     .position = position,
                                     .normal = frame.up,
                                     .left = left,
                                     .right = position + toEdge,
                                     .opacity = showVisualizerAtStart ? 1.0f : 0.0f});
    }
}

// Builds the whole mesh anew from the anchors. PaintAnchor changes the colours of the mesh but not
// the heat in the anchors, so a redraw loses the painted heat until the next refresh.
void VehicleAIPath::DrawPathVisualizer() {
    if (visualizerAnchors.empty() || !visualizerFilter)
        throw std::logic_error("Cannot draw path visualizer. Create path visualizer first");

    const auto mesh = host::Create<host::Mesh>(
        RibbonOver(visualizerAnchors, loopedPath, Settings()->pathVisualizerHeatColorGradient));
    mesh->SetName(Name() + "_visualizer_mesh");
    // The old mesh is destroyed while the filter still refers to it; the new one is complete by
    // then.
    host::DestroyNow(visualizerFilter->SharedMesh());
    visualizerFilter->SetSharedMesh(mesh);
}

void VehicleAIPath::DropVisualizer() {
    // The routine has to stop before the anchors are cleared, because it keeps a reference to one
    // of them from frame to frame. Once stopped it can't reach the line that resets its flag, so
    // that is done here.
    StopRoutine(showHideCoroutine);
    showHideInProgress = false;
    if (visualizerFilter)
        host::DestroyNow(visualizerFilter->SharedMesh());
    host::DestroyNow(visualizer);
    visualizerAnchors.clear();
}

// Repaints the stretch around the player, or the whole path while it is being shown or hidden,
// since opacity can then change anywhere. With 2 points per metre and the player nearest to point
// 100, the stretch runs from 50 to 250.
void VehicleAIPath::RefreshPathVisualizer() {
    if (visualizerAnchors.empty() || !Player() || !visualizerFilter || !visualizerFilter->SharedMesh())
        return;

    const int count = static_cast<int>(visualizerAnchors.size());
    int first = 0;
    int last = count - 1;
    if (!showHideInProgress) {
        const auto nearest = static_cast<float>(PointNearestToPlayer());
        const float pointsPerMeter = Settings()->AIPathSpacedPointsPerMeter();
        const int behind = host::FloorToInt(nearest - refreshedBehind * pointsPerMeter);
        const int ahead = host::CeilToInt(nearest + refreshedAhead * pointsPerMeter);
        // On a loop the range may pass either end, and LoopIndex brings each place back; an open
        // path has to be cut off at its ends.
        first = loopedPath ? behind : host::Max(behind, first);
        last = loopedPath ? ahead : host::Min(ahead, last);
    }

    const Core::StatsAccess& stats = Player()->Stats();
    const float gravity = host::Physics::Gravity().Magnitude();
    const std::span<Color> colors = visualizerFilter->SharedMesh()->EditColors();
    for (int place = first; place <= last; ++place) {
        const int index = LoopIndex(place, count);
        // Anchors out of sight are passed over, except during showing and hiding, when they would
        // otherwise keep their old opacity.
        if (!showHideInProgress && !IsInFrontOfACamera(visualizerAnchors[index].position))
            continue;
        // The speed that the bend allows is in m/s, so the vehicle's own speed is converted before
        // the two are compared.
        const float bendVelocity =
            GetSpacedPoint(index).Frame().TargetVelocity(stats.averageWheelsForwardFrictionStiffness, gravity);
        PaintAnchor(index,
                    Heat(bendVelocity * visualizerSpeedMultiplier, stats.currentSpeed / Utility::speedPerVelocity),
                    colors);
    }
}

// Without a player this gives 0, so ShowHide then begins at the start of the path.
int VehicleAIPath::PointNearestToPlayer() const {
    return Player() ? ClosestSpacedPointIndex(Player()->Transform().Position()) : 0;
}

// Empty camera entries are skipped. With no camera at all the answer is false, and a refresh
// paints nothing outside showing and hiding.
bool VehicleAIPath::IsInFrontOfACamera(Vector3 point) const {
    return std::ranges::any_of(followerCameras, [&](const auto& camera) {
        return camera && Utilities::VehicleUtilityExtensions::PointInFrontOfViewport(*camera, point);
    });
}

// Colours the quad slot of one anchor: its far corners from the heat, its near corners from the
// slot before. Painting in rising order matters, because the near corners copy what the previous
// slot holds at that moment.
void VehicleAIPath::PaintAnchor(int index, float heat, std::span<Color> colors) const {
    host::Color32 bytes = ToColor32(Settings()->pathVisualizerHeatColorGradient.Evaluate(heat));
    // An opacity between 0 and 1 keeps the product within a byte: 0.2 of 255 gives 51.
    bytes.a = static_cast<std::uint8_t>(host::RoundToInt(visualizerAnchors[index].opacity * bytes.a));

    const auto vertex = [&](int quad, int corner) -> Color& {
        return colors[LoopIndex(quad * quadVertices + corner, static_cast<int>(colors.size()))];
    };
    vertex(index, 2) = vertex(index, 3) = ToColor(bytes);

    // Each quad fades in from the colour that the one before it ends with.
    int previous = 0;
    // The first anchor of an open path has no predecessor, so its quad takes its own colour at
    // both ends.
    if (!GetPreviousSpacedPointIndex(index, previous))
        previous = index;
    vertex(index, 0) = vertex(previous, 2);
    vertex(index, 1) = vertex(previous, 3);
}

// Stopping the earlier routine keeps two of them from pulling the same opacities in opposite
// directions. The new one goes on from the opacities it finds. The flag for showing changes at
// once, not when the fade is over.
void VehicleAIPath::ShowHidePathVisualizer(bool show) {
    StopRoutine(showHideCoroutine);
    showHideCoroutine = StartRoutine(ShowHide(show, visualizerShowHidePointDuration));
    isShowingVisualizer = show;
}

// Fades the anchors one after another, from the one nearest to the player onwards and round
// through index 0, even on an open path.
host::Routine VehicleAIPath::ShowHide(bool show, float pointDuration) {
    showHideInProgress = true;
    const bool takesNoTime = pointDuration < 0 || host::Approximately(pointDuration, 0);
    // The step is taken once and kept for the whole run: a frame of 0.02 s and a duration of 0.1 s
    // give 0.2, about five frames per anchor. A step of 0, from no duration or from a frame time
    // of 0, skips the waiting and sets every anchor at once.
    const float step = takesNoTime ? 0 : host::Time::DeltaTime() / pointDuration;
    const float target = show ? 1 : 0;

    // Whatever changes the anchors stops this routine first.
    const int first = PointNearestToPlayer();
    const int count = static_cast<int>(visualizerAnchors.size());
    for (int place = first; place < first + count; ++place) {
        float& opacity = visualizerAnchors[LoopIndex(place, count)].opacity;
        while (step > 0 && opacity != target) {
            opacity = host::MoveTowards(opacity, target, step);
            co_await host::NextFrame{};
        }
        opacity = target;
    }
    // The flag stays up for one more frame, so that a refresh in that time still paints the last
    // opacities along the whole path.
    co_await host::NextFrame{};
    showHideInProgress = false;
}

} // namespace Trevant::AI
