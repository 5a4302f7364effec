#pragma once

#include <string>
#include <string_view>

// Case and white space of UTF-8 text, the same under every locale. Bytes that are not valid UTF-8 pass unchanged.

namespace host {

/// What other programs expect at the start of a UTF-8 file.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Whether the text holds nothing but white space. An empty text does.
bool IsBlank(std::string_view text);

/// The text with its control characters but line breaks and tabs written as escapes, \0 or \x1b, so that a name
/// from a file cannot hide or garble the message that shows it.
std::string Printable(std::string_view text);

/// Removes the first character from a text that is not empty. A stray byte gives the replacement character.
char32_t TakeCharacter(std::string_view& text);

} // namespace host
