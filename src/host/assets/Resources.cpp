/*
 * Finds assets by normalised path in a cache that belongs to the current world, and reads them
 * from disk on first use. `Load` asks `Held` first and goes to `ReadFile` only when that gives
 * nothing. The cache also remembers which paths were reported, which keeps errors from repeating
 * and stops further attempts to read until `Forget`.
 */
#include "host/assets/Resources.h"

#include "host/scene/WorldLocal.h"
#include "host/system/Application.h"
#include "host/system/Console.h"
#include "host/system/Files.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>

namespace host {

namespace fs = std::filesystem;

namespace {

struct Cache {
    std::map<std::string, Ref<Object>> objects;
    std::set<std::string> reported;
};

WorldLocal<Cache> cache;

/// The one spelling of a path; none for a path that leaves the root.
std::optional<std::string> Key(std::string_view path) {
    // Works on the text alone, without the disk: "a/../b" becomes "b", while "a/../../b" becomes
    // "../b" and is refused.
    const fs::path normal = fs::path(path).lexically_normal();
    if (path.find('\0') != path.npos || normal.is_absolute() || (!normal.empty() && *normal.begin() == ".."))
        return std::nullopt;
    return normal.string();
}

} // namespace

void Resources::Register(std::string_view path, Ref<Object> object) {
    const auto key = Key(path);
    if (!key)
        throw std::invalid_argument(fmt::format("\"{}\" lies outside the resources", path));
    cache->objects[*key] = object;
}

void Resources::Forget(std::string_view path) {
    if (const auto key = Key(path)) {
        cache->objects.erase(*key);
        cache->reported.erase(*key);
    }
}

std::string Resources::PathOf(const Object& object) {
    // A search through the whole cache by identity; an object registered under two paths gives the
    // one that sorts first.
    const auto found = std::ranges::find_if(cache->objects, [&](const auto& entry) { return entry.second == &object; });
    return found != cache->objects.end() ? found->first : std::string();
}

void Resources::ReportMissing(std::string_view path, std::string_view user) {
    // A path without a key is remembered as it was written, so it too is reported once.
    if (cache->reported.insert(Key(path).value_or(std::string(path))).second)
        Console::Error(fmt::format("{}: the resource \"{}\" is missing", user, path));
}

Ref<Object> Resources::Held(std::string_view path) {
    const auto key = Key(path);
    const auto found = key ? cache->objects.find(*key) : cache->objects.end();
    return found != cache->objects.end() ? found->second : nullptr;
}

Ref<Object> Resources::ReadFile(std::string_view path, std::string_view extension, std::unique_ptr<Asset> (*make)()) {
    const auto key = Key(path);
    if (!key || cache->reported.contains(*key))
        return {};
    const std::string name = *key + std::string(extension);
    const fs::path file = Application::ResourceFolder() / name;
    // The error code keeps a failed query from throwing. A missing file isn't noted here, so a
    // later call looks again.
    if (std::error_code error; !fs::is_regular_file(file, error))
        return {};

    std::unique_ptr<Asset> asset = make();
    asset->SetName(fs::path(*key).filename());
    // Cached before it is read, so that a `Load` of the same path from within `Read` finds this
    // object instead of starting over.
    cache->objects[*key] = *asset;
    try {
        // Qualified, since the member `ReadFile` hides the free function.
        asset->Read(host::ReadFile(file), name);
    } catch (const std::exception& error) {
        cache->reported.insert(*key);
        Console::Error(fmt::format("{}: {}", name, error.what()));
        return {};
    }
    return Asset::Adopt(std::move(asset));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    const auto key = Key(folder);
    if (!key)
        return {};
    std::set<std::string> paths;
    const fs::path& root = Application::ResourceFolder();
    std::error_code error;
    // With the error code, a folder that doesn't exist gives an empty range, and registered
    // objects are still listed.
    for (const fs::path& file : fs::recursive_directory_iterator(root / *key, error))
        if (file.extension() == extension)
            paths.insert(file.lexically_relative(root).replace_extension());

    // Joining with "" ends the prefix in a separator, so "sound" doesn't match "sounds/x".
    const std::string prefix = (fs::path(*key) / "").string();
    for (const auto& [path, object] : cache->objects)
        if (path.starts_with(prefix))
            paths.insert(path);
    return {paths.begin(), paths.end()};
}

} // namespace host
