#include "vehicle/internal/ToolkitDebug.h"

#include "host/assets/Asset.h"
#include "host/scene/SceneObject.h"
#include "host/scene/WorldLocal.h"
#include "host/system/Application.h"
#include "host/system/Console.h"
#include "host/system/Errors.h"
#include "host/system/Files.h"
#include "host/system/Unicode.h"

#include <fmt/chrono.h>

#include <ctime>
#include <system_error>
#include <utility>

namespace Trevant::Utilities::Internal {

namespace {

using Level = host::Console::Level;

std::string_view NameOf(const ToolkitDebug::Context& context) {
    if (const auto component = context.As<host::Component>())
        return component->Name();
    if (const auto object = context.As<host::SceneObject>())
        return object->Name();
    if (const auto asset = context.As<host::Asset>())
        return asset->Name();
    return {};
}

/// The log file is a record for later, and a data folder that cannot hold it must not stop what is being logged:
/// whatever called the logger goes on, and the console says once why the file stays behind.
void AddToLogFileOrWarn(std::string_view entry) {
    static constinit host::WorldLocal<bool> warned;
    try {
        ToolkitDebug::AddToLogFile(entry);
    } catch (const std::exception& error) {
        if (!std::exchange(*warned, true))
            host::Console::Warning(
                fmt::format("The log cannot be written, and the game goes on without it: {}", error.what()));
    }
}

void Write(Level level, std::string_view label, std::string_view message, const ToolkitDebug::Context& context,
           bool writeToLog) {
    host::Console::Log(level, fmt::format("<b>Quillion Vehicle Controller</b>: {}", message), NameOf(context));
    if (writeToLog)
        AddToLogFileOrWarn(fmt::format("{}{}", label, message));
}

/// The local time as "MM/dd/yyyy hh:mm tt", in the same form under every locale.
std::string Timestamp() {
    const std::tm now = fmt::localtime(std::time(nullptr));
    const int hour = (now.tm_hour + 11) % 12 + 1;
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02} {}", now.tm_mon + 1, now.tm_mday, now.tm_year + 1900, hour,
                       now.tm_min, now.tm_hour < 12 ? "AM" : "PM");
}

} // namespace

void ToolkitDebug::Log(std::string_view message, bool writeToLog) {
    Log(message, Context(), writeToLog);
}

void ToolkitDebug::Log(std::string_view message, const Context& context, bool writeToLog) {
    Write(Level::Info, "Info: ", message, context, writeToLog);
}

void ToolkitDebug::Warning(std::string_view message, bool writeToLog) {
    Warning(message, Context(), writeToLog);
}

void ToolkitDebug::Warning(std::string_view message, const Context& context, bool writeToLog) {
    Write(Level::Warning, "Warning: ", message, context, writeToLog);
}

void ToolkitDebug::Error(std::string_view message, bool writeToLog) {
    Error(message, Context(), writeToLog);
}

void ToolkitDebug::Error(std::string_view message, const Context& context, bool writeToLog) {
    Write(Level::Error, "Error: ", message, context, writeToLog);
}

void ToolkitDebug::Error(const std::exception& exception, bool writeToLog) {
    Error(exception, Context(), writeToLog);
}

void ToolkitDebug::Error(const std::exception& exception, const Context& context, bool writeToLog) {
    const std::string source = host::TypeName(typeid(exception));
    host::Console::Error(fmt::format("{}: {}", source, exception.what()), NameOf(context));
    // The entry's third line is for a stack trace, which an exception does not carry.
    if (writeToLog)
        AddToLogFileOrWarn(fmt::format("Exception: {}\r\n{}\r\n", exception.what(), source));
}

void ToolkitDebug::AddToLogFile(std::string_view message) {
    const std::filesystem::path path = LogFile();
    // Opening a pipe would wait for a reader, and a folder cannot be appended to.
    if (std::error_code error; std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                fmt::format("Cannot write {}, which is not a plain file", path.string()));
    const bool isNew = !std::filesystem::exists(path) || std::filesystem::is_empty(path);
    host::AppendToFile(path, fmt::format("{}[{}] {}\r\n", isNew ? host::byteOrderMark : "", Timestamp(), message));
}

std::filesystem::path ToolkitDebug::LogFile() {
    return host::Application::PersistentDataFolder() / "trevant.log";
}

} // namespace Trevant::Utilities::Internal
