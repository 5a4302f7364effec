/*
 * Turns one frame's samples into the values and events of a record. The two sides of an axis are
 * weighed into a deflection, which is mapped onto the input's interval and approached from the
 * last value. Then the timers advance, and the flags are joined from side to axis to whole. Timers
 * and values carry over in the record, so it is to be evaluated once per frame.
 */
#include "inputs/jobs/InputJobs.h"

#include "inputs/components/SourceFields.h"

#include <algorithm>
#include <cmath>

namespace Utilities::Inputs::Jobs {
namespace {

using namespace Components;
using namespace Components::SourceFields;

/// The two sides of an axis weighed against each other, −1..1.
float Deflection(const InputSourceAccess& record, const Axis& axis, InputAxisStrongSide strongSide) {
    using enum InputAxisStrongSide;
    // This is still the value of the last frame, as EvaluateValue() stores the new one afterwards.
    // Under FirstPressing its sign decides which side is the strong one.
    const float previous = record.*axis.value;
    // With both keys held, Positive gives 2 * 1 - 1 = 1, where None gives 1 - 1 = 0. The clamp
    // below brings a lone strong key from 2 back to 1.
    const float positiveCoefficient = strongSide == Positive || (strongSide == FirstPressing && previous > 0) ? 2 : 1;
    const float negativeCoefficient = strongSide == Negative || (strongSide == FirstPressing && previous < 0) ? 2 : 1;
    const float positiveValue = positiveCoefficient * record.*axis.positive.value;
    const float negativeValue = negativeCoefficient * record.*axis.negative.value;
    return std::clamp(positiveValue - negativeValue, -1.0f, 1.0f);
}

float Target(const InputAccess& input, float deflection) {
    const float intervalA = input.invert ? input.valueInterval.y : input.valueInterval.x;
    const float intervalB = input.invert ? input.valueInterval.x : input.valueInterval.y;
    // For an axis over -1..1, a deflection of 0.5 becomes 0.75 here and ends at 0.5. Other types
    // rest at the interval's first end, so over 0..1 an inverted press goes from 1 to 0.
    const float valueFactor = input.type == InputType::Axis ? (deflection + 1) * 0.5f : deflection;
    return intervalA + (intervalB - intervalA) * valueFactor;
}

float Follow(float previous, float target, InputInterpolation interpolation, const InputTiming& timing) {
    // Also taken for a time of 0 or the unset -1, which would give no usable step below.
    if (interpolation == InputInterpolation::Instant || !(timing.interpolationTime > 0))
        return target;

    const bool reverses = (previous > 0 && target < 0) || (previous < 0 && target > 0);
    // Lasts one frame: from 0 there is no reversal, so the next call steps towards the target.
    if (interpolation == InputInterpolation::Jump && reverses)
        return 0;

    // Five steps of 0.2 down from 1 leave 3e-8, and only an exact 0 counts as rest.
    constexpr float roundingSlack = 1e-6f;
    // At 0.5 s per unit, a frame of 0.1 s moves the value by 0.2.
    const float step = timing.deltaTime / timing.interpolationTime;
    const float distance = target - previous;
    return std::abs(distance) <= step + roundingSlack ? target : previous + std::copysign(step, distance);
}

void EvaluateValue(InputSourceAccess& record, const Axis& axis, const InputAccess& input,
                   InputAxisStrongSide strongSide, const InputTiming& timing) {
    const float target = Target(input, Deflection(record, axis, strongSide));
    record.*axis.value = Follow(record.*axis.value, target, input.interpolation, timing);
}

void Combine(InputSourceAccess& record, const Flags& group, const Flags& a, const Flags& b) {
    // The bindable flag is left out, since the record's constructor has set it for the groups too.
    for (const auto flag : {&Flags::press, &Flags::down, &Flags::up, &Flags::held, &Flags::doublePress})
        record.*(group.*flag) = record.*(a.*flag) || record.*(b.*flag);
}

void EvaluateEvents(InputSourceAccess& record, const Side& side, const InputTiming& timing) {
    record.*side.flags.held = StepHold(record.*side.holdTimer, record.*side.flags.press, timing);
    record.*side.flags.doublePress = StepDoublePress(record.*side.doublePressTimer, record.*side.doublePressInitiated,
                                                     record.*side.flags.up, timing);
}

void EvaluateEvents(InputSourceAccess& record, const Axis& axis, const InputTiming& timing) {
    if (!(record.*axis.flags.bindable))
        return;
    EvaluateEvents(record, axis.positive, timing);
    EvaluateEvents(record, axis.negative, timing);
    Combine(record, axis.flags, axis.positive.flags, axis.negative.flags);
}

void Evaluate(InputSourceAccess& record, const InputAccess& input, InputAxisStrongSide InputAxisAccess::*strongSide,
              const InputTiming& timing) {
    // An unbound axis is evaluated too, so that it settles at the rest value of its interval.
    EvaluateValue(record, mainAxis, input, input.main.*strongSide, timing);
    EvaluateValue(record, altAxis, input, input.alt.*strongSide, timing);
    // The alternative axis speaks while the main one rests. An interval or an inversion can put that rest anywhere:
    // a held inverted button is at 0, and must not hand over to an alternative axis that rests at 1.
    const float rest = Target(input, 0);
    record.value = record.mainValue != rest ? record.mainValue : record.altValue;

    if (!record.bindable)
        return;
    EvaluateEvents(record, mainAxis, timing);
    EvaluateEvents(record, altAxis, timing);
    Combine(record, positive, positiveMain.flags, positiveAlt.flags);
    Combine(record, negative, negativeMain.flags, negativeAlt.flags);
    // Reads the axis flags, which the two EvaluateEvents() calls have just joined.
    Combine(record, whole, mainAxis.flags, altAxis.flags);
}

} // namespace

// Record and input share the index, so both spans must list the inputs in the same order.
void InputKeyboardJob::Execute(int index) const {
    InputSourceAccess& record = sourceAccess[index];
    // A key is fully actuated or not at all; gamepad values have been sampled already.
    for (const Side* side : {&positiveMain, &negativeMain, &positiveAlt, &negativeAlt})
        record.*side->value = record.*side->flags.press ? 1 : 0;
    Evaluate(record, access[index], &InputAxisAccess::strongSide, timing);
}

void InputGamepadJob::Execute(int gamepadIndex) const {
    Evaluate(sourceAccess[gamepadIndex], input, &InputAxisAccess::gamepadStrongSide, timing);
}

} // namespace Utilities::Inputs::Jobs
