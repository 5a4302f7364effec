/*
 * Holds the settings of the running game and finds its folders. The flags live in a `WorldLocal`,
 * while the two folders are plain statics that are worked out at the first request, unless they
 * were set before.
 */
#include "host/system/Application.h"

#include "host/scene/WorldLocal.h"

#include <cstdlib>

namespace host {

namespace fs = std::filesystem;

namespace {

struct Flags {
    bool playing = true;
    bool insideEditor = false;
    bool mobile = false;
    int targetFrameRate = 0;
};

WorldLocal<Flags> flags;
fs::path resourceFolder;
fs::path persistentDataFolder;

// A relative `XDG_DATA_HOME` is ignored, as the XDG rules ask; without `HOME` too, the temporary
// folder serves.
fs::path UserDataFolder() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute())
        return data;
    const char* const home = std::getenv("HOME");
    return home ? fs::path(home) / ".local" / "share" : fs::temp_directory_path();
}

} // namespace

bool Application::IsPlaying() {
    return flags->playing;
}

void Application::SetPlaying(bool value) {
    flags->playing = value;
}

bool Application::IsInsideEditor() {
    return flags->insideEditor;
}

void Application::SetInsideEditor(bool value) {
    flags->insideEditor = value;
}

bool Application::IsMobile() {
    return flags->mobile;
}

void Application::SetMobile(bool value) {
    flags->mobile = value;
}

int Application::TargetFrameRate() {
    return flags->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    flags->targetFrameRate = framesPerSecond;
}

const fs::path& Application::ResourceFolder() {
    // On Linux this link names the running program, so the working directory has no influence.
    if (resourceFolder.empty())
        resourceFolder = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
    return resourceFolder;
}

void Application::SetResourceFolder(fs::path folder) {
    // The added separator makes `parent_path` strip just that: from /work, "a/../res" and "res/"
    // both become "/work/res".
    resourceFolder = fs::absolute(folder / "").lexically_normal().parent_path();
}

const fs::path& Application::PersistentDataFolder() {
    if (persistentDataFolder.empty())
        SetPersistentDataFolder(UserDataFolder() / "velmo");
    return persistentDataFolder;
}

void Application::SetPersistentDataFolder(fs::path folder) {
    // Comes first, so that a failure throws and leaves the earlier folder in place.
    fs::create_directories(folder);
    persistentDataFolder = std::move(folder);
}

} // namespace host
