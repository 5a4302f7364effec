#pragma once

#include "utilities/Interval.h"

namespace Trevant {

/// The AI section of `ToolkitSettings`, apart from the layers and their chase rules.
struct AIOptions {
    enum class AIChasingDetectionMode { Collision, Distance, Visibility };

    bool useDynamicAIPathPointDistance = true;                         // the look-ahead varies within the interval
    Utility::Interval aiPathPointDistanceInterval{5, 20, false, true}; // m
    float aiPathPointDistance = 20;                                    // m, the fixed look-ahead
    float aiPathSpacedPointsSpacing = 2;                               // m between the points of a path
    int aiPathLengthSamples = 128;                                     // per curve, to measure its length
    float aiReverseTimeout = 1.5f;                                     // s that a driver is stuck before reversing
    float aiReverseTimeSpan = 1.5f;                                    // s that it reverses

    const Utility::Interval& AIPathPointDistanceInterval() const { return aiPathPointDistanceInterval; }
    void SetAIPathPointDistanceInterval(Utility::Interval value);
    float AIPathPointDistance() const { return aiPathPointDistance; }
    void SetAIPathPointDistance(float value);
    float AIPathSpacedPointsSpacing() const { return aiPathSpacedPointsSpacing; }
    void SetAIPathSpacedPointsSpacing(float value);
    float AIPathSpacedPointsPerMeter() const { return 1 / aiPathSpacedPointsSpacing; }
    void SetAIPathSpacedPointsPerMeter(float value);
    int AIPathLengthSamples() const { return aiPathLengthSamples; }
    void SetAIPathLengthSamples(int value);
    float AIReverseTimeout() const { return aiReverseTimeout; }
    void SetAIReverseTimeout(float value);
    float AIReverseTimeSpan() const { return aiReverseTimeSpan; }
    void SetAIReverseTimeSpan(float value);

    void Describe(host::Fields& fields);
};

} // namespace Trevant
