#pragma once

#include <filesystem>

namespace host {

/// How and where the game runs. The flags return to their defaults when a world ends; the folders stay as they are set.
class Application {
public:
    /// True unless assets are being written: editing operations need it off.
    static bool IsPlaying();
    static void SetPlaying(bool value);

    /// False in the game.
    static bool IsInsideEditor();
    static void SetInsideEditor(bool value);

    /// Whether to behave as on a phone.
    static bool IsMobile();
    static void SetMobile(bool value);

    /// The most frames a second that a window shows; 0, the default, leaves that to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The root of the resources; by default the folder "resources" beside the program.
    static const std::filesystem::path& ResourceFolder();
    static void SetResourceFolder(std::filesystem::path folder);

    /// Where the game keeps what it writes; by default the user's, by the XDG rules. Asking for it or setting it
    /// creates it, and throws `std::filesystem::filesystem_error` when that fails.
    static const std::filesystem::path& PersistentDataFolder();
    static void SetPersistentDataFolder(std::filesystem::path folder);
};

} // namespace host
