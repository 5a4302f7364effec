#pragma once

#include <string>
#include <string_view>

// Case and white space of UTF-8 text, the same under every locale. Bytes that are not valid UTF-8 pass unchanged.

namespace host {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Whether the text holds nothing but white space. An empty text does.
bool IsBlank(std::string_view text);

} // namespace host
