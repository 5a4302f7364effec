#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace host {

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

/// The table that `HOST_ENUM` gave an enumeration; empty without one.
template <class Enum>
std::span<const Enumerator> EnumeratorsOf() {
    if constexpr (requires { EnumeratorTable(Enum{}); })
        return EnumeratorTable(Enum{});
    return {};
}

/// Empty for a value without a name.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const Enumerator& enumerator : EnumeratorTable(value))
        if (enumerator.value == static_cast<std::int64_t>(value))
            return enumerator.name;
    return {};
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const Enumerator& enumerator : EnumeratorTable(Enum{}))
        if (enumerator.name == name)
            return static_cast<Enum>(enumerator.value);
    return std::nullopt;
}

/// Whether every bit of `mask` is set; an empty mask always is.
template <class Enum>
constexpr bool HasFlags(Enum flags, Enum mask) {
    return (flags & mask) == mask;
}

} // namespace host

/// Gives an enumeration of bit flags `|` and `&`. It goes where `HOST_ENUM` would; masks are stored as numbers.
#define HOST_FLAGS(Type)                                                                                               \
    constexpr Type operator|(Type a, Type b) {                                                                         \
        return static_cast<Type>(static_cast<int>(a) | static_cast<int>(b));                                           \
    }                                                                                                                  \
    constexpr Type operator&(Type a, Type b) {                                                                         \
        return static_cast<Type>(static_cast<int>(a) & static_cast<int>(b));                                           \
    }

/// Names the enumerators (up to 256), so that files store them by name: `HOST_ENUM(Train, None, FWD, RWD, AWD)`. It
/// goes into the enumeration's namespace, after the class if it is nested. Without it, values are stored as numbers.
#define HOST_ENUM(Type, ...)                                                                                           \
    inline std::span<const ::host::Enumerator> EnumeratorTable(Type) {                                                 \
        using Named = Type;                                                                                            \
        static constexpr ::host::Enumerator table[] = {HOST_RESCAN(HOST_ENUMERATORS(__VA_ARGS__))};                    \
        return table;                                                                                                  \
    }

// The preprocessor does not recurse; each rescan of the list unfolds one more enumerator.
#define HOST_ENUMERATORS(name, ...)                                                                                    \
    {#name, static_cast<std::int64_t>(Named::name)}, __VA_OPT__(HOST_ENUMERATORS_AGAIN HOST_PARENTHESES(__VA_ARGS__))
#define HOST_ENUMERATORS_AGAIN() HOST_ENUMERATORS
#define HOST_PARENTHESES ()
#define HOST_RESCAN(...) HOST_RESCAN_64(HOST_RESCAN_64(HOST_RESCAN_64(HOST_RESCAN_64(__VA_ARGS__))))
#define HOST_RESCAN_64(...) HOST_RESCAN_16(HOST_RESCAN_16(HOST_RESCAN_16(HOST_RESCAN_16(__VA_ARGS__))))
#define HOST_RESCAN_16(...) HOST_RESCAN_4(HOST_RESCAN_4(HOST_RESCAN_4(HOST_RESCAN_4(__VA_ARGS__))))
#define HOST_RESCAN_4(...) HOST_RESCAN_1(HOST_RESCAN_1(HOST_RESCAN_1(__VA_ARGS__)))
#define HOST_RESCAN_1(...) __VA_ARGS__
