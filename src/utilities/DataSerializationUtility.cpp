/*
 * Loads, saves and deletes one object graph under a path that names either a file or a resource.
 * Each operation checks the directory first and then works inside Attempt, which decides whether a
 * failure is thrown or returned as false. Loading reads the bytes, parses them into a graph and
 * rebuilds the object from it; saving goes the other way.
 */
#include "utilities/DataSerializationUtility.h"

#include "utilities/nrbf/StoredTypes.h"

#include "host/system/Application.h"
#include "host/system/Console.h"
#include "host/system/Files.h"

#include <fmt/format.h>

#include <filesystem>

namespace Utilities {

namespace fs = std::filesystem;

DataStore::DataStore(std::string path, bool loadFromResources, bool bypassExceptions)
    : path(std::move(path)), useResources(loadFromResources), bypassExceptions(bypassExceptions) {
    CheckValidity();
}

// Runs again before each operation, so a directory removed since construction is created anew.
void DataStore::CheckValidity() const {
    if (useResources)
        return;

    const fs::path directory = fs::path(path).parent_path();
    std::error_code ignored;
    // The error code is dropped because the test below decides. A bare file name has an empty
    // parent path and is refused there.
    fs::create_directories(directory, ignored);
    if (!fs::is_directory(directory, ignored))
        throw std::invalid_argument(
            fmt::format("The `path` argument of value \"{}\" must be a valid directory", directory.string()));
}

template <class Operation>
bool DataStore::Attempt(Operation operation) const {
    try {
        operation();
        return true;
    } catch (const std::exception&) {
        if (!bypassExceptions)
            throw;
        return false;
    }
}

std::string DataStore::ReadSource() const {
    if (useResources) {
        if (const auto asset = host::Resources::Load<host::TextAsset>(path))
            return asset->Bytes();
    } else if (fs::is_regular_file(path)) {
        return host::ReadFile(path);
    }
    throw std::invalid_argument(fmt::format("The file ({}) doesn't exist", path));
}

bool DataStore::LoadInto(host::Value root) const {
    CheckValidity();
    return Attempt([&] { Nrbf::Rebuild(Nrbf::ReadGraph(ReadSource()), root); });
}

bool DataStore::Save(host::Value root) const {
    CheckValidity();
    return Attempt([&] {
        if (root.Count() == 0)
            throw std::invalid_argument(fmt::format("There is no data to save to ({})", path));

        const std::string stream = Nrbf::WriteGraph(Nrbf::GraphOf(root));
        Nrbf::ReadGraph(stream); // a stream that would be refused must not replace one that loads

        const fs::path file =
            useResources ? host::Application::ResourceFolder() / (path + std::string(host::TextAsset::fileExtension))
                         : fs::path(path);
        fs::create_directories(file.parent_path());
        host::WriteFile(file, stream);
        if (useResources)
            host::Resources::Forget(path);
    });
}

bool DataStore::Delete() const {
    CheckValidity();
    if (useResources) {
        // This gives false even when exceptions are not bypassed.
        host::Console::Error("You can't delete a resource file, use normal path finding instead!");
        return false;
    }
    return Attempt([&] {
        // A missing file is raised as an exception so that Attempt treats it like any other
        // failure; a missing companion is none.
        if (!fs::is_regular_file(path))
            throw std::runtime_error(fmt::format("We couldn't delete ({}), as it doesn't exist!", path));
        fs::remove(path);
        if (const std::string companion = path + ".meta"; fs::is_regular_file(companion))
            fs::remove(companion);
    });
}

} // namespace Utilities
