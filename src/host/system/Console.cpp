/*
 * Counts each line by level, then passes it to the listener or prints it to standard error. The
 * listener gets the text with its tags; only `Format` strips them, and it runs the result through
 * `Printable`.
 */
#include "host/system/Console.h"

#include "host/system/Unicode.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

namespace host {

namespace {

Console::Listener listener;
std::array<int, 3> counts;

/// The length of the rich-text tag that the text starts with; 0 when it starts with none.
std::size_t TagLength(std::string_view text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos)
        return 0;
    // For "<color=red>" the name is "color" and the length 11; for "</b>" they are "b" and 4. An
    // unknown name gives 0, so the text stays as it is.
    std::string_view name = text.substr(1, end - 1);
    name = name.starts_with('/') ? name.substr(1) : name.substr(0, name.find('='));
    return name == "b" || name == "i" || name == "color" || name == "size" ? end + 1 : 0;
}

} // namespace

void Console::Log(Level level, std::string_view text, std::string_view source) {
    ++counts[static_cast<int>(level)];
    const Line line{level, std::string(text), std::string(source)};
    if (listener)
        listener(line);
    else
        std::fputs((Format(line) + '\n').c_str(), stderr);
}

void Console::Exception(std::string_view source) {
    try {
        // Rethrows the current exception to learn its type. Outside a `catch` block there is none,
        // and the program would terminate.
        throw;
    } catch (const std::exception& error) {
        Error(error.what(), source);
    } catch (...) {
        Error("An unknown exception was thrown", source);
    }
}

int Console::Count(Level level) {
    return counts[static_cast<int>(level)];
}

Console::Listener Console::SetListener(Listener newListener) {
    return std::exchange(listener, std::move(newListener));
}

std::string Console::Format(const Line& line) {
    // In the order of `Level`, whose value is the index.
    constexpr std::array prefixes{"", "warning: ", "error: "};
    std::string printed = prefixes[static_cast<int>(line.level)];
    for (std::string_view rest = line.text; !rest.empty();) {
        const std::size_t tag = TagLength(rest);
        if (tag == 0)
            printed += rest.front();
        // Moves on by at least one character, so the loop ends: "a<b>x</b>" gives "ax", and "1 <
        // 2" is kept.
        rest.remove_prefix(std::max<std::size_t>(tag, 1));
    }
    return Printable(line.source.empty() ? printed : fmt::format("{} ({})", printed, line.source));
}

} // namespace host
