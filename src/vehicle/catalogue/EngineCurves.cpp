#include "vehicle/catalogue/EngineCurves.h"

#include "vehicle/catalogue/VehicleEngine.h"

#include "utilities/Numeric.h"

#include <cmath>
#include <span>

namespace Trevant::Base::EngineCurves {

using host::AnimationCurve;
using host::Keyframe;

namespace {

constexpr float sampleSpacing = 500; // RPM

// An electric engine's torque is level up to its peak power. Without this margin, rounding would pick the peak.
constexpr float tieTolerance = 1e-5f;

void SetTangents(AnimationCurve& curve, int index, float inTangent, float outTangent) {
    curve.MoveKey(index, {curve[index].time, curve[index].value, inTangent, outTangent});
}

AnimationCurve ElectricTorque(const VehicleEngine& engine, CurvePeak peak) {
    AnimationCurve curve{{0, peak.value}, {peak.rpm, peak.value}, {engine.MaximumRPM(), 0}};
    // With the peak at standstill the plateau is a single key.
    const int plateauEnd = curve.Length() - 2;
    SetTangents(curve, plateauEnd, 0, -Fall(curve[plateauEnd], curve[plateauEnd + 1]));
    return curve;
}

AnimationCurve CombustionTorque(const VehicleEngine& engine, CurvePeak peak) {
    const float idleRPM = engine.MinimumRPM();
    AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(idleRPM, 0.5f * peak.value);
    curve.AddKey(peak.rpm, peak.value);
    // At the limiter the engine pulls as it does just above idle.
    curve.AddKey(engine.OverRevRPM(), curve.Evaluate(Utility::Clamp(1.5f * idleRPM, idleRPM, engine.OverRevRPM())));
    curve.AddKey(engine.MaximumRPM(), 0);
    return curve;
}

/// Keys at every sample speed and at `maximumRPM`, holding the power there.
std::vector<Keyframe> SamplePower(const AnimationCurve& powerCurve, float maximumRPM) {
    std::vector<Keyframe> keys;
    for (float rpm = sampleSpacing; rpm < maximumRPM; rpm += sampleSpacing)
        keys.push_back({rpm, powerCurve.Evaluate(rpm)});
    keys.push_back({maximumRPM, powerCurve.Evaluate(maximumRPM)});
    return keys;
}

struct StrongestSample {
    std::size_t index = 0;
    float torque = 0;
};

/// Ties go to the later sample.
StrongestSample FindStrongest(std::span<const Keyframe> powerSamples) {
    StrongestSample best;
    for (std::size_t index = 0; index < powerSamples.size(); ++index) {
        const float torque = powerSamples[index].value * VehicleEngine::crossoverRPM / powerSamples[index].time;
        if (torque >= best.torque * (1 - tieTolerance))
            best = {index, torque};
    }
    return best;
}

/// Stretches the speeds on either side of the peak key so that it lands on `peakRPM`; the ends stay.
void MovePeak(std::span<Keyframe> keys, std::size_t peakIndex, float peakRPM) {
    const float oldPeakRPM = keys[peakIndex].time;
    const float maximumRPM = keys.back().time;
    if (oldPeakRPM == peakRPM)
        return;
    for (Keyframe& key : keys.first(peakIndex))
        key.time = Utility::Lerp(0.0f, peakRPM, Utility::InverseLerp(0.0f, oldPeakRPM, key.time));
    for (Keyframe& key : keys.subspan(peakIndex))
        key.time = Utility::Lerp(peakRPM, maximumRPM, Utility::InverseLerp(oldPeakRPM, maximumRPM, key.time));
}

/// Every tangent points down, on a rising stretch too, so the curve ripples between its keys. Vehicles are tuned to it.
void SetFallingTangents(std::span<Keyframe> keys) {
    for (std::size_t index = 1; index < keys.size(); ++index) {
        const float tangent = -std::abs(Fall(keys[index - 1], keys[index]));
        keys[index - 1].outTangent = tangent;
        keys[index].inTangent = tangent;
    }
}

} // namespace

float Fall(const Keyframe& origin, const Keyframe& destination) {
    return (origin.value - destination.value) / std::abs(destination.time - origin.time);
}

AnimationCurve Power(const VehicleEngine& engine, CurvePeak peak) {
    AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(peak.rpm, peak.value);
    curve.AddKey(engine.MaximumRPM(), engine.IsElectric() ? peak.value : 0);
    if (engine.IsElectric())
        SetTangents(curve, 1, Fall(curve[1], curve[0]), 0);
    return curve;
}

AnimationCurve Torque(const VehicleEngine& engine, CurvePeak peak) {
    return engine.IsElectric() ? ElectricTorque(engine, peak) : CombustionTorque(engine, peak);
}

AnimationCurve TorqueFromPower(const VehicleEngine& engine, CurvePeak peak, const AnimationCurve& powerCurve) {
    if (!std::isfinite(engine.MaximumRPM()))
        return {};

    std::vector<Keyframe> keys = SamplePower(powerCurve, engine.MaximumRPM());
    const StrongestSample strongest = FindStrongest(std::span(keys).first(keys.size() - 1));
    if (strongest.torque == 0)
        return {};

    const float scale = peak.value / strongest.torque;
    for (Keyframe& key : keys)
        key.value = scale * key.value * VehicleEngine::crossoverRPM / key.time;
    MovePeak(keys, strongest.index, peak.rpm);
    SetFallingTangents(keys);

    AnimationCurve curve;
    curve.AddKey(0, engine.IsElectric() ? peak.value : 0);
    for (const Keyframe& key : keys)
        curve.AddKey(key);
    return curve;
}

} // namespace Trevant::Base::EngineCurves
