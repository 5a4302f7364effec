#pragma once

#include "host/scene/Ref.h"

#include <exception>
#include <filesystem>
#include <string_view>

namespace Trevant::Utilities::Internal {

/// The package's logger. A message goes to the console and, unless told otherwise, to "trevant.log" in the persistent
/// data folder. The context is the scene object, component or asset that the console entry points at.
class ToolkitDebug {
public:
    using Context = host::Ref<host::Object>;

    ToolkitDebug() = delete;

    static void Log(std::string_view message, bool writeToLog = true);
    static void Log(std::string_view message, const Context& context, bool writeToLog = true);
    static void Warning(std::string_view message, bool writeToLog = true);
    static void Warning(std::string_view message, const Context& context, bool writeToLog = true);
    static void Error(std::string_view message, bool writeToLog = true);
    static void Error(std::string_view message, const Context& context, bool writeToLog = true);
    static void Error(const std::exception& exception, bool writeToLog = true);
    static void Error(const std::exception& exception, const Context& context, bool writeToLog = true);

    // A pointer would otherwise be taken for `writeToLog`.
    static void Log(std::string_view message, host::Object* context, bool writeToLog = true) {
        Log(message, Context(context), writeToLog);
    }
    static void Warning(std::string_view message, host::Object* context, bool writeToLog = true) {
        Warning(message, Context(context), writeToLog);
    }
    static void Error(std::string_view message, host::Object* context, bool writeToLog = true) {
        Error(message, Context(context), writeToLog);
    }
    static void Error(const std::exception& exception, host::Object* context, bool writeToLog = true) {
        Error(exception, Context(context), writeToLog);
    }

    /// Appends one dated entry. Throws when the file cannot be written.
    static void AddToLogFile(std::string_view message);
    /// Where the entries go, whether or not there are any yet.
    static std::filesystem::path LogFile();
};

} // namespace Trevant::Utilities::Internal

namespace Trevant {
using Utilities::Internal::ToolkitDebug;
}
