/*
 * Computes small white pictures whose alpha is given by a formula. Each public function passes
 * NewMask an opacity function over the unit square, put together from the soft edge of Falloff and
 * the ripple of Wave.
 */
#include "content/effects/EffectTextures.h"

#include "host/graphics/Texture.h"
#include "host/math/Vector2.h"

#include <functional>

namespace content {

using host::Vector2;

namespace {

/// `opacity` is asked for points from (0, 0) to (1, 1).
host::Ref<host::Texture> NewMask(int side, const std::function<float(Vector2)>& opacity) {
    host::Bitmap picture(side, side);
    for (int y = 0; y < side; ++y) {
        // The half samples each pixel at its centre, which keeps the picture symmetric.
        for (int x = 0; x < side; ++x)
            picture.At(x, y) = ToColor32(host::Color::white.WithAlpha(opacity(Vector2{x + 0.5f, y + 0.5f} / side)));
    }
    return host::Create<host::Texture2D>(std::move(picture));
}

/// 1 at a distance of 0, and falling smoothly to 0 at `reach`.
float Falloff(float distance, float reach) {
    // Takes the absolute value, so callers may pass a signed distance. Halfway to `reach` the
    // result is 0.5.
    const float nearness = host::Clamp01(1 - std::abs(distance) / reach);
    return nearness * nearness * (3 - 2 * nearness);
}

/// From 0 to 1 and back, once in each unit.
float Wave(float phase) {
    return 0.5f - 0.5f * std::cos(phase * 2 * host::pi);
}

} // namespace

host::Ref<host::Texture> NewPuffTexture() {
    constexpr int billows = 9;
    constexpr float goldenAngle = 2.39996f; // rad; sets each billow clear of those before it

    return NewMask(32, [](Vector2 point) {
        float clearness = 1;
        for (int billow = 0; billow < billows; ++billow) {
            const float offset = 0.26f * std::sqrt(static_cast<float>(billow) / billows);
            const Vector2 center{0.5f + offset * std::cos(billow * goldenAngle),
                                 0.5f + offset * std::sin(billow * goldenAngle)};
            // Multiplies what each billow lets through, so overlaps thicken without passing 1:
            // 0.75 and 0.45 give 1 - 0.25 * 0.55 = 0.86. The reach shrinks with the offset, so
            // every billow ends 0.49 from the middle and the picture's border stays clear.
            clearness *= 1 - (billow % 2 == 0 ? 0.75f : 0.45f) * Falloff(Distance(point, center), 0.49f - offset);
        }
        return 1 - clearness;
    });
}

host::Ref<host::Texture> NewTreadTexture(float lugs) {
    return NewMask(32, [lugs](Vector2 point) {
        const float shoulders = 1 - Falloff(host::Min(point.x, 1 - point.x), 0.12f);
        const float ribs = 0.7f + 0.3f * std::sqrt(Wave(point.x * 4));
        // The distance from the middle bends the lugs into a V. Two whole waves along v let the
        // pattern repeat without a seam.
        return shoulders * ribs * (1 - lugs * Wave(2 * point.y + 2 * std::abs(point.x - 0.5f)));
    });
}

host::Ref<host::Texture> NewScratchTexture() {
    return NewMask(32, [](Vector2 point) {
        // The distance is 0 at x = 0.1 and 0.9, which gives the two lines.
        return Falloff(std::abs(point.x - 0.5f) - 0.4f, 0.1f) * (0.7f + 0.3f * Wave(point.y * 3));
    });
}

host::Ref<host::Texture> NewVeilTexture(float opacity) {
    return NewMask(1, [opacity](Vector2) { return opacity; });
}

} // namespace content
