#pragma once

#include "inputs/components/InputSourceAccess.h"

#include <span>
#include <vector>

namespace host {
class Gamepad;
}

/// Finds the controls behind bindings, and reads the source records on behalf of the manager's queries.
namespace Utilities::Inputs::InputUtilities {

/// Null without a keyboard, and for the keys that cannot be bound: CapsLock, PrintScreen and IMESelected.
const host::ButtonControl* KeyToKeyControl(Key key);

/// Null without a gamepad, and for a binding that names no control.
const host::ButtonControl* GamepadBindingToButtonControl(const host::Gamepad* gamepad, GamepadBinding binding);

using Record = Components::InputSourceAccess;

/// Reads one field of an input's records for one player. The keyboard belongs to the player of the default gamepad and
/// is merged with it; it also answers for any gamepad that is not there. The input's index must be valid.
template <class T>
struct Worker {
    constexpr explicit Worker(T Record::*field) : field(field) {}

    T operator()(std::span<const Record> keyboardAccess, std::span<const std::vector<Record>> gamepadsAccess, int index,
                 int gamepadIndex) const;

    T Record::*field;
};

inline constexpr Worker Value{&Record::value};
inline constexpr Worker MainValue{&Record::mainValue};
inline constexpr Worker AltValue{&Record::altValue};

inline constexpr Worker Press{&Record::press};
inline constexpr Worker Down{&Record::down};
inline constexpr Worker Up{&Record::up};
inline constexpr Worker Hold{&Record::held};
inline constexpr Worker DoublePress{&Record::doublePress};

inline constexpr Worker MainPress{&Record::mainPress};
inline constexpr Worker MainDown{&Record::mainDown};
inline constexpr Worker MainUp{&Record::mainUp};
inline constexpr Worker MainHold{&Record::mainHeld};
inline constexpr Worker MainDoublePress{&Record::mainDoublePress};

inline constexpr Worker AltPress{&Record::altPress};
inline constexpr Worker AltDown{&Record::altDown};
inline constexpr Worker AltUp{&Record::altUp};
inline constexpr Worker AltHold{&Record::altHeld};
inline constexpr Worker AltDoublePress{&Record::altDoublePress};

inline constexpr Worker PositivePress{&Record::positivePress};
inline constexpr Worker PositiveDown{&Record::positiveDown};
inline constexpr Worker PositiveUp{&Record::positiveUp};
inline constexpr Worker PositiveHold{&Record::positiveHeld};
inline constexpr Worker PositiveDoublePress{&Record::positiveDoublePress};

inline constexpr Worker NegativePress{&Record::negativePress};
inline constexpr Worker NegativeDown{&Record::negativeDown};
inline constexpr Worker NegativeUp{&Record::negativeUp};
inline constexpr Worker NegativeHold{&Record::negativeHeld};
inline constexpr Worker NegativeDoublePress{&Record::negativeDoublePress};

inline constexpr Worker PositiveMainPress{&Record::positiveMainPress};
inline constexpr Worker PositiveMainDown{&Record::positiveMainDown};
inline constexpr Worker PositiveMainUp{&Record::positiveMainUp};
inline constexpr Worker PositiveMainHold{&Record::positiveMainHeld};
inline constexpr Worker PositiveMainDoublePress{&Record::positiveMainDoublePress};

inline constexpr Worker NegativeMainPress{&Record::negativeMainPress};
inline constexpr Worker NegativeMainDown{&Record::negativeMainDown};
inline constexpr Worker NegativeMainUp{&Record::negativeMainUp};
inline constexpr Worker NegativeMainHold{&Record::negativeMainHeld};
inline constexpr Worker NegativeMainDoublePress{&Record::negativeMainDoublePress};

inline constexpr Worker PositiveAltPress{&Record::positiveAltPress};
inline constexpr Worker PositiveAltDown{&Record::positiveAltDown};
inline constexpr Worker PositiveAltUp{&Record::positiveAltUp};
inline constexpr Worker PositiveAltHold{&Record::positiveAltHeld};
inline constexpr Worker PositiveAltDoublePress{&Record::positiveAltDoublePress};

inline constexpr Worker NegativeAltPress{&Record::negativeAltPress};
inline constexpr Worker NegativeAltDown{&Record::negativeAltDown};
inline constexpr Worker NegativeAltUp{&Record::negativeAltUp};
inline constexpr Worker NegativeAltHold{&Record::negativeAltHeld};
inline constexpr Worker NegativeAltDoublePress{&Record::negativeAltDoublePress};

} // namespace Utilities::Inputs::InputUtilities
