/*
 * Picks lamps for a picture and then for each draw. `Gather` rebuilds a list sorted by importance,
 * `Reaching` marks entries of it by bit, and `UniformsOf` turns the bits into shader data. A set
 * thus holds only until the next `Gather`, which may number the lights differently.
 */
#include "platform/drawing/LocalLights.h"

#include "platform/drawing/LinearLight.h"
#include "platform/drawing/View.h"

#include "host/graphics/Light.h"
#include "host/scene/Transform.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr std::size_t mostPerPicture = std::numeric_limits<LightSet>::digits;
constexpr float gain = 1.5f;          // makes up for the fall with distance, which starts at the lamp itself
constexpr float fadeStart = 6.0f;     // ranges between the camera and a light, at which it starts to fade out
constexpr float fadeEnd = 9.0f;       // ranges
constexpr float fullConeShare = 0.3f; // of a spot's angle, inside which it is at its brightest

} // namespace

void LocalLights::Gather(const View& view) {
    entries.clear();
    for (const host::Light* light : host::Light::AllEnabled()) {
        if (light->Type() != host::LightType::Directional && light->Range() > 0.0f)
            Consider(*light, view);
    }
    std::ranges::sort(entries, std::greater(), &Entry::importance);
    // The index of an entry has to fit a bit of `LightSet`, so at most 32 stay.
    entries.resize(std::min(entries.size(), mostPerPicture));
}

void LocalLights::Consider(const host::Light& light, const View& view) {
    const host::Vector3 position = light.Transform().Position();
    const float range = light.Range();
    const float rangesAway = Distance(position, view.eye) / range;
    // Full strength at 6 ranges and none at 9, so a light 7.5 ranges away has half.
    const host::Vector3 color =
        ToLinear(light.Color()) * (light.Intensity() * host::InverseLerp(fadeEnd, fadeStart, rangesAway));
    // NaN has to go here, as it would also upset the sort by importance.
    if (!IsFinite(color) || Brightest(color) < negligibleLight)
        return;

    Entry entry{.uniforms{Extend(position, 1.0f / (range * range)), {0.0f, 0.0f, 0.0f, 1.0f}, Extend(color * gain)},
                .center = position,
                .radius = range,
                .importance = Brightest(color) * range / (1.0f + rangesAway * rangesAway)};

    if (light.Type() == host::LightType::Spot) {
        const host::Vector3 axis = light.Transform().Forward();
        const float halfAngle = light.SpotAngle() * 0.5f * host::degreesToRadians;
        const float edge = std::cos(halfAngle);
        // For a direction d towards the lamp, dot(cone.xyz, d) + cone.w is then 0 at the edge and
        // 1 at `fullConeShare` of the half angle.
        const float sharpness = 1.0f / (std::cos(halfAngle * fullConeShare) - edge);
        entry.uniforms.cone = Extend(-axis * sharpness, -edge * sharpness);
        // Below a half angle of 60 degrees, a smaller ball through the lamp and the rim of the
        // cone holds it all: range 10 at 30 degrees needs a radius of about 5.8.
        if (edge > 0.5f) {
            entry.radius = range / (2.0f * edge);
            entry.center += axis * entry.radius;
        }
    }
    if (view.frustum.Touches({entry.center, host::Vector3::one * entry.radius}))
        entries.push_back(entry);
}

LightSet LocalLights::Reaching(const host::Bounds& box) const {
    LightSet set = 0;
    int count = 0;
    for (std::size_t index = 0; index < entries.size() && count < mostPerDraw; ++index) {
        const Entry& entry = entries[index];
        if (box.SqrDistance(entry.center) < entry.radius * entry.radius) {
            set |= LightSet{1} << index;
            ++count;
        }
    }
    return set;
}

std::array<LocalLights::Uniforms, LocalLights::mostPerDraw> LocalLights::UniformsOf(LightSet set) const {
    std::array<Uniforms, mostPerDraw> uniforms{};
    // Each step clears the lowest bit: 0b1010 puts entry 1 in slot 0 and entry 3 in slot 1. The
    // set may have no more than `mostPerDraw` bits.
    for (int slot = 0; set != 0; set &= set - 1)
        uniforms[slot++] = entries[std::countr_zero(set)].uniforms;
    return uniforms;
}

} // namespace platform
