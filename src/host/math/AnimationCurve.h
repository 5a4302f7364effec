#pragma once

#include <initializer_list>
#include <vector>

namespace host {

class Fields;

/// One point of an AnimationCurve. An infinite tangent makes a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope on arriving
    float outTangent = 0.0f; // slope on leaving
    bool automatic = false;  // smoothed again when a neighbour is added by time and value

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A function of one variable, cubic between its keys and flat outside them. A plain value.
///
/// The keys are always in order of time, and no two share one. An index out of range throws.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float startTime, float endTime, float value);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    const std::vector<Keyframe>& Keys() const { return keys; }
    /// Sorts the keys. Of several at one time, the first is kept.
    void SetKeys(std::vector<Keyframe> newKeys);
    int Length() const { return static_cast<int>(keys.size()); }
    const Keyframe& operator[](int index) const;

    /// Adds a key with automatic tangents. Returns its index, or -1 when the time is taken or is not a number.
    int AddKey(float time, float value);
    /// Adds a key with the tangents that it has. Returns its index, or -1 when the time is taken or is not a number.
    int AddKey(const Keyframe& key);
    /// Replaces a key and returns its new index. It keeps its old time when the new one is taken.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    void ClearKeys() { keys.clear(); }

    /// Gives a key the mean of the slopes to its neighbours, or a level tangent at a peak or a trough.
    void SmoothTangents(int index);

    /// 0 for an empty curve.
    float Evaluate(float time) const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

    friend void Describe(Fields& fields, AnimationCurve& value);
    void OnFieldsLoaded() { SetKeys(keys); }

private:
    void CheckIndex(int index) const;
    void SmoothAutomaticKeys(int first, int last);

    std::vector<Keyframe> keys;
};

} // namespace host
