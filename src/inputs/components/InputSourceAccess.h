#pragma once

#include "inputs/InputTypes.h"

namespace Utilities::Inputs {
class Input;
}

namespace Utilities::Inputs::Components {

/// The state of one input on one source: the keyboard, or one gamepad. It is sampled and then evaluated once a frame,
/// and carries its timers and values from one frame to the next.
///
/// Each group of nine flags has the four sides, then the two signs, the two axes and the input as a whole.
struct InputSourceAccess {
    InputSourceAccess() = default;
    InputSourceAccess(const Input& input, InputSource source);

    /// Samples the keyboard. A gamepad's record stays as it is.
    InputSourceAccess& UpdateControls(const Input& input);
    /// Samples one gamepad. The keyboard's record stays as it is.
    InputSourceAccess& UpdateControls(const Input& input, int gamepadIndex);

    InputSource source = InputSource::Keyboard;

    // Seconds until the side's next hold event.
    float positiveMainHoldTimer{}, negativeMainHoldTimer{}, positiveAltHoldTimer{}, negativeAltHoldTimer{};

    // Seconds left in the side's double-press window.
    float positiveMainDoublePressTimer{}, negativeMainDoublePressTimer{};
    float positiveAltDoublePressTimer{}, negativeAltDoublePressTimer{};

    // How far the side is actuated, 0..1.
    float positiveMainValue{}, negativeMainValue{}, positiveAltValue{}, negativeAltValue{};

    // Within the input's value interval. `value` is the main one, or the alternative one while that is 0.
    float mainValue{}, altValue{}, value{};

    // Held now.
    bool positiveMainPress{}, negativeMainPress{}, positiveAltPress{}, negativeAltPress{};
    bool positivePress{}, negativePress{}, mainPress{}, altPress{}, press{};

    // Went down in this frame.
    bool positiveMainDown{}, negativeMainDown{}, positiveAltDown{}, negativeAltDown{};
    bool positiveDown{}, negativeDown{}, mainDown{}, altDown{}, down{};

    // Was released in this frame.
    bool positiveMainUp{}, negativeMainUp{}, positiveAltUp{}, negativeAltUp{};
    bool positiveUp{}, negativeUp{}, mainUp{}, altUp{}, up{};

    // A hold event falls in this frame.
    bool positiveMainHeld{}, negativeMainHeld{}, positiveAltHeld{}, negativeAltHeld{};
    bool positiveHeld{}, negativeHeld{}, mainHeld{}, altHeld{}, held{};

    // A release has opened a double-press window that is still running.
    bool positiveMainDoublePressInitiated{}, negativeMainDoublePressInitiated{};
    bool positiveAltDoublePressInitiated{}, negativeAltDoublePressInitiated{};

    // A release completed a double press in this frame.
    bool positiveMainDoublePress{}, negativeMainDoublePress{}, positiveAltDoublePress{}, negativeAltDoublePress{};
    bool positiveDoublePress{}, negativeDoublePress{}, mainDoublePress{}, altDoublePress{}, doublePress{};

    // Bound to something on this source.
    bool positiveMainBindable{}, negativeMainBindable{}, positiveAltBindable{}, negativeAltBindable{};
    bool positiveBindable{}, negativeBindable{}, mainBindable{}, altBindable{}, bindable{};
};

} // namespace Utilities::Inputs::Components
