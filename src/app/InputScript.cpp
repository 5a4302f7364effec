/*
 * Turns the text of an input script into two lists, one of device events and one of screenshots,
 * whose entries carry their time and line number. Load reads the file and passes it to Parse,
 * which wraps each line of text in a Line and takes its words from front to back. A word that
 * doesn't fit throws a UsageError naming file and line, so the Read functions need no error
 * handling, but they must ask for the words in the order in which they are written. The first bad
 * line ends the parsing, and no partial script comes back.
 */
#include "app/InputScript.h"

#include "app/ParseNumber.h"
#include "app/UsageError.h"

#include "host/scene/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace app {
namespace {

// The carriage return is among them so that lines ending in CR LF read like any others.
constexpr std::string_view blanks = " \t\r";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t largestScript = 16 << 20; // bytes: days of play, and an end to reading a device that never ends

/// Hands out the words of one line, and complains with the place of that line.
class Line {
public:
    // Only views are kept, so the text and the file name must outlive the line.
    Line(std::string_view text, std::string_view file, int number) : rest(text), file(file), number(number) {
        // A sign in the middle of a word belongs to a name.
        std::size_t comment = rest.find('#');
        // Goes on to the next sign while the one found follows a non-blank: `shot#1.png # first`
        // is cut before the second sign. A sign at the very start makes the whole line a comment.
        while (comment != rest.npos && comment > 0 && blanks.find(rest[comment - 1]) == blanks.npos)
            comment = rest.find('#', comment + 1);
        rest = rest.substr(0, comment);
        // If nothing but blanks is left, the search gives npos, and npos + 1 wraps round to 0,
        // which leaves an empty line.
        rest = rest.substr(0, rest.find_last_not_of(blanks) + 1);
        SkipBlanks();
    }

    bool AtEnd() const { return rest.empty(); }

    /// The next word, as `read` understands it.
    template <typename Reader>
    auto Take(std::string_view wanted, Reader read) {
        // At the end of the line the word is empty. `read` must refuse it, and the complaint then
        // says that the line ends.
        const std::string_view word = rest.substr(0, rest.find_first_of(blanks));
        const auto value = read(word);
        if (!value)
            FailExpecting(wanted, word);
        rest.remove_prefix(word.size());
        SkipBlanks();
        return *value;
    }

    template <typename Number>
    Number TakeNumber(std::string_view wanted, Number least, Number most = std::numeric_limits<Number>::max()) {
        return Take(wanted, [=](std::string_view word) { return ParseNumber(word, least, most); });
    }

    // The result is a view into the text of the line, so it lasts no longer than that text.
    std::string_view TakeOneOf(std::initializer_list<std::string_view> choices) {
        return Take(fmt::format("{}", fmt::join(choices, "|")), [=](std::string_view word) {
            return std::ranges::count(choices, word) > 0 ? std::optional(word) : std::nullopt;
        });
    }

    /// All that is left, for a name that may hold spaces.
    std::string TakeRest(std::string_view wanted) {
        if (AtEnd())
            FailExpecting(wanted, rest);
        // Emptying `rest` lets a later Finish pass. Comment and trailing blanks are gone already,
        // while blanks inside the name stay.
        return std::string(std::exchange(rest, {}));
    }

    void Finish() const {
        if (!AtEnd())
            FailExpecting("the end of the line", rest);
    }

    [[noreturn]] void Fail(std::string_view complaint) const {
        throw UsageError(fmt::format("{}:{}: {}", file, number, complaint));
    }

private:
    [[noreturn]] void FailExpecting(std::string_view wanted, std::string_view found) const {
        Fail(found.empty() ? fmt::format("expected {}, but the line ends", wanted)
                           : fmt::format("expected {}, not \"{}\"", wanted, found));
    }

    // With no other character left, the search gives npos, and the minimum turns that into
    // removing everything.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(blanks), rest.size())); }

    std::string_view rest;
    std::string_view file;
    int number;
};

KeyEvent ReadKey(Line& line) {
    const host::Key key = line.Take("the name of a key", [](std::string_view word) {
        // The name of Key::None is refused like an unknown one; an empty result is unequal to None
        // and is passed on as it is.
        const auto found = host::FindKey(word);
        return found == host::Key::None ? std::nullopt : found;
    });
    return {key, line.TakeOneOf({"down", "up"}) == "down"};
}

PadEvent ReadPad(Line& line) {
    const host::GamepadControl control = line.Take("the name of a gamepad control", host::FindGamepadControl);
    return {control, line.TakeNumber("a value from 0 to 1", 0.0f, 1.0f)};
}

TouchEvent ReadTouch(Line& line) {
    using enum TouchEvent::Action;
    const int finger = line.TakeNumber("the number of a finger", 0);
    const std::string_view action = line.TakeOneOf({"down", "move", "up"});
    // A position is required for every action, `up` included, as in `touch 0 up 0.5 0.5`.
    const float x = line.TakeNumber("an X from 0 to 1", 0.0f, 1.0f);
    const float y = line.TakeNumber("a Y from 0 to 1", 0.0f, 1.0f);
    return {finger, action == "down" ? Down : action == "move" ? Move : Up, {x, y}};
}

DeviceEvent ReadEvent(std::string_view kind, Line& line) {
    if (kind == "key")
        return ReadKey(line);
    if (kind == "pad")
        return ReadPad(line);
    if (kind == "touch")
        return ReadTouch(line);
    // Whatever is not matched above counts as a click, so a kind added to the list in Parse needs
    // its own case here.
    return ClickEvent{line.TakeRest("the name of an interface element")};
}

} // namespace

InputScript InputScript::Parse(std::istream& text, std::string name) {
    InputScript script{.name = std::move(name)};
    double lastTime = 0;
    int number = 0;
    for (std::string characters; std::getline(text, characters);) {
        if (number == 0 && characters.starts_with(byteOrderMark))
            characters.erase(0, byteOrderMark.size());
        // Blank lines and comments are counted too, so the number agrees with what an editor
        // shows.
        Line line(characters, script.name, ++number);
        if (line.AtEnd())
            continue;

        const double time =
            line.TakeNumber(fmt::format("a time from 0 to {} s", host::Time::latest), 0.0, host::Time::latest);
        // Equal times are allowed, and such entries keep the order of their lines.
        if (time < lastTime)
            line.Fail(fmt::format("{} s comes after {} s, but the lines must be in order of time", time, lastTime));
        lastTime = time;

        const std::string_view kind = line.TakeOneOf({"key", "pad", "touch", "click", "screenshot"});
        if (kind == "screenshot")
            script.screenshots.push_back({time, number, line.TakeRest("a file")});
        else
            script.events.push_back({time, number, ReadEvent(kind, line)});
        line.Finish();
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream stream(file, std::ios::binary);
    std::string bytes;
    char chunk[1 << 16];
    // Stops at the first chunk that passes the limit, so an endless source costs little more than
    // 16 MiB. The last read usually falls short and fails, and gcount tells how much of the chunk
    // is valid.
    while (stream && bytes.size() <= largestScript) {
        stream.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<std::size_t>(stream.gcount()));
    }
    // Has to come before the test for the end, which a script that is too long has not reached.
    if (bytes.size() > largestScript)
        throw UsageError(fmt::format("The input script {} is longer than {} MiB", name, largestScript >> 20));
    // A file that can't be opened ends up here too: the loop never runs, and the end was never
    // seen.
    if (!stream.eof())
        throw std::runtime_error(fmt::format("Cannot read the input script {}: {}", name, std::strerror(errno)));
    std::istringstream text(std::move(bytes));
    return Parse(text, name);
}

} // namespace app
