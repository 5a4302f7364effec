/*
 * Maps a key and its type to a file path and does the reading and writing there. Each write goes
 * through one helper, which checks the key and creates the folder. Looking up, reading and
 * deleting build the same path but create nothing.
 */
#include "vehicle/internal/ToolkitPrefs.h"

#include "host/assets/Json.h"
#include "host/system/Application.h"
#include "host/system/Files.h"
#include "host/system/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Trevant::Internal {

namespace {

// The ".." is resolved in the text alone: "Game/Resources" gives "Game/Trevant Prefs".
std::filesystem::path PrefsPath() {
    std::string path = (host::Application::ResourceFolder() / ".." / "Trevant Prefs").lexically_normal().string();
    std::ranges::replace(path, '\\', '/');
    return path;
}

void WritePrefFile(std::string_view key, ToolkitPrefs::PrefType type, std::string_view contents) {
    // A slash would put the file in another folder, and a null character would end its name early.
    // The check comes first, so a refused key leaves no folder behind.
    for (const char invalid : {'\0', '/'})
        if (key.find(invalid) != std::string_view::npos)
            throw std::invalid_argument(
                fmt::format("`{0}` cannot contain invalid File name chars such as '{1}'", "key", invalid));

    std::filesystem::create_directories(PrefsPath());
    host::WriteFile(ToolkitPrefs::GetKeyPath(key, type), contents);
}

} // namespace

void ToolkitPrefs::SetFlag(std::string_view key) {
    WritePrefFile(key, PrefType::Flag, {});
}

bool ToolkitPrefs::HasKey(std::string_view key, PrefType type) {
    return std::filesystem::is_regular_file(GetKeyPath(key, type));
}

void ToolkitPrefs::DeleteKey(std::string_view key, PrefType type) {
    // An absent key is no error, and a folder that happens to have the name is left alone.
    if (HasKey(key, type))
        std::filesystem::remove(GetKeyPath(key, type));
}

std::filesystem::path ToolkitPrefs::GetKeyPath(std::string_view key, PrefType type) {
    return PrefsPath() / (GetFullKey(key, type) + ".json");
}

std::string ToolkitPrefs::GetFullKey(std::string_view key, PrefType type) {
    // The key "Muted" stored as a Boolean gives "BOOLEAN-Muted", to which GetKeyPath adds ".json".
    return fmt::format("{}-{}", host::ToUpper(host::EnumName(type)), key);
}

void ToolkitPrefs::Write(std::string_view key, PrefType type, host::Value stored) {
    WritePrefFile(key, type, fmt::format("{}{}", host::byteOrderMark, host::WriteJson(stored)));
}

void ToolkitPrefs::Read(std::string_view key, PrefType type, host::Value stored) {
    const std::filesystem::path path = GetKeyPath(key, type);
    host::ReadJson(host::ReadFile(path), stored, path.string());
}

} // namespace Trevant::Internal
