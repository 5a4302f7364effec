/*
 * Keeps the two ends of a range in order through construction, setters and arithmetic. The
 * arithmetic works end by end in Combine and hands the results to the constructor, which orders
 * them. Ends are clamped as floats and go back to their own type through ToEnd.
 */
#include "utilities/Interval.h"

#include "utilities/Hash.h"

#include "host/assets/Fields.h"

namespace Utilities::Utility {
namespace {

using host::infinity;

template <class T>
T ToEnd(float value) {
    if constexpr (std::integral<T>)
        return host::ToInt(value);
    else
        return value;
}

/// Integers are combined in 64 bits, where nothing overflows, and wrap on the way back.
template <class T, class Operation>
BasicInterval<T> Combine(const BasicInterval<T>& a, const BasicInterval<T>& b, Operation operation) {
    using Wide = std::conditional_t<std::integral<T>, std::int64_t, T>;
    // Subtracting [0, 10] from [1, 5] gives 1 and -5, which the constructor turns into [-5, 1].
    return {static_cast<T>(operation(Wide{a.min}, Wide{b.min})), static_cast<T>(operation(Wide{a.max}, Wide{b.max}))};
}

template <class T>
T Quotient(T dividend, T divisor) {
    return std::integral<T> && divisor == 0 ? 0 : dividend / divisor;
}

} // namespace

// The initialisers read the parameters, not the members, so crossed ends are swapped: (5, 2)
// becomes [2, 5].
template <class T>
BasicInterval<T>::BasicInterval(T min, T max, bool overrideBorders, bool clampToZero)
    : min(ToEnd<T>(Clamp(min, clampToZero ? 0.0f : -infinity, overrideBorders ? infinity : max))),
      max(ToEnd<T>(Clamp(max, overrideBorders ? -infinity : min, infinity))), overrideBorders(overrideBorders),
      clampToZero(clampToZero) {}

template <class T>
void BasicInterval<T>::SetMin(T value) {
    // A value past the other end stops there instead of swapping: 9 on [2, 5] gives [5, 5].
    min = ToEnd<T>(Clamp(value, -infinity, overrideBorders ? infinity : max));
}

template <class T>
void BasicInterval<T>::SetMax(T value) {
    max = ToEnd<T>(Clamp(value, overrideBorders ? -infinity : min, infinity));
}

template <class T>
void BasicInterval<T>::SetOverrideBorders(bool value) {
    // Free ends of 5 and 2 become [2, 2], because the second clamp reads the new minimum. The flag
    // is stored last, since ClampToZero() must still see the old one to apply the floor.
    if (!value) {
        min = ToEnd<T>(Clamp(min, ClampToZero() ? 0.0f : -infinity, max));
        max = ToEnd<T>(Clamp(max, min, infinity));
    }
    overrideBorders = value;
}

template <class T>
void BasicInterval<T>::SetClampToZero(bool value) {
    clampToZero = value;
    // While the ends are free this changes nothing; the floor waits until they are ordered again.
    SetOverrideBorders(overrideBorders);
}

template <class T>
BasicInterval<T> BasicInterval<T>::operator+(const BasicInterval& other) const {
    return Combine(*this, other, std::plus{});
}

template <class T>
BasicInterval<T> BasicInterval<T>::operator-(const BasicInterval& other) const {
    return Combine(*this, other, std::minus{});
}

template <class T>
BasicInterval<T> BasicInterval<T>::operator*(const BasicInterval& other) const {
    return Combine(*this, other, std::multiplies{});
}

template <class T>
BasicInterval<T> BasicInterval<T>::operator/(const BasicInterval& other) const {
    return Combine(*this, other, [](auto a, auto b) { return Quotient(a, b); });
}

template <class T>
int BasicInterval<T>::GetHashCode() const {
    return CombineHashes(min, max, overrideBorders, clampToZero);
}

template <class T>
void BasicInterval<T>::Describe(host::Fields& fields) {
    fields("min", min);
    fields("max", max);
    fields("overrideBorders", overrideBorders);
    fields("clampToZero", clampToZero);
}

// The member bodies live here and the header declares these two instances extern, so another
// element type needs its own line.
template struct BasicInterval<float>;
template struct BasicInterval<int>;

} // namespace Utilities::Utility
