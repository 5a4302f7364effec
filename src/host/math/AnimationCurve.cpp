/*
 * Stores keys in strict order of time and evaluates a cubic between the two that surround a given
 * time. Every way of changing the keys keeps that order, which the binary searches and the
 * divisions by time spans rely on. Keys added by time and value get their tangents from their
 * neighbours, and adding one smooths the automatic keys beside it again.
 */
#include "host/math/AnimationCurve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host {
namespace {

// Needs two different times, which the curve's unique keys guarantee.
float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // A step holds the earlier value until the next key's time, where Evaluate starts from that
    // next key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    const float span = to.time - from.time;
    // With level tangents, keys (0, 0) and (1, 1) give 0.0625 * 2.5 = 0.15625 at time 0.25.
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // Written as an offset from the first key, so that a key's own value and a level stretch come out exactly.
    return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    SetKeys(keys);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, so the curve leaves and arrives level. Equal times leave just the first
    // key.
    return {{startTime, startValue}, {endTime, endValue}};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> newKeys) {
    keys = std::move(newKeys);
    // NaN has no place in an ordering, so these keys must go before the sort.
    std::erase_if(keys, [](const Keyframe& key) { return std::isnan(key.time); });
    // The sort has to be stable, so that unique keeps the key that was given first among equal
    // times.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
    keys.erase(std::ranges::unique(keys, {}, &Keyframe::time).begin(), keys.end());
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys[index];
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey({.time = time, .value = value, .automatic = true});
    // The new key changes the slopes on both sides, so its neighbours are smoothed along with it.
    if (index >= 0)
        SmoothAutomaticKeys(index - 1, index + 1);
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The first key not earlier than the new one: adding 1.5 to keys at 0, 1 and 2 gives index 2.
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (std::isnan(key.time) || (place != keys.end() && place->time == key.time))
        return -1;
    const int index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    // Checks the index before anything is changed.
    const float oldTime = (*this)[index].time;
    // Taken out first, so that the key's own time does not count as taken.
    keys.erase(keys.begin() + index);
    if (const int moved = AddKey(key); moved >= 0)
        return moved;
    // The old time was just vacated, so this second attempt finds it free.
    key.time = oldTime;
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys.erase(keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index) {
    CheckIndex(index);
    Keyframe& key = keys[index];
    const bool isFirst = index == 0;
    const bool isLast = index == Length() - 1;
    const float arriving = isFirst ? 0.0f : Slope(keys[index - 1], key);
    const float leaving = isLast ? 0.0f : Slope(key, keys[index + 1]);

    // Slopes 2 and 4 give 3, while 2 and -1 give 0. An end key takes its only slope, and a lone
    // key gets 0.
    float slope = 0.0f;
    if (isFirst || isLast)
        slope = isFirst ? leaving : arriving;
    else if (arriving * leaving > 0.0f)
        slope = (arriving + leaving) * 0.5f;
    key.inTangent = key.outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    // Written as a negation so that a NaN time also returns the first value.
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The time lies strictly between the first and last keys here, so next has a key before it and
    // is never the end.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length())
        throw std::out_of_range(fmt::format("A curve of {} keys has no key {}", Length(), index));
}

// The range is cut to the existing keys, so callers may pass neighbours beyond either end.
void AnimationCurve::SmoothAutomaticKeys(int first, int last) {
    for (int index = std::max(first, 0); index <= std::min(last, Length() - 1); ++index)
        if (keys[index].automatic)
            SmoothTangents(index);
}

} // namespace host
