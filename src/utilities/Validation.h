#pragma once

// Checks of the text that a player types into a form, and random strings. Letters are those of ASCII.

#include "utilities/Namespaces.h"

#include <string>
#include <string_view>

namespace Utilities::Utility {

constexpr bool IsAlphabet(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool IsNumber(char32_t c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsSymbol(char32_t c) {
    return !IsAlphabet(c) && !IsNumber(c);
}

/// 6 to 64 letters, digits, "_", "-" and ".".
bool ValidateUsername(std::string_view username);

/// 2 to 64 letters, spaces, "." and "-", and not only spaces.
bool ValidateName(std::string_view name);

/// A bare local@host that belongs to no known throw-away service. Looking up the domain blocks.
bool ValidateEmail(std::string_view email, bool lookUpDomain);

/// An http or https address other than plain localhost. Turns backslashes into slashes, and supplies a missing
/// "http://". Looking it up sends a HEAD request, and blocks for up to 15 s.
bool ValidateURL(std::string& url, bool lookUpURL, bool throwOnError = true);

/// A day that exists, written MM/dd/yyyy.
bool ValidateDate(std::string_view date);

/// Accepts nothing; see `ValidateDate`.
constexpr bool ValidDate(std::string_view) {
    return false;
}

/// Drawn from the game's source of chance, and so unfit for secrets. Throws when there is nothing to draw from.
std::string RandomString(int length, bool upperChars = true, bool lowerChars = true, bool numbers = true,
                         bool symbols = true);

} // namespace Utilities::Utility
