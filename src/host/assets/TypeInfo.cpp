/*
 * Reads and writes integers whose type is known only at run time by size and sign, carrying them
 * as `std::int64_t`.
 */
#include "host/assets/TypeInfo.h"

#include <cstring>

namespace host {

namespace {

/// Calls `use` with a zero of the integer type that has this size and sign.
template <class Use>
auto WithIntegerType(std::size_t size, bool isSigned, Use use) {
    switch (size) {
    case 1:
        return isSigned ? use(std::int8_t{}) : use(std::uint8_t{});
    case 2:
        return isSigned ? use(std::int16_t{}) : use(std::uint16_t{});
    case 4:
        return isSigned ? use(std::int32_t{}) : use(std::uint32_t{});
    // Eight-byte types come here whatever their sign.
    default:
        return use(std::int64_t{});
    }
}

} // namespace

std::int64_t TypeInfo::ReadInteger(const void* address) const {
    // The stated return type is needed: `WithIntegerType` deduces its own, and all its branches
    // must agree.
    return WithIntegerType(size, isSigned, [&](auto stored) -> std::int64_t {
        std::memcpy(&stored, address, sizeof stored);
        return stored;
    });
}

// For an unsigned byte, 300 and -1 are both refused; nothing is cut to fit.
bool TypeInfo::WriteInteger(void* address, std::int64_t value) const {
    return WithIntegerType(size, isSigned, [&](auto stored) {
        if (!std::in_range<decltype(stored)>(value))
            return false;
        stored = static_cast<decltype(stored)>(value);
        std::memcpy(address, &stored, sizeof stored);
        return true;
    });
}

} // namespace host
