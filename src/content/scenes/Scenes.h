#pragma once

#include <span>
#include <string_view>

namespace content {

/// A scene that the program can start in.
struct Scene {
    std::string_view name;
    void (*build)(); // fills the current world; its components wake when it returns
};

std::span<const Scene> Scenes();

/// Readies a new world for any scene: registers the resources that are built in code, then runs the start-up hooks.
/// `host::Application` has its folders and flags by then. Throws, naming the file, when the settings or the input map
/// cannot be used.
void Prepare();

} // namespace content
