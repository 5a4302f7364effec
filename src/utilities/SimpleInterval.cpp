/*
 * Draws from, grows, hashes and describes an interval whose ends may come in either order.
 */
#include "utilities/SimpleInterval.h"

#include "utilities/Hash.h"

#include "host/assets/Fields.h"
#include "host/math/Random.h"

namespace Utilities::Utility {

float SimpleInterval::Random() const {
    return host::Random::Range(Min(a, b), Max(a, b));
}

void SimpleInterval::Encapsulate(float value) {
    // Growing {5, 2} to 7 gives {2, 7}, while 3 leaves it as {5, 2}. The new pair is built before
    // either end is overwritten.
    if (value < Min(a, b))
        *this = {value, Max(a, b)};
    else if (value > Max(a, b))
        *this = {Min(a, b), value};
}

int SimpleInterval::GetHashCode() const {
    return CombineHashes(a, b);
}

void SimpleInterval::Describe(host::Fields& fields) {
    fields("a", a);
    fields("b", b);
}

} // namespace Utilities::Utility
