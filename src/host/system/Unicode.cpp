/*
 * Walks UTF-8 text through TakeFirst, which cuts one character off the front of a view; MapCase,
 * IsBlank and TakeCharacter build on it, and a code point of -1 marks a byte that does not decode.
 * Printable works on single bytes instead.
 */
#include "host/system/Unicode.h"

#include <fmt/format.h>
#include <utf8proc.h>

namespace host {
namespace {

using CodePoint = utf8proc_int32_t;

constexpr CodePoint invalid = -1;

struct Character {
    CodePoint codePoint;
    std::string_view bytes;
};

/// Removes the first character from a text that is not empty. A stray byte is a character of its own.
Character TakeFirst(std::string_view& text) {
    CodePoint codePoint = invalid;
    // A malformed or cut-off sequence gives a negative length. Then one byte is taken, so a loop
    // over the text still moves forward and ends.
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    const Character character =
        length > 0 ? Character{codePoint, text.substr(0, length)} : Character{invalid, text.substr(0, 1)};
    text.remove_prefix(character.bytes.size());
    return character;
}

std::string MapCase(std::string_view text, CodePoint (*map)(CodePoint)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const Character character = TakeFirst(text);
        if (character.codePoint == invalid) {
            result += character.bytes;
            continue;
        }
        utf8proc_uint8_t encoded[4];
        result.append(encoded, encoded + utf8proc_encode_char(map(character.codePoint), encoded));
    }
    return result;
}

bool IsWhiteSpace(CodePoint codePoint) {
    constexpr CodePoint nextLine = 0x85;
    if (codePoint == invalid)
        return false;
    // Unicode puts these in the control category, so the separator categories below would miss
    // them.
    if ((codePoint >= '\t' && codePoint <= '\r') || codePoint == nextLine)
        return true;
    const auto category = utf8proc_category(codePoint);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

} // namespace

std::string ToUpper(std::string_view text) {
    return MapCase(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, utf8proc_tolower);
}

bool IsBlank(std::string_view text) {
    while (!text.empty())
        if (!IsWhiteSpace(TakeFirst(text).codePoint))
            return false;
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const CodePoint codePoint = TakeFirst(text).codePoint;
    return codePoint == invalid ? U'\uFFFD' : static_cast<char32_t>(codePoint);
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (const char c : text) {
        // As a signed char, bytes from 0x80 up would be negative and get escaped; unsigned, they
        // pass, and multi-byte characters stay whole.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0x20 && byte != 0x7f) || c == '\n' || c == '\t')
            printable += c;
        else if (c == '\0')
            printable += "\\0";
        else if (c == '\r')
            printable += "\\r";
        else
            printable += fmt::format("\\x{:02x}", byte);
    }
    return printable;
}

} // namespace host
