/*
 * Builds camera-facing triangles for particles and trails on the processor and gathers them in one
 * shared vertex and index list. Both kinds are made of rungs, pairs of vertices that are joined
 * two by two into quads. Each `Add` returns the range of indices it appended, which can be drawn
 * from the mesh after `Upload`. `Clear` starts the next picture.
 */
#include "platform/drawing/EffectGeometry.h"

#include "platform/drawing/View.h"

#include "host/graphics/ParticleRenderer.h"
#include "host/graphics/ParticleSystem.h"
#include "host/graphics/TrailRenderer.h"

namespace platform {
namespace {

/// Half the sides of a particle's rectangle.
struct Sides {
    host::Vector3 across;
    host::Vector3 along;
};

// Turns the square within the picture plane. For size 2 at 90 degrees, `across` becomes the view's
// up and `along` its left, each of length 1.
Sides TurnedSquare(float size, float degrees, const View& view) {
    const float cosine = std::cos(degrees * host::degreesToRadians) * size * 0.5f;
    const float sine = std::sin(degrees * host::degreesToRadians) * size * 0.5f;
    return {view.right * cosine + view.up * sine, view.up * cosine - view.right * sine};
}

Sides Streak(float size, const host::Vector3& movement, const View& view) {
    const host::Vector3 seen = ProjectOnPlane(movement, view.forward);
    const host::Vector3 direction = seen == host::Vector3::zero ? view.up : seen.Normalized();
    return {Cross(direction, view.forward) * (size * 0.5f), (direction * size + seen) * 0.5f};
}

/// A particle that would fill the picture hides the road and takes longest to draw, so it fades as the eye comes near.
float Clearance(float size, float depth) {
    // A particle of size 2 is gone at a depth of 1.6 and at full opacity from 3.6.
    return host::InverseLerp(0.8f * size, 1.8f * size, depth);
}

} // namespace

void EffectGeometry::Clear() {
    vertices.clear();
    indices.clear();
}

IndexRange EffectGeometry::Add(const host::ParticleRenderer& renderer, const View& view) {
    constexpr float faintest = 0.004f; // opacity, below which nothing would show

    const std::size_t firstIndex = indices.size();
    const host::ParticleSystem& system = *renderer.ShownSystem();
    const host::ParticleAgeing& ageing = system.Ageing();
    const host::Matrix4& toWorld = system.ParticlesToWorld();

    for (const host::Particle& particle : system.Particles()) {
        const float progress = particle.age / particle.lifetime;
        // A size curve without keys leaves the particle at its own size.
        const float size = particle.size * (ageing.size.Length() > 0 ? ageing.size.Evaluate(progress) : 1.0f);
        const host::Vector3 center = toWorld.MultiplyPoint(particle.position);
        host::Color color = system.Main().color * ageing.color.Evaluate(progress);
        color.a *= Clearance(size, Dot(center - view.eye, view.forward));
        // The negated comparison also leaves out an opacity that is not a number.
        if (!(color.a > faintest))
            continue;

        const Sides sides = renderer.Streak() > 0.0f
                                ? Streak(size, toWorld.MultiplyVector(particle.velocity) * renderer.Streak(), view)
                                : TurnedSquare(size, particle.angle, view);
        AddRung(center - sides.along, sides.across, 0.0f, color, view);
        AddRung(center + sides.along, sides.across, 1.0f, color, view);
        JoinLastRungs();
    }
    return AddedSince(firstIndex);
}

IndexRange EffectGeometry::Add(const host::TrailRenderer& trail, const View& view) {
    const std::size_t firstIndex = indices.size();
    const std::span<const host::TrailPoint> points = trail.Points();

    for (std::size_t index = 0; index < points.size(); ++index) {
        const host::Vector3& position = points[index].position;
        // The heading runs from the point before to the point after, which smooths the bends. At
        // either end the point itself stands in for the missing neighbour.
        const host::Vector3 heading =
            points[std::min(index + 1, points.size() - 1)].position - points[index > 0 ? index - 1 : 0].position;
        // Lies at right angles to both the trail and the line from the eye, so the ribbon shows
        // its full width from wherever it is seen.
        const host::Vector3 across = Cross(heading, position - view.eye).Normalized() * (trail.Width() * 0.5f);
        const float progress = host::InverseLerp(0.0f, trail.Lifetime(), points[index].age);
        AddRung(position, across, progress, trail.Colors().Evaluate(progress), view);
        // The first rung must stay unjoined, or it would be tied to the last rung of whatever was
        // added before. A trail of one point therefore gives no triangles.
        if (index > 0)
            JoinLastRungs();
    }
    return AddedSince(firstIndex);
}

void EffectGeometry::Upload() {
    // When nothing was added the mesh keeps its earlier contents, but every range handed out is
    // then empty.
    if (!indices.empty())
        mesh.Upload(vertices, indices);
}

void EffectGeometry::AddRung(const host::Vector3& point, const host::Vector3& across, float v, const host::Color& color,
                             const View& view) {
    const host::Color32 packed = host::ToColor32(color);
    vertices.push_back({point - across, -view.forward, {0.0f, v}, packed});
    vertices.push_back({point + across, -view.forward, {1.0f, v}, packed});
}

// Needs at least two rungs. With ten vertices `first` is 6, and the triangles are 6, 8, 7 and 8,
// 9, 7. In a trail the newer rung serves again as the older one of the next quad.
void EffectGeometry::JoinLastRungs() {
    const int first = static_cast<int>(vertices.size()) - 4;
    for (const int corner : {0, 2, 1, 2, 3, 1})
        indices.push_back(first + corner);
}

// With 12 indices before and 24 now, the range starts at 12 and counts 12.
IndexRange EffectGeometry::AddedSince(std::size_t firstIndex) const {
    return {static_cast<int>(firstIndex), static_cast<int>(indices.size() - firstIndex)};
}

} // namespace platform
