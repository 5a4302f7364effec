/*
 * Turns enabled renderers and queued draws into sorted lists: opaque surfaces, blended surfaces,
 * and the casters of each shadow cascade. Meshes go through `AddPlaced`, which drops the distant
 * ones, keeps those in view in `inView` and files casters at once, in view or not. Only then do
 * the large ones in view go into the occlusion map, and what it does not hide becomes one draw per
 * material. Particles and trails skip that map; their geometry is made for the view and uploaded
 * last. The lists point into `meshes` and `effects`, and hold until the next gathering.
 */
#include "platform/drawing/SceneGatherer.h"

#include "platform/drawing/ShadowMap.h"
#include "platform/drawing/View.h"

#include "host/graphics/Graphics.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/ParticleRenderer.h"
#include "host/graphics/ParticleSystem.h"
#include "host/graphics/TrailRenderer.h"
#include "host/scene/SceneObject.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

/// A road, a pavement or a mark on one: seen from above, it hides nothing but others of its kind.
bool LiesUnderfoot(const host::Bounds& bounds, const View& view) {
    // Extents are half sizes, so a road 40 m long may be 0.8 m thick: 20 * 0.02 = 0.4 m of half
    // height.
    constexpr float flatness = 0.02f; // height over length
    return bounds.extents.y <= flatness * host::Max(bounds.extents.x, bounds.extents.z) && bounds.Max().y < view.eye.y;
}

/// The ground would fill the whole shadow map, and shade nothing.
bool IsGround(const host::Bounds& bounds, const View& view) {
    constexpr float thickest = 0.5f;  // m
    constexpr float shortest = 30.0f; // m
    // Whatever is over 30 m long and under 0.5 m thick is flat enough for `LiesUnderfoot` (0.25 m
    // against 15 * 0.02 = 0.3 m), which thus adds just the test against the eye: a thin roof
    // overhead still casts its shadow.
    const host::Vector3 size = bounds.Size();
    return size.y < thickest && host::Max(size.x, size.z) > shortest && LiesUnderfoot(bounds, view);
}

/// A building that is not too far away.
bool MayHideMuch(const host::Bounds& bounds, float squaredDistance) {
    constexpr float leastSize = 3.0f;   // m, both high and wide
    constexpr float leastAngle = 0.03f; // radians
    // The lesser of height and longer side, so neither a long low wall nor a thin mast passes. A
    // house of 6 m counts up to 6 / 0.03 = 200 m.
    const float size = 2.0f * host::Min(bounds.extents.y, host::Max(bounds.extents.x, bounds.extents.z));
    return size > leastSize && size * size > squaredDistance * leastAngle * leastAngle;
}

// The sign of the determinant: one negative scale turns the triangles' winding round, and two
// cancel out.
bool Mirrors(const host::Matrix4& placement) {
    const auto& [x, y, z, origin] = placement.columns;
    return Dot(Cross(ToVector3(x), ToVector3(y)), ToVector3(z)) < 0.0f;
}

/// The same for surfaces that can share a draw, and neighbouring for those of one material. It is made from serials,
/// not addresses, so that every run draws in the same order.
std::uint64_t KindOf(const DrawState& state, const host::Object& source) {
    constexpr std::uint64_t scramble = 0x9e3779b97f4a7c15;
    std::uint64_t rest = source.Serial();
    for (const std::uint64_t part : {std::uint64_t(state.range.first), std::uint64_t(state.lights),
                                     std::uint64_t(state.shadowed + 2 * state.mirrored + 4 * state.twoSided)})
        rest = (rest * scramble) ^ part;
    // The material's serial sits in the upper half and so decides first; the lower half is a hash
    // of the rest. Shadow casters have no material and leave the upper half 0.
    return (state.material ? state.material->Serial() << 32 : 0) | (rest * scramble >> 32);
}

/// Near before far, so that hidden pixels are never shaded, but only in bands that double in width: within a band,
/// what looks alike comes together. What is underfoot comes last, from the top down.
DrawOrder OpaqueOrder(const host::Bounds& bounds, const View& view, std::uint64_t kind) {
    constexpr float firstBand = 12.0f; // m
    constexpr int firstUnderfootStage = 100;
    constexpr float stagesPerMetre = 200.0f;

    const float distance = std::sqrt(bounds.SqrDistance(view.eye));
    // One stage is 5 mm of height. A road 1.5 m below the eye gets 100 + 300 = 400, and a mark 1
    // cm above it 398, so the mark is drawn first and the road under it is hidden.
    if (LiesUnderfoot(bounds, view))
        return {host::ToInt(firstUnderfootStage + (view.eye.y - bounds.Max().y) * stagesPerMetre), kind, distance};
    // Quotients of 0, 1, 2 to 3 and 4 to 7 give the stages 0, 1, 2 and 3. The width of an unsigned
    // is at most 32, which stays below the underfoot stages.
    return {static_cast<int>(std::bit_width(static_cast<unsigned>(host::ToInt(distance / firstBand)))), kind, distance};
}

/// Far before near. What is underfoot comes first in its queue, as it lies behind whatever stands on it.
DrawOrder BlendedOrder(const host::Bounds& bounds, const View& view, const host::Material& material) {
    const bool behind = material.Look().decal || LiesUnderfoot(bounds, view);
    // The distance is negated to bring the far ones first: 10 m gives -100, which sorts before the
    // -25 of 5 m.
    return {material.RenderQueue(), behind ? 0u : 1u, -(bounds.center - view.eye).SqrMagnitude()};
}

/// Calls `visit(material, range)` for each material that has triangles to draw.
template <class Visit>
void ForEachSlot(std::span<const host::Ref<host::Material>> materials, int firstSubMesh, const host::Mesh& mesh,
                 const GlMesh& uploaded, Visit visit) {
    int subMesh = firstSubMesh;
    for (const host::Ref<host::Material>& material : materials) {
        // Materials beyond the last sub-mesh draw that one again: three materials on two
        // sub-meshes draw 0, 1 and 1. An empty slot still uses up its sub-mesh.
        const IndexRange range = uploaded.SubMesh(host::Min(subMesh++, mesh.SubMeshCount() - 1));
        if (material && range.count > 0)
            visit(*material, range);
    }
}

bool HasShape(const host::ParticleRenderer& renderer) {
    return renderer.ShownSystem() && renderer.ShownSystem()->ParticleCount() > 0;
}

bool HasShape(const host::TrailRenderer& trail) {
    return trail.Points().size() > 1;
}

} // namespace

void SceneGatherer::Gather(const View& view, const LocalLights& lights, ShadowMap* shadows) {
    opaque.Clear();
    blended.Clear();
    effects.Clear();
    inView.clear();

    const Picture picture{view, lights, shadows};
    AddRenderers(picture);
    AddQueuedDraws(picture);
    // `inView` has to be complete by now, as the occluders are kept as pointers into it and growth
    // could move its elements.
    MapOcclusion(view);
    for (const Placed& placed : inView) {
        if (!occlusion.Hides(placed.bounds))
            AddSurfaces(picture, placed);
    }
    AddEffects<host::ParticleRenderer>(picture);
    AddEffects<host::TrailRenderer>(picture);
    effects.Upload();
}

// Not to be called between a gathering and the drawing of its lists, whose states point to the
// copies in `meshes`.
void SceneGatherer::DropDestroyedMeshes() {
    meshes.DropDestroyed();
    occlusion.DropDestroyedMeshes();
}

void SceneGatherer::AddRenderers(const Picture& picture) {
    for (const host::MeshRenderer* renderer : host::MeshRenderer::AllEnabled()) {
        const host::Ref<host::Mesh> mesh = renderer->ShownMesh();
        if (mesh && picture.view.layers.Has(renderer->Owner().Layer()))
            AddPlaced(picture, {*mesh, renderer->Transform().LocalToWorld(), renderer->WorldBounds(),
                                renderer->SharedMaterials(), 0, renderer->DrawDistance(), renderer->CastsShadows(),
                                renderer->ReceivesShadows()});
    }
}

void SceneGatherer::AddQueuedDraws(const Picture& picture) {
    for (const auto& [draw, first, count] : host::Graphics::QueuedDraws()) {
        if (!draw.mesh || !picture.view.layers.Has(draw.layer))
            continue;
        // One queued draw may stand for many placements, each culled by itself. The infinite draw
        // distance stays infinite when squared, so distance never drops them.
        for (const host::Matrix4& placement : host::Graphics::QueuedPlacements().subspan(first, count))
            AddPlaced(picture, {*draw.mesh, placement, draw.mesh->LocalBounds().Transformed(placement),
                                std::span(&draw.material, 1), draw.subMesh, host::infinity, draw.castsShadows,
                                draw.receivesShadows});
    }
}

// The mesh and the matrix are kept by reference, and have to stay where they are until `Gather` is
// done.
void SceneGatherer::AddPlaced(const Picture& picture, const Placed& placed) {
    const float squaredDistance = placed.bounds.SqrDistance(picture.view.eye);
    if (squaredDistance > placed.drawDistance * placed.drawDistance)
        return;
    if (picture.view.Shows(placed.bounds, squaredDistance))
        inView.push_back(placed);

    // Casters are taken even when out of view, since their shadows may fall into it. One mesh may
    // go into several cascades.
    if (!picture.shadows || !placed.castsShadows)
        return;
    for (ShadowMap::Cascade& cascade : picture.shadows->Cascades()) {
        if (cascade.Catches(placed.bounds) && !IsGround(placed.bounds, picture.view))
            AddCasters(cascade.casters, placed);
    }
}

// Only what starts at sub-mesh 0 can be an occluder, because `OcclusionMap::Add` is not told of
// any other start.
void SceneGatherer::MapOcclusion(const View& view) {
    occluders.clear();
    for (const Placed& placed : inView) {
        const float squaredDistance = placed.bounds.SqrDistance(view.eye);
        if (placed.firstSubMesh == 0 && MayHideMuch(placed.bounds, squaredDistance))
            occluders.emplace_back(squaredDistance, &placed);
    }

    // From near to far, since most of them turn out to be hidden themselves.
    std::ranges::sort(occluders);
    occlusion.Begin(view);
    for (const auto& [squaredDistance, placed] : occluders) {
        if (!occlusion.Hides(placed->bounds))
            occlusion.Add(placed->mesh, placed->materials, placed->placement, Mirrors(placed->placement));
    }
}

void SceneGatherer::AddSurfaces(const Picture& picture, const Placed& placed) {
    // Lights, shadow and mirroring are settled once for the whole mesh; the visit below rewrites
    // only what differs between its materials.
    DrawState state{.mesh = &meshes.CopyOf(placed.mesh),
                    .lights = picture.lights.Reaching(placed.bounds),
                    .shadowed = placed.receivesShadows && picture.shadows,
                    .mirrored = Mirrors(placed.placement)};
    ForEachSlot(placed.materials, placed.firstSubMesh, placed.mesh, *state.mesh,
                [&](const host::Material& material, IndexRange range) {
                    state.material = &material;
                    state.range = range;
                    state.twoSided = material.Look().twoSided;
                    AddToPass(picture.view, state, placed.placement, placed.bounds, placed.mesh);
                });
}

void SceneGatherer::AddCasters(DrawList& casters, const Placed& placed) {
    DrawState state{.mesh = &meshes.CopyOf(placed.mesh), .mirrored = Mirrors(placed.placement)};
    const auto flush = [&] {
        if (state.range.count > 0)
            casters.Add({.kind = KindOf(state, placed.mesh)}, state, placed.placement);
    };

    // Materials make no difference to a shadow, so neighbouring sub-meshes go as one.
    ForEachSlot(placed.materials, placed.firstSubMesh, placed.mesh, *state.mesh,
                [&](const host::Material& material, IndexRange range) {
                    const host::Look& look = material.Look();
                    if (look.blend != host::Blend::Opaque || look.decal)
                        return;
                    // A run goes on while the next range starts where it ends: 0 to 300 and 300 to
                    // 420 become one draw of 420. A skipped blended sub-mesh leaves a gap and so
                    // ends the run, as does a change of sidedness.
                    if (range.first != state.range.first + state.range.count || look.twoSided != state.twoSided) {
                        flush();
                        state.range = {range.first, 0};
                        state.twoSided = look.twoSided;
                    }
                    state.range.count += range.count;
                });
    // The last run has no successor to flush it.
    flush();
}

// Effects are tested against distance and view but not against the occlusion map. They receive
// shadows and cast none.
template <class Effect>
void SceneGatherer::AddEffects(const Picture& picture) {
    const View& view = picture.view;
    for (const Effect* effect : Effect::AllEnabled()) {
        if (!HasShape(*effect) || !effect->SharedMaterial() || !view.layers.Has(effect->Owner().Layer()))
            continue;
        const host::Bounds bounds = effect->WorldBounds();
        const float squaredDistance = bounds.SqrDistance(view.eye);
        if (squaredDistance > effect->DrawDistance() * effect->DrawDistance() || !view.Shows(bounds, squaredDistance))
            continue;

        const DrawState state{.material = effect->SharedMaterial().Get(),
                              .mesh = &effects.Mesh(),
                              .range = effects.Add(*effect, view),
                              .lights = picture.lights.Reaching(bounds),
                              .shadowed = picture.shadows != nullptr,
                              .twoSided = true,
                              .softDots = std::is_same_v<Effect, host::ParticleRenderer>};
        // The vertices are already in world space, hence the identity. An effect that has a shape
        // may still yield no triangles for this view.
        if (state.range.count > 0)
            AddToPass(view, state, host::Matrix4::identity, bounds, *effect);
    }
}

// The material must not be null, which both callers have checked. Blended surfaces are ordered
// without their kind, since drawing them out of depth order would change the picture.
void SceneGatherer::AddToPass(const View& view, const DrawState& state, const host::Matrix4& placement,
                              const host::Bounds& bounds, const host::Object& source) {
    if (state.material->Look().blend == host::Blend::Opaque)
        opaque.Add(OpaqueOrder(bounds, view, KindOf(state, source)), state, placement);
    else
        blended.Add(BlendedOrder(bounds, view, *state.material), state, placement);
}

} // namespace platform
