/*
 * Maps the sides, axes and groups of an input's record to pointers to its members, so that
 * sampling and evaluation can be written once and given a side or axis as an argument. In
 * record.*side.flags.press the plain dots bind first and pick the pointer, which is then applied
 * to the record. The constants hold no input state: that lives in the record.
 */
#pragma once

#include "inputs/components/InputSourceAccess.h"

// Names the fields of a source record by side and axis, so that one piece of code can serve all four sides.

namespace Utilities::Inputs::Components::SourceFields {

using R = InputSourceAccess;

/// The flags of a side, or of a group of sides.
struct Flags {
    // All six have the same type, so an initialiser in the wrong order still compiles and then
    // reads the wrong flag.
    bool R::*press, R::*down, R::*up, R::*held, R::*doublePress, R::*bindable;
};

/// One key or gamepad control.
struct Side {
    Flags flags;
    // The same holds for these three: the constants below must give the value first, then the hold
    // timer, then the double-press timer.
    float R::*value, R::*holdTimer, R::*doublePressTimer;
    bool R::*doublePressInitiated;
};

// Two opposed sides, whose flags are joined by a logical or and whose values are weighed against
// each other into one signed deflection.
struct Axis {
    Side positive, negative;
    Flags flags;
    float R::*value;
};

inline constexpr Side positiveMain{{&R::positiveMainPress, &R::positiveMainDown, &R::positiveMainUp,
                                    &R::positiveMainHeld, &R::positiveMainDoublePress, &R::positiveMainBindable},
                                   &R::positiveMainValue,
                                   &R::positiveMainHoldTimer,
                                   &R::positiveMainDoublePressTimer,
                                   &R::positiveMainDoublePressInitiated};
inline constexpr Side negativeMain{{&R::negativeMainPress, &R::negativeMainDown, &R::negativeMainUp,
                                    &R::negativeMainHeld, &R::negativeMainDoublePress, &R::negativeMainBindable},
                                   &R::negativeMainValue,
                                   &R::negativeMainHoldTimer,
                                   &R::negativeMainDoublePressTimer,
                                   &R::negativeMainDoublePressInitiated};
inline constexpr Side positiveAlt{{&R::positiveAltPress, &R::positiveAltDown, &R::positiveAltUp, &R::positiveAltHeld,
                                   &R::positiveAltDoublePress, &R::positiveAltBindable},
                                  &R::positiveAltValue,
                                  &R::positiveAltHoldTimer,
                                  &R::positiveAltDoublePressTimer,
                                  &R::positiveAltDoublePressInitiated};
inline constexpr Side negativeAlt{{&R::negativeAltPress, &R::negativeAltDown, &R::negativeAltUp, &R::negativeAltHeld,
                                   &R::negativeAltDoublePress, &R::negativeAltBindable},
                                  &R::negativeAltValue,
                                  &R::negativeAltHoldTimer,
                                  &R::negativeAltDoublePressTimer,
                                  &R::negativeAltDoublePressInitiated};

// Takes copies of the two sides, which therefore have to be defined above.
inline constexpr Axis mainAxis{
    positiveMain,
    negativeMain,
    {&R::mainPress, &R::mainDown, &R::mainUp, &R::mainHeld, &R::mainDoublePress, &R::mainBindable},
    &R::mainValue};
inline constexpr Axis altAxis{positiveAlt,
                              negativeAlt,
                              {&R::altPress, &R::altDown, &R::altUp, &R::altHeld, &R::altDoublePress, &R::altBindable},
                              &R::altValue};

// Spans the main and alternative axes, so pressing either positive control sets positivePress. It
// has no value or timers, since hold events and double presses are timed on each side alone.
inline constexpr Flags positive{&R::positivePress, &R::positiveDown,        &R::positiveUp,
                                &R::positiveHeld,  &R::positiveDoublePress, &R::positiveBindable};
inline constexpr Flags negative{&R::negativePress, &R::negativeDown,        &R::negativeUp,
                                &R::negativeHeld,  &R::negativeDoublePress, &R::negativeBindable};
// Joined from the two axes, after these have been joined from their sides.
inline constexpr Flags whole{&R::press, &R::down, &R::up, &R::held, &R::doublePress, &R::bindable};

} // namespace Utilities::Inputs::Components::SourceFields
