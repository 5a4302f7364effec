#pragma once

#include "host/assets/Asset.h"

#include <vector>

namespace host {

/// The game's built-in assets and templates, by a path without extension below `Application::ResourceFolder`.
///
/// One path gives one live object, and it is cached before its `OnEnable` runs. A missing file, a path that leaves the
/// root and an object of another type give none. So does a malformed file, which is reported once.
class Resources {
public:
    template <class T>
    static Ref<T> Load(std::string_view path) {
        Ref<Object> found = Held(path);
        if constexpr (requires { T::fileExtension; }) {
            if (!found)
                found = ReadFile(path, T::fileExtension, [] { return std::unique_ptr<Asset>(new T()); });
        }
        return found.As<T>();
    }

    /// Every asset of that type in a folder and below it, sorted by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> assets;
        for (const std::string& path : List(folder, T::fileExtension))
            if (const Ref<T> asset = Load<T>(path))
                assets.push_back(asset);
        return assets;
    }

    /// Gives a path to an asset or template that was built in code.
    static void Register(std::string_view path, Ref<Object> object);

    /// Lets the next `Load` read the file anew, as after it was rewritten. The old object lives on.
    static void Forget(std::string_view path);

    /// Empty for an object that is no resource.
    static std::string PathOf(const Object& object);

    /// Logs that `user` needs a resource which is not there, unless that path has been reported already.
    static void ReportMissing(std::string_view path, std::string_view user);

private:
    static Ref<Object> Held(std::string_view path);
    static Ref<Object> ReadFile(std::string_view path, std::string_view extension, std::unique_ptr<Asset> (*make)());
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

} // namespace host
