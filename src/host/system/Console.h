#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host {

/// Where the game reports to its developer. Lines go to standard error, without their rich-text tags, unless a
/// listener takes them.
class Console {
public:
    enum class Level { Info, Warning, Error };

    struct Line {
        Level level;
        std::string text;   // as it was logged, tags included
        std::string source; // the name of the object that it is about; may be empty
    };

    using Listener = std::function<void(const Line&)>;

    static void Info(std::string_view text, std::string_view source = {}) { Log(Level::Info, text, source); }
    static void Warning(std::string_view text, std::string_view source = {}) { Log(Level::Warning, text, source); }
    static void Error(std::string_view text, std::string_view source = {}) { Log(Level::Error, text, source); }
    static void Log(Level level, std::string_view text, std::string_view source = {});

    /// Logs the exception that is being handled as an error.
    static void Exception(std::string_view source);

    /// How many lines of a level this process has logged.
    static int Count(Level level);

    /// Returns the listener that it replaces. With none, lines are printed.
    static Listener SetListener(Listener listener);

    /// A line as it is printed.
    static std::string Format(const Line& line);
};

} // namespace host
