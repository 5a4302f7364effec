/*
 * Blends colour and opacity separately, each from its own list of keys, then joins the two
 * results.
 */
#include "host/math/Gradient.h"

namespace host {
namespace {

// Scans all keys for the nearest on each side, so they need not be sorted.
template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, Value Key::*value, float time, Value fallback) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.time <= time) {
            if (!before || key.time >= before->time)
                before = &key;
        } else if (!after || key.time < after->time) {
            after = &key;
        }
    }
    // Keys at 0.2 and 0.6 blend by 0.25 at time 0.3.
    if (before && after)
        return Lerp(before->*value, after->*value, InverseLerp(before->time, after->time, time));
    return before ? before->*value : after ? after->*value : fallback;
}

} // namespace

Color Gradient::Evaluate(float time) const {
    const Color color = Blend(colorKeys, &GradientColorKey::color, time, Color::white);
    // Replaces whatever opacity the colour keys carry.
    return color.WithAlpha(Blend(alphaKeys, &GradientAlphaKey::alpha, time, 1.0f));
}

} // namespace host
